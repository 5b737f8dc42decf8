/*
 * Colours a set of renderers, each paired with a default colour: it can fade them to deadColor,
 * change their opacity or switch them on and off. The pairs come from content or from Cover, and
 * the painting methods work on that list, so with no pairs they do nothing.
 */
#include "characters/body/painter.h"

#include "engine/render/renderer.h"

namespace keyhole::characters {

void RenderColorPair::Fields(engine::FieldVisitor& field) {
    field.Required("renderer", renderer);
    field("defaultColor", defaultColor);
}

void Painter::Fields(engine::FieldVisitor& field) {
    field("smoothPaintDuration", smoothPaintDuration);
    field("pickDefaultColorFromRenderer", pickDefaultColorFromRenderer);
    field("deadColor", deadColor);
    field("pairs", pairs);
}

void Painter::Initialize() {
    if (!pickDefaultColorFromRenderer) return;
    // Takes the tint of this moment, so Initialize must run before anything repaints the
    // renderers.
    for (RenderColorPair& pair : pairs) pair.defaultColor = pair.renderer->tint;
}

void Painter::Cover(engine::Object& model) {
    // The earlier pairs are dropped, and each renderer's present tint becomes its default.
    pairs.clear();
    for (auto* renderer : model.GetComponentsInChildren<engine::Renderer>(true))
        pairs.push_back({renderer, renderer->tint});
}

void Painter::SetOpacity(float value) {
    for (const RenderColorPair& pair : pairs) {
        // Only the alpha of the live tint changes; defaultColor keeps its own.
        if (pair.renderer) pair.renderer->tint.a = value;
    }
}

void Painter::PaintSmooth() {
    // Starts from the default colour, so a tint changed since then is not the starting point;
    // PaintSmoothTween starts from the tint as it is.
    for (const RenderColorPair& pair : pairs) FadeToDead(*pair.renderer, pair.defaultColor).SetEase(Ease::Linear);
}

void Painter::PaintSmoothTween() {
    for (const RenderColorPair& pair : pairs) FadeToDead(*pair.renderer, pair.renderer->tint);
}

Tween Painter::FadeToDead(engine::Renderer& renderer, Color from) const {
    return tween::Value(&renderer, from, deadColor, smoothPaintDuration,
                        [&renderer](Color color) { renderer.tint = color; });
}

void Painter::SwitchRenderers(bool on) {
    for (const RenderColorPair& pair : pairs) {
        if (pair.renderer) pair.renderer->SetEnabled(on);
    }
}

}  // namespace keyhole::characters
