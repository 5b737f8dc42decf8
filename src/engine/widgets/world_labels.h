#pragma once

#include <vector>

#include "engine/scene/system.h"
#include "engine/widgets/rect.h"

namespace keyhole::engine {

class World;
class WorldCanvas;

/// Keeps what floats in the world from covering the screen: each frame, after the layout, it fades out a world canvas
/// that would sit on a screen widget, or on a nearer or weightier canvas, and beyond the few nearest.
class WorldLabels : public System {
public:
    explicit WorldLabels(World& world);

    void Add(WorldCanvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(WorldCanvas& canvas) { std::erase(_canvases, &canvas); }

    void Run(Phase phase) override;
    /// For this frame's layout, as if a widget painted all of that box.
    void KeepClear(const Rect& box) { _keptClear.push_back(box); }

    static constexpr int kMostReadable = 4;

    /// Each canvas in front of the camera, with the box on the screen around what it paints.
    std::vector<std::pair<WorldCanvas*, Rect>> OnScreen() const;

private:
    /// What the visible widgets of the screen's canvases cover, leaving out those that fill most of it.
    static std::vector<Rect> ScreenWidgets();

    World& _world;
    std::vector<WorldCanvas*> _canvases;
    std::vector<Rect> _keptClear;
};

}  // namespace keyhole::engine
