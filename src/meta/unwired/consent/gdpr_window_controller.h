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

    void Initialize(std::function<void()> onAccept, const Texts& texts, std::string linkTerms, std::string linkPrivacy);
    /// Keeps the template's texts and binds the buttons; the two links open in the browser.
    void InitializeWithoutLocalization(std::function<void()> onAccept, std::string linkTerms, std::string linkPrivacy);
    /// It runs after `onAccept`.
    void AddOnClickListener(std::function<void()> onConfirmed) {
        _acceptButton->AddClickHandler(std::move(onConfirmed));
    }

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
