#include "engine/widgets/world_canvas.h"

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/widgets/drawing/widget_renderer.h"
#include "engine/widgets/rect_transform.h"

namespace keyhole::engine {

void WorldCanvas::Fields(FieldVisitor& field) {
    field("pixelsPerUnit", pixelsPerUnit);
    field("faceCamera", faceCamera);
    field.Check(pixelsPerUnit > 0, "needs pixelsPerUnit above zero");
}

void WorldCanvas::Expand(Assembler& /*assembler*/) {
    RectTransform::Of(GetObject());
}

void WorldCanvas::Submit(DrawList& list) {
    const Vec3 position = GetTransform().Position();
    const float reach = std::max(glm::length(RectTransform::Of(GetObject()).Size()) / pixelsPerUnit, 1.0f);
    if (!list.MaySee({position - reach, position + reach})) return;
    list.AddCustom(position, [this](const View& view) { GetWorld().Use<WidgetRenderer>().Draw(*this, view); });
}

}  // namespace keyhole::engine
