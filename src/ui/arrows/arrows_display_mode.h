#pragma once

namespace keyhole::ui {

/// Which tasks have an arrow.
enum class ArrowsDisplayMode {
    None,
    Multiple,                   ///< All.
    MultipleOnlyVisible,        ///< Those on the screen.
    MultipleOnlyCameraVisible,  ///< Those on the screen that nothing hides.
    Single,                     ///< The closest.
};

}  // namespace keyhole::ui
