#pragma once

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

namespace keyhole::meta {

/// The consent window.
class GDPRWindowController : public engine::Component {
public:
    struct Texts {
        std::string header;
        std::string main;
        std::string terms;
        std::string privacy;
        std::string accept;
    };

    void Fields(engine::FieldVisitor& field) override;

    /// Binds the buttons; the two links open in the browser.
    void InitializeWithoutLocalization(std::function<void()> onAccept, std::string linkTerms, std::string linkPrivacy);
    void SetTexts(const Texts& texts);

private:
    Ref<Label> _headerText;
    Ref<Label> _gdprText;
    Ref<Label> _termsText;
    Ref<Label> _privacyText;
    Ref<Label> _acceptText;
    Ref<PlainButton> _acceptButton;
    Ref<PlainButton> _termsButton;
    Ref<PlainButton> _privacyButton;
};

}  // namespace keyhole::meta
