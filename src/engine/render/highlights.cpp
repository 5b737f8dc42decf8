/*
 * Adds outlines, glows and floor shadows to what ordinary meshes show. Outline only holds
 * settings, which DrawStyle finds by walking from an object up through its ancestors, while Halo
 * and BlobShadow append quads of their own to the DrawList on Submit. Both first work out their
 * reach in the world and leave early when nothing would show.
 */
#include "engine/render/highlights.h"

#include <typeinfo>

#include "engine/render/draw_list.h"

namespace keyhole::engine {

namespace {

constexpr float kShadowLift = 0.025f;
constexpr float kShadowFadeHeight = 2.5f;

}  // namespace

void Outline::Fields(FieldVisitor& field) {
    field("color", color);
    field("width", width);
    field("mode", mode);
}

// The walk goes upward, so the nearest enabled Outline wins, while one enabled Foreground anywhere
// on the way is enough. A disabled Outline is passed over and lets an ancestor's apply. The
// pointer is borrowed from the component and must not outlive it.
DrawStyle::DrawStyle(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        for (const auto& owned : above->Components()) {
            // Both classes are final, and this is several times faster than a cast that fails.
            const Component& component = *owned;
            if (!component.IsEnabled()) continue;
            if (typeid(component) == typeid(Foreground)) foreground = true;
            if (!outline && typeid(component) == typeid(Outline)) outline = static_cast<const Outline*>(&component);
        }
    }
}

// An alpha comes back in all four components, of which WriteTint reads only x.
std::optional<Vec4> ReadTint(Color tint, AnimatedProperty property) {
    if (property == AnimatedProperty::Color) return tint.Rgba();
    if (property == AnimatedProperty::Alpha) return Vec4(tint.a);
    return std::nullopt;
}

void WriteTint(Color& tint, AnimatedProperty property, Vec4 value) {
    if (property == AnimatedProperty::Color) tint = {value.r, value.g, value.b, value.a};
    if (property == AnimatedProperty::Alpha) tint.a = value.x;
}

void Halo::Fields(FieldVisitor& field) {
    field("color", color);
    field("radius", radius);
    field("offset", offset);
    field("flicker", flicker);
}

void Halo::Submit(DrawList& list) {
    const View& view = list.view;
    const Vec3 center = GetTransform().TransformPoint(offset);
    const float reach = radius * std::abs(GetTransform().WorldScale().y);
    if (!view.MaySee({center - reach, center + reach})) return;
    const bool foreground = DrawStyle(GetObject()).foreground;
    // Tested at the centre alone, so the whole glow goes once that point is out of sight.
    if (!foreground && !list.sight.MaySee({center, center})) return;

    // The position shifts the phase, so that lamps side by side don't flicker in step.
    const float phase = list.time + center.x * 3.1f + center.z * 1.7f;
    // The sines add up to -2..2, so the dip runs from 0 to 1, and a flicker of 0.3 takes at most
    // 30% off the alpha.
    const float dip = 0.5f + 0.25f * (std::sin(phase * 11) + std::sin(phase * 17.3f + std::sin(phase * 3) * 4));
    // Drawn nearer and smaller, it looks the same but no longer cuts into the lamp and the wall behind it.
    const float nearer = std::max(0.5f, 1 - reach * 0.8f / std::max(glm::distance(view.position, center), 0.001f));
    (foreground ? list.foregroundQuads : list.quads)
        .push_back({glm::mix(view.position, center, nearer), view.right * reach * nearer, view.up * reach * nearer,
                    color.WithAlpha(color.a * (1 - flicker * dip)), ParticleShape::Glow, 1});
}

std::optional<Vec4> Halo::ReadAnimated(AnimatedProperty property) const {
    return ReadTint(color, property);
}
void Halo::WriteAnimated(AnimatedProperty property, Vec4 value) {
    WriteTint(color, property, value);
}

void BlobShadow::Fields(FieldVisitor& field) {
    field("radius", radius);
    field("opacity", opacity);
    field("floor", floor);
}

void BlobShadow::Submit(DrawList& list) {
    const Transform& transform = GetTransform();
    Vec3 center = transform.Position();
    const float ground = floor.value_or(list.floor);
    // Fades evenly with the distance from the floor, above or below: an opacity of 0.5 is 0.25 at
    // a height of 1.25 and gone at 2.5.
    const float strength = opacity * (1 - Clamp01(std::abs(center.y - ground) / kShadowFadeHeight));
    center.y = ground + kShadowLift;
    const Vec2 reach = radius * std::abs(transform.WorldScale().x);
    const Vec3 extent = Flat(Vec3(std::max(reach.x, reach.y)));
    if (strength <= 0 || !list.MaySee({center - extent, center + extent})) return;
    // Only the yaw is kept, so the shadow lies flat however the object tips.
    const Quat heading = Euler(0, Yaw(transform.Forward()), 0);
    list.shadows.push_back({center, heading * kRight * reach.x, heading * kForward * reach.y,
                            Color{0.02f, 0.02f, 0.07f, strength}, ParticleShape::Shadow});
}

}  // namespace keyhole::engine
