/*
 * Fills the consent window and binds its three buttons. Initialize is the localized way: it binds
 * the buttons through the other method and then overwrites the template's texts. One of the two
 * must run before a further accept listener is added, so that the listener follows the accept
 * action.
 */
#include "meta/unwired/consent/gdpr_window_controller.h"

#include "engine/platform/web.h"

namespace keyhole::meta {

// The methods below use these references without a null test, so a template has to supply them.
void GDPRWindowController::Fields(engine::FieldVisitor& field) {
    field.Required("headerText", _headerText);
    field.Required("gdprText", _gdprText);
    field.Required("termsText", _termsText);
    field.Required("privacyText", _privacyText);
    field.Required("acceptText", _acceptText);
    field.Required("acceptButton", _acceptButton);
    field.Required("termsButton", _termsButton);
    field.Required("privacyButton", _privacyButton);
}

void GDPRWindowController::InitializeWithoutLocalization(std::function<void()> onAccept, std::string linkTerms,
                                                         std::string linkPrivacy) {
    // Builds a click handler that owns its link, since the click comes long after the caller's
    // strings are gone.
    const auto open = [](std::string link) {
        return [link = std::move(link)] { engine::GetWorld().Use<engine::Web>().OpenAddress(link); };
    };
    _acceptButton->SetClickHandler(std::move(onAccept));
    _termsButton->SetClickHandler(open(std::move(linkTerms)));
    _privacyButton->SetClickHandler(open(std::move(linkPrivacy)));
}

void GDPRWindowController::Initialize(std::function<void()> onAccept, const Texts& texts, std::string linkTerms,
                                      std::string linkPrivacy) {
    InitializeWithoutLocalization(std::move(onAccept), std::move(linkTerms), std::move(linkPrivacy));
    _headerText->text = texts.header;
    _gdprText->text = texts.main;
    _termsText->text = texts.terms;
    _privacyText->text = texts.privacy;
    _acceptText->text = texts.accept;
}

}  // namespace keyhole::meta
