#pragma once

#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/plain_button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

/// The everyday widgets, which game code uses without a prefix.
namespace keyhole {

using engine::Canvas, engine::CanvasGroup, engine::RectTransform;
using engine::Image, engine::ImageMaterial, engine::Label, engine::Sprite;
using engine::PlainButton, engine::PointerEvent;

}  // namespace keyhole
