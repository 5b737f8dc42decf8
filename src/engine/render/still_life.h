#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"

namespace keyhole::engine {

/// Builds what a picture shows into a scene of its own, in which no hook runs. Throws a ContentError.
std::unique_ptr<Scene> BuildInert(const Picture& picture);

/// One tree of objects as a picture shows it: by itself, with its own environment, whether it is live or not.
class StillLife {
public:
    StillLife(Object& root, const Framing& framing, Vec2i size, float time = 0);

    /// Does a little of the slow work that drawing it would do; false when there is none left.
    bool PrepareNext();
    DrawList& Collect();
    Color Background(Color otherwise) const { return _environment->background.value_or(otherwise); }

private:
    void Gather(Object& object);
    View Frame(Object& root, const Framing& framing, Vec2i size) const;
    std::vector<Vec3> PointsBelow(const Object& top) const;

    std::vector<Drawable*> _drawables;
    Environment _studio;
    const Environment* _environment = &_studio;
    std::optional<View> _view;
    std::optional<DrawList> _list;
    bool _collected = false;
    std::size_t _surfacesPrepared = 0;
};

}  // namespace keyhole::engine
