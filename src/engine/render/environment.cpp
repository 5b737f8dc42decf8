/*
 * Blends the light that moving things receive, and registers the places whose air and light a view
 * may use. LightField::At finds the four grid points around a position and mixes what Sample gives
 * for them; Sample asks the probe on a point's first use and keeps the answer. Enabling an
 * Environment adds it to the list in Graphics, and disabling it takes it out.
 */
#include "engine/render/environment.h"

#include "engine/render/graphics.h"

namespace keyhole::engine {

namespace {

void ColorField(FieldVisitor& field, std::string_view name, Vec3& value) {
    Color color{value.r, value.g, value.b};
    field(name, color);
    value = color.Rgb();
}

}  // namespace

void Lighting::Fields(FieldVisitor& field) {
    ColorField(field, "ambient", ambient);
    ColorField(field, "direct", direct);
    field("direction", direction);
}

LightField::LightField(const Bounds& bounds, float spacing, Probe probe)
    : _bounds(bounds),
      _spacing(spacing),
      _size(glm::max(Vec2i(glm::ceil(Vec2(bounds.Size().x, bounds.Size().z) / spacing)), 1)),
      _probe(std::move(probe)) {}

// Clamping lets At ask for points beyond the rim: the outer half spacing reads its nearest row
// twice, so the light stays level there.
const Lighting& LightField::Sample(Vec2i point) const {
    _samples.resize(static_cast<std::size_t>(_size.x) * _size.y);
    point = glm::clamp(point, Vec2i(0), _size - 1);
    std::optional<Lighting>& sample = _samples[point.x + point.y * _size.x];
    const Vec2 offset = (Vec2(point) + 0.5f) * _spacing;
    if (!sample) sample = _probe({_bounds.min.x + offset.x, _bounds.Center().y, _bounds.min.z + offset.y});
    return *sample;
}

std::optional<Lighting> LightField::At(Vec3 position) const {
    if (!_probe || Flat(glm::clamp(position, _bounds.min, _bounds.max)) != Flat(position)) return std::nullopt;
    // Counts in spacings from the first point. With a spacing of 2, a position 4 from the corner
    // gives 1.5, so points 1 and 2, at 3 and 5, weigh half each.
    const Vec2 place = Vec2(position.x - _bounds.min.x, position.z - _bounds.min.z) / _spacing - 0.5f;
    const Vec2 share = glm::fract(place);
    Lighting sum{Vec3(0), Vec3(0), Vec3(0)};
    for (const Vec2i& corner : {Vec2i(0, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)}) {
        const Lighting& sample = Sample(Vec2i(glm::floor(place)) + corner);
        const Vec2 weights = glm::mix(1.0f - share, share, Vec2(corner));
        const float weight = weights.x * weights.y;
        sum.ambient += sample.ambient * weight;
        sum.direct += sample.direct * weight;
        sum.direction += sample.direction * weight;
    }
    return sum;
}

void Environment::Fields(FieldVisitor& field) {
    field("radius", radius);
    field("background", background);
    field("fogColor", fogColor);
    field("fogStart", fogStart);
    field("fogEnd", fogEnd);
    field("light", light);
    field.Check(fogEnd > fogStart, "needs a fogEnd beyond its fogStart");
}

float Environment::FogAt(float depth) const {
    // With the default 4 and 30, a depth of 17 lies halfway and takes half of the fog's alpha.
    return InverseLerp(fogStart, fogEnd, depth) * fogColor.a;
}

void Environment::OnEnabled() {
    // The order matters: EnvironmentAt searches from the back, so the one enabled last wins.
    GetGraphics()._environments.push_back(this);
}
void Environment::OnDisabled() {
    std::erase(GetGraphics()._environments, this);
}

}  // namespace keyhole::engine
