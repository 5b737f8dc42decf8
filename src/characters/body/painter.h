#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Renderer;
}

namespace keyhole::characters {

struct RenderColorPair {
    void Fields(engine::FieldVisitor& field);

    Ref<engine::Renderer> renderer;
    Color defaultColor;
};

/// Tints and fades a character.
class Painter : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Initialize();
    /// Takes every renderer of a model that was made at run time, in place of those that it had.
    void Cover(engine::Object& model);
    void SetOpacity(float value);
    /// Both turn the character to `deadColor`: from its default colours, or from those that it has now.
    void PaintSmooth();
    void PaintSmoothTween();
    void EnableRenderer() { SwitchRenderers(true); }
    void DisableRenderer() { SwitchRenderers(false); }

    float smoothPaintDuration = 1;
    bool pickDefaultColorFromRenderer = false;
    Color deadColor;
    std::vector<RenderColorPair> pairs;

private:
    void SwitchRenderers(bool on);
    Tween FadeToDead(engine::Renderer& renderer, Color from) const;
};

}  // namespace keyhole::characters
