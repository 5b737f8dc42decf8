/*
 * Shows a name and a key icon over a character, each of which can be switched by itself.
 */
#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Label;
}

namespace keyhole::characters {

/// The name tag that floats over a bot.
class PlayerName : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Set(const std::string& name);
    // Switches the whole tag and leaves the icon's own switch as it was.
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void ShowKeyIcon() { keyIcon->SetActive(true); }
    void HideKeyIcon() { keyIcon->SetActive(false); }

    Ref<engine::Label> nameText;
    Ref<engine::Object> keyIcon;
};

}  // namespace keyhole::characters
