#pragma once

#include "core/routines/wait_for_animation.h"

namespace keyhole::ui {

/// A remark that shows for as long as its animation plays.
class AnimatedText : public core::HideAfterAnimation {
public:
    /// One that is showing already plays on.
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

}  // namespace keyhole::ui
