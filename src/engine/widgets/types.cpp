/*
 * Registers the widget components with the type registry: RectTransform under the explicit name
 * "Rect", and the others, from canvases and layouts to touch controls, without a name given here.
 */
#include "engine/types.h"

#include "engine/widgets/controls/joystick.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widgets.h"
#include "engine/widgets/world_canvas.h"

namespace keyhole::engine {

void AddWidgetsTypes(TypeRegistry& types) {
    types.AddAs<RectTransform>("Rect");
    types.Add<Canvas, WorldCanvas, CanvasGroup, Mask, Image, Label, RowLayout, ColumnLayout, GridLayout>();
    types.Add<TouchBlocker, PlainButton, Toggle, EventTrigger, TextField, ScrollView, Joystick>();
}

}  // namespace keyhole::engine
