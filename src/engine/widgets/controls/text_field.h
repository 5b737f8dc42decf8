#pragma once

#include "engine/events/event.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer.h"

namespace keyhole::engine {

/// One line of typing. A click starts it; Enter, Escape or a touch elsewhere ends it.
class TextField : public Widget, public PointerHandler {
public:
    void Fields(FieldVisitor& field) override;

    const std::string& Text() const { return _text; }
    /// Raises ValueChanged when that changes it.
    void SetText(std::string text);

    void OnPointerClick(const PointerEvent& event) override;

    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;
    Ref<Label> label;
    Ref<Object> placeholder;  ///< Shown while it is empty and idle.
    bool digitsOnly = false;
    int characterLimit = 32;

private:
    void OnEnabled() override { ShowText(); }
    void OnDisabled() override { _editing = false; }
    void OnFrame() override;
    void ShowText();

    std::string _text;
    bool _editing = false;
};

}  // namespace keyhole::engine
