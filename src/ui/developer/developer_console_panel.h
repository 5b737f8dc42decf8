#pragma once

#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "ui/arrows/arrows_display_mode.h"

namespace keyhole::ui {

class ClosestEnemyIndicator;

/// Switches how the target arrows are shown. One toggle is on at a time.
class DeveloperConsolePanel : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    Ref<ClosestEnemyIndicator> closestEnemyIndicator;

private:
    void OnCreated() override;
    void HandleToggle(ArrowsDisplayMode mode, bool isOn);
    Ref<engine::Toggle>& ToggleOf(ArrowsDisplayMode mode) { return _toggles[static_cast<int>(mode)]; }

    std::array<Ref<engine::Toggle>, engine::kEnumCount<ArrowsDisplayMode>> _toggles;
};

}  // namespace keyhole::ui
