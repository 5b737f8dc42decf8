#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/scene/system.h"

namespace keyhole::engine {

class View;
class WorldCanvas;

/// Draws the screen's canvases as the frame's overlay, and world canvases when asked. It touches no GL before that.
class WidgetRenderer : public System {
public:
    explicit WidgetRenderer(World& world);
    ~WidgetRenderer() override;

    void Draw(const WorldCanvas& canvas, const View& view);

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
