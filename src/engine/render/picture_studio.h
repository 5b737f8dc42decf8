#pragma once

#include <deque>

#include "engine/render/still_life.h"

namespace keyhole::engine {

class Graphics;

/// Makes the pictures that were asked for, in small steps, so that no frame stalls.
class PictureStudio {
public:
    void Ask(Picture& picture) { _line.push_back(&picture); }
    bool IsIdle() const { return _line.empty(); }
    /// Takes steps until that long has passed, and at least one.
    void Work(Graphics& graphics, double milliseconds);

private:
    /// True when the picture is made.
    bool Step(Graphics& graphics, Picture& picture);

    std::deque<Picture*> _line;
    std::unique_ptr<Scene> _scene;
    std::optional<StillLife> _still;
};

}  // namespace keyhole::engine
