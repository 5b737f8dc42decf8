/*
 * Turns a tree of objects into a still picture. The constructor gathers the drawables and the
 * environment, then places the eye, then prepares the draw list; the order matters, since a fitted
 * eye is placed by measuring the drawables found. PrepareNext spreads the slow work over many
 * calls, and Collect submits everything once, whether or not PrepareNext ran before it. BuildInert
 * makes such a tree from content.
 */
#include "engine/render/still_life.h"

#include "engine/render/renderer.h"
#include "engine/render/static_geometry.h"
#include "engine/scene/assembler.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

constexpr float kFittedFieldOfView = 28;
constexpr float kPlacedFieldOfView = 60;
// The outermost point ends at 1 / 1.08, about 93 percent, of the way from the middle of the
// picture to its edge.
constexpr float kMargin = 1.08f;

Object& Named(Object& root, const std::string& name) {
    Object* found = root.GetName() == name ? &root : root.Find(name);
    if (!found) throw ContentError("the picture of \"" + root.GetName() + "\" has no object \"" + name + '"');
    return *found;
}

/// The nearest eye that looks that way and has all the points in its picture.
View Fit(const std::vector<Vec3>& points, Quat rotation, Lens lens, Vec2i size, float zoom) {
    const Vec2 slope =
        Vec2(static_cast<float>(size.x) / size.y, 1) * std::tan(lens.fieldOfView * kDegToRad / 2) / kMargin;
    // How far the points reach toward each side of the picture.
    Vec2 high(-INFINITY);
    Vec2 low(INFINITY);
    float nearest = INFINITY;
    for (const Vec3& point : points) {
        const Vec3 seen = glm::conjugate(rotation) * point;
        high = glm::max(high, Vec2(seen) - slope * seen.z);
        low = glm::min(low, Vec2(seen) + slope * seen.z);
        nearest = std::min(nearest, seen.z);
    }
    // The sight lines through the outermost points meet where the eye must stand. With points at x
    // = -1 and x = 1, z = 0 and a slope of 0.25, high is 1 and low is -1, so the depth is -2 / 0.5
    // = -4: four units back, where the picture reaches one unit to each side.
    const Vec2 depths = (low - high) / (2.0f * slope);
    // The axis that needs more distance decides. The last term keeps the eye off a single point,
    // for which both depths equal the point's own.
    const Vec3 eye((high + low) / 2.0f, std::min({depths.x, depths.y, nearest - 0.1f}));
    lens.nearClip = (nearest - eye.z) / 4;
    lens.farClip += nearest - eye.z;
    // Zoom narrows the lens and leaves the eye where it is: 2 halves the tangent, so that things
    // appear twice as large.
    lens.fieldOfView = 2 * std::atan(std::tan(lens.fieldOfView * kDegToRad / 2) / zoom) * kRadToDeg;
    return {rotation * eye, rotation, lens, size};
}

}  // namespace

std::unique_ptr<Scene> BuildInert(const Picture& picture) {
    Content& content = GetWorld().GetContent();
    auto scene = std::make_unique<Scene>(picture.scene, true);
    // Declared after the scene, so that on a throw it is destroyed first and frees its objects
    // while the scene still stands.
    Assembler assembler(content);
    if (!picture.scene.empty()) {
        for (const Node* object : SceneObjects(content, picture.scene)) assembler.Build(*object, scene->Root());
    }
    if (picture.object) assembler.Build(*picture.object, scene->Root());
    assembler.Link();
    // Without this the assembler's destructor would free all that was built.
    assembler.Release();
    return scene;
}

StillLife::StillLife(Object& root, const Framing& framing, Vec2i size, float time) {
    Gather(root);
    _view = Frame(root, framing, size);
    const Environment* place = _environment;
    // A fitted eye stands back from the whole, where the fog of a level would hide all of it.
    if (place != &_studio && framing.Fits()) {
        _studio.background = place->background;
        _studio.light = place->light;
        _studio.lightField = place->lightField;
        _environment = &_studio;
    }
    _list.emplace(*_view, *_environment, time);
    if (place != &_studio) _list->floor = place->GetTransform().Position().y;
    for (Drawable* drawable : _drawables) drawable->Prepare(*_list);
}

void StillLife::Gather(Object& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) _drawables.push_back(drawable);
        // The last one met wins, and an object's own come before its children's.
        if (auto* environment = dynamic_cast<Environment*>(component.get())) _environment = environment;
    }
    for (const auto& child : object.Children()) {
        // The root itself is not asked, so an inactive one can still be pictured.
        if (child->IsActiveSelf()) Gather(*child);
    }
}

View StillLife::Frame(Object& root, const Framing& framing, Vec2i size) const {
    const Lens placed{framing.fieldOfView.value_or(kPlacedFieldOfView)};
    if (!framing.camera.empty()) {
        const Transform& pose = Named(root, framing.camera).GetTransform();
        return {pose.Position(), pose.Rotation(), placed, size};
    }
    if (framing.from) return {*framing.from, LookRotation(framing.at.value_or(Vec3(0)) - *framing.from), placed, size};
    return Fit(PointsBelow(framing.focus.empty() ? root : Named(root, framing.focus)),
               Euler(framing.pitch, framing.yaw + 180, 0), {framing.fieldOfView.value_or(kFittedFieldOfView)}, size,
               framing.zoom);
}

std::vector<Vec3> StillLife::PointsBelow(const Object& top) const {
    std::vector<Vec3> points;
    const auto addCorners = [&points](const Bounds& box) {
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of the number choose min or max on each axis: 5 is 101 in binary, so max x,
            // min y, max z.
            points.push_back(glm::mix(box.min, box.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2)));
        }
    };
    for (const Drawable* drawable : _drawables) {
        const Transform& transform = drawable->GetTransform();
        if (!transform.IsChildOf(top.GetTransform())) continue;
        if (const auto* level = dynamic_cast<const StaticGeometry*>(drawable)) addCorners(level->GetBounds());
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(drawable)) addCorners(sprite->GetBounds());
        const auto* renderer = dynamic_cast<const ModelRenderer*>(drawable);
        if (!renderer || !renderer->GetMesh()) continue;
        for (const MeshPart& part : renderer->GetMesh()->parts) {
            for (const Vertex& vertex : part.data.vertices) points.push_back(transform.TransformPoint(vertex.position));
        }
    }
    // Fit needs at least one point, or its limits stay infinite and the eye has no place.
    if (points.empty()) addCorners({top.GetTransform().Position() - 1.0f, top.GetTransform().Position() + 1.0f});
    return points;
}

bool StillLife::PrepareNext() {
    if (!_collected) {
        for (Drawable* drawable : _drawables) {
            auto* level = dynamic_cast<StaticGeometry*>(drawable);
            if (level && level->BakeNext(*_list)) return true;
        }
    }
    // The first call to get here also submits every drawable; from then on each call readies one
    // surface.
    const std::vector<SurfaceItem>& surfaces = Collect().surfaces;
    if (_surfacesPrepared == surfaces.size()) return false;
    const SurfaceItem& item = surfaces[_surfacesPrepared++];
    // Both results are dropped: the calls are there to have the work done before drawing asks for
    // it.
    item.material->GetTexture();
    item.mesh->PartGeometry(item.part, item.coarseness);
    return true;
}

DrawList& StillLife::Collect() {
    if (!std::exchange(_collected, true)) {
        for (Drawable* drawable : _drawables) drawable->Submit(*_list);
    }
    return *_list;
}

}  // namespace keyhole::engine
