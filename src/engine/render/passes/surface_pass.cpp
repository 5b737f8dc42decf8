#include "engine/render/passes/surface_pass.h"

#include "engine/render/light_map.h"

namespace keyhole::engine {

namespace {

/// Where a light map is bound; patterns take unit 0.
constexpr int kLightUnit = 1;
/// More light than this, as right under a lamp, would wash the colours out.
constexpr float kBrightest = 1.15f;

void SetMapping(const gl::Program& program, const SurfaceItem& item, float time) {
    const Material& material = *item.material;
    const Bounds& bounds = item.mesh->PartBounds(item.part);
    const Vec2 shift = glm::fract(material.scroll * time);
    // A row that runs from 0 to 1 over the part along an axis, or against it.
    const auto along = [&bounds](int axis, float sign) {
        Vec4 row(0);
        row[axis] = sign / std::max(bounds.Size()[axis], 1e-4f);
        row.w = 0.5f - row[axis] * bounds.Center()[axis];
        return row;
    };

    const Projection projection = material.projection;
    Mat4 rows(0);
    if (projection != Projection::Uv) {
        rows[0] = along(0, projection == Projection::Top ? 1 : -1) / material.tile.x;
        rows[1] = along(projection == Projection::Top ? 2 : 1, 1) / material.tile.y;
    }
    rows[0].w += shift.x;
    rows[1].w += shift.y;
    if (projection == Projection::Wrap) {
        rows[0] = {1, 0, 0, -bounds.Center().x};
        rows[2] = {0, 0, 1, -bounds.Center().z};
        program.Set("uWrap", Vec2(1 / material.tile.x, 0.5f + shift.x));
    }
    program.Set("uProjector", rows);
    program.Set("uUvScale", projection == Projection::Uv ? 1.0f / material.tile : Vec2(0));
}

void SetLighting(const gl::Program& program, const SurfaceItem& item, const View& view) {
    const Lighting& light = item.lighting;
    const Vec3 overShoulder = kUp * 0.75f - view.right * 0.5f - view.forward * 0.7f;
    // A little of the viewer's side in every light keeps faces readable against a lamp.
    const Vec3 toLight = Normalized(Normalized(light.direction) + overShoulder * 0.3f);
    const Color rim = item.material->rim;
    const float brightness = Clamp01(0.35f + glm::dot(light.ambient + light.direct, Vec3(0.25f)));
    const Vec3 full = light.ambient + light.direct;
    const float exposure = kBrightest / std::max({full.r, full.g, full.b, kBrightest});
    program.Set("uModel", *item.transform);
    program.Set("uNormals", NormalTransform(*item.transform) * (Mirrors(*item.transform) ? -1.0f : 1.0f));
    program.Set("uEye", view.position);
    program.Set("uAmbient", light.ambient * exposure);
    program.Set("uDirect", light.direct * exposure);
    program.Set("uToLight", toLight);
    program.Set("uRim", rim.WithAlpha(rim.a * brightness * 2).Rgba());
    program.Set("uGloss", item.material->gloss);
}

/// Putting a copy's corners in place on the processor pays for small things alone. These are merged whole, whatever
/// their coarseness.
constexpr std::size_t kMostMergedIndices = 96;

/// An unlit, see-through copy of a whole part whose pattern lies on its own coordinates looks the same with its place
/// and colour in its vertices, so that copies of it can be drawn together.
bool CanMerge(const SurfaceItem& item) {
    const Material& material = *item.material;
    return item.transform && !Mirrors(*item.transform) && material.unlit && material.blend != Blend::Solid &&
           material.projection == Projection::Uv && item.count == 0 && !item.outline &&
           item.mesh->parts[item.part].data.indices.size() <= kMostMergedIndices;
}

bool CanMerge(const SurfaceItem& first, const SurfaceItem& next) {
    return CanMerge(next) && next.mesh == first.mesh && next.part == first.part && next.material == first.material;
}

}  // namespace

const gl::Program& SurfacePass::ProgramFor(int features) {
    std::optional<gl::Program>& program = _programs[features];
    if (program) return *program;
    std::vector<std::string> defines;
    int feature = 1;
    for (const char* name : {"LIT", "TEXTURED", "WRAP", "GLOW", "BLENDED", "MAPPED"}) {
        if (features & feature) defines.emplace_back(name);
        feature *= 2;
    }
    program.emplace("surface", _source, defines);
    if (features & kMapped) {
        program->Use();
        program->Set("uLight", kLightUnit);
    }
    return *program;
}

void SurfacePass::Draw(const DrawList& list, const SurfaceItem& item) {
    Prepare(list, item);
    const gl::Geometry& geometry = item.mesh->PartGeometry(item.part, item.coarseness);
    item.count > 0 ? geometry.Draw(item.first, item.count) : geometry.Draw();
}

int SurfacePass::ShaderOf(const SurfaceItem& item) {
    const Material& material = *item.material;
    const bool textured = !material.pattern.empty();
    const bool lit = item.transform && !material.unlit;
    const bool glows = material.blend == Blend::Solid && HasGlow(material.pattern);
    const bool wraps = textured && material.projection == Projection::Wrap;
    const bool mapped = !item.transform && material.lightMap;
    return lit * kLit | textured * kTextured | wraps * kWrap | glows * kGlow | item.IsSeeThrough() * kBlended |
           mapped * kMapped;
}

void SurfacePass::Prepare(const DrawList& list, const SurfaceItem& item) {
    const Material& material = *item.material;
    const gl::Texture* texture = material.GetTexture();
    const int shader = ShaderOf(item);
    const bool lit = shader & kLit;
    const bool glows = shader & kGlow;
    const gl::Program& program = ProgramFor(shader);
    program.Use();

    const Environment& air = list.environment;
    const float fogSlope = 1 / (air.fogEnd - air.fogStart);
    program.Set("uClip", item.transform ? list.view.viewProjection * *item.transform : list.view.viewProjection);
    program.Set("uColor", item.color.Rgba());
    program.Set("uEmission", material.emission.Rgb() * material.emission.a);
    program.Set("uFog", material.fog ? air.fogColor.Rgba() : Vec4(0));
    program.Set("uFogLine", Vec2(fogSlope, -air.fogStart * fogSlope));
    if (item.IsSeeThrough()) program.Set("uCover", material.blend == Blend::Additive ? 0.0f : 1.0f);
    if (glows) program.Set("uGlow", item.color.Rgb() * 1.1f);
    if (lit) SetLighting(program, item, list.view);
    // Before the pattern, since a map that is made here binds itself to the pattern's unit.
    if (shader & kMapped) {
        material.lightMap->GetTexture().Bind(kLightUnit);
        program.Set("uLightPlace", material.lightMap->Placement());
    }
    if (texture) {
        texture->Bind();
        SetMapping(program, item, list.time);
    }

    const bool mirrored = item.transform && Mirrors(*item.transform);
    gl::SetCulling(material.doubleSided ? gl::Culling::Off : mirrored ? gl::Culling::Front : gl::Culling::Back);
}

void SurfacePass::Draw(const DrawList& list, std::span<const SurfaceItem> items) {
    for (auto first = items.begin(); first != items.end();) {
        auto end = std::next(first);
        if (CanMerge(*first))
            end = std::find_if_not(end, items.end(), [&](const auto& next) { return CanMerge(*first, next); });
        end - first > 1 ? DrawMerged(list, {first, end}) : Draw(list, *first);
        first = end;
    }
}

/// The copies' corners are put in the world, with their colours, and drawn as static geometry is.
void SurfacePass::DrawMerged(const DrawList& list, std::span<const SurfaceItem> items) {
    _mergedVertices.clear();
    for (const SurfaceItem& item : items) {
        const MeshData& data = item.mesh->parts[item.part].data;
        for (const std::uint32_t index : data.indices) {
            Vertex vertex = data.vertices[index];
            vertex.position = Vec3(*item.transform * Vec4(vertex.position, 1));
            vertex.color *= item.color.Rgba();
            _mergedVertices.push_back(vertex);
        }
    }
    _merged.Upload(_mergedVertices);
    SurfaceItem whole = items.front();
    whole.transform = nullptr;
    whole.color = kWhite;
    Prepare(list, whole);
    _merged.Draw();
}

}  // namespace keyhole::engine
