/*
 * While enabled, a world canvas is listed in WorldLabels, which sets its fade. Submit() reads that
 * fade and queues a custom draw, which WidgetRenderer carries out once a view is given.
 * ScreenScale() turns the canvas's own pixels into screen pixels, and WorldLabels relies on it to
 * place the canvas's box.
 */
#include "engine/widgets/world_canvas.h"

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/widgets/drawing/widget_renderer.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/world_labels.h"

namespace keyhole::engine {

void WorldCanvas::Fields(FieldVisitor& field) {
    field("pixelsPerUnit", pixelsPerUnit);
    field("faceCamera", faceCamera);
    field("largestScale", largestScale);
    field("priority", priority);
    field.Check(pixelsPerUnit > 0, "needs pixelsPerUnit above zero");
    field.Check(largestScale >= 0, "needs largestScale of zero or more");
}

void WorldCanvas::Expand(Assembler& /*assembler*/) {
    RectTransform::Of(GetObject());
}

void WorldCanvas::OnEnabled() {
    Drawable::OnEnabled();
    GetWorld().Use<WorldLabels>().Add(*this);
}

void WorldCanvas::OnDisabled() {
    Drawable::OnDisabled();
    GetWorld().Use<WorldLabels>().Remove(*this);
    // Once removed, WorldLabels no longer writes fade, so a canvas hidden at 0 would otherwise
    // keep that value.
    fade = 1;
}

float WorldCanvas::ScreenScale(float pixelsPerWorldUnit, float screenHeight) const {
    constexpr float kReferenceHeight = 1080;
    const float scale = pixelsPerWorldUnit / pixelsPerUnit;
    // With 200 pixels per unit, 400 screen pixels for a world unit give 2; a largestScale of 1
    // holds that to 1 at height 1080, but allows 2 at 2160.
    return largestScale > 0 ? std::min(scale, largestScale * screenHeight / kReferenceHeight) : scale;
}

void WorldCanvas::Submit(DrawList& list) {
    if (fade <= 0) return;
    const Vec3 position = GetTransform().Position();
    // The whole diagonal reaches past the corners wherever the pivot lies: 300 by 400 pixels at
    // 200 per unit give 2.5 units.
    const float reach = std::max(glm::length(RectTransform::Of(GetObject()).Size()) / pixelsPerUnit, 1.0f);
    if (!list.MaySee({position - reach, position + reach})) return;
    list.AddCustom(position, [this](const View& view) { GetWorld().Use<WidgetRenderer>().Draw(*this, view); });
}

}  // namespace keyhole::engine
