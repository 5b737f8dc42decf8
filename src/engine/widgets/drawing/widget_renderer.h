#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/scene/system.h"

namespace keyhole::engine {

class Sprite;
class View;
class WorldCanvas;

/// Draws the screen's canvases as the frame's overlay, and world canvases when asked. It touches no GL before that.
class WidgetRenderer : public System {
public:
    explicit WidgetRenderer(World& world);
    ~WidgetRenderer() override;

    void Draw(const WorldCanvas& canvas, const View& view);
    /// Asks for a picture that the screens are about to show, so that it is made while a cover still hides the world.
    /// Nothing is asked before the first frame is drawn.
    void Prepare(const Sprite& sprite);

private:
    struct Device;

    Device& GetDevice();
    void PaintScreen();
    void DrawScreen(Vec2i size);

    World& _world;
    std::unique_ptr<Device> _device;
    bool _screenIsPainted = false;
};

}  // namespace keyhole::engine
