/*
 * Decides whether the player must be asked for consent, shows the window if so, and stores the
 * answer. HandleGdpr reads the saved consent, then learns the country through a web lookup unless
 * the settings ignore it. Lookups wait in a queue that Run serves once a frame, so the rest of the
 * flow continues from there.
 */
#include "meta/unwired/consent/user_consent_manager.h"

#include "core/saving/data_saver.h"
#include "meta/unwired/consent/gdpr_window_controller.h"
#include "meta/unwired/consent/localization.h"
#include "meta/unwired/service_addresses.h"

namespace keyhole::meta {

namespace {

constexpr float kLookupTimeout = 1;

// A failed request, a malformed reply and a missing code all give an empty string, which the
// settings treat as a country that must be asked.
std::string CountryOf(const engine::WebRequest& request) {
    if (!request.error.empty()) return {};
    try {
        const engine::Node reply = engine::ParseJson(request.text);
        const engine::Node* code = reply.Find("country_code");
        // Only a quoted value counts as a code, so a bare null or number is not taken for a
        // country.
        return code && code->quoted ? code->text : "";
    } catch (const engine::ContentError&) {
        return {};
    }
}

GDPRWindowController::Texts LocalizedTexts() {
    using Adapter = UserConsentLocalizationAdapter;
    return {.header = Adapter::GetGDPRHeaderLocalized(),
            .main = Adapter::GetGDPRDescriptionLocalized(),
            .terms = Adapter::GetGDPRTermsButtonTextLocalized(),
            .privacy = Adapter::GetGDPRPrivacyButtonTextLocalized(),
            .accept = Adapter::GetAcceptText()};
}

}  // namespace

UserConsentManager::UserConsentManager(engine::World& world)
    : _gdprSettings(world.GetContent().Load<GDPRSettings>(GDPRSettingsFileName)) {}

void UserConsentManager::HandleGdpr(Callback onConfirmed) {
    _hasUserConsent = core::DataSaver::GetIntProperty(ConsentKey, 0) > 0;
    ConsentRequiredForUser([this, onConfirmed](bool isRequired) {
        // Consent given earlier skips the window but still reaches onConfirmed below.
        if (isRequired && !_hasUserConsent) return ShowGdprScreen(onConfirmed, false);
        // Without this setting, a player who need not be asked goes on with no consent recorded.
        if (!isRequired && _gdprSettings.setConsentEvenIfNotShown) SetConsent();
        if (onConfirmed) onConfirmed();
    });
}

void UserConsentManager::ShowGdprScreen(Callback onConfirmed, bool ignoreConsent) {
    GDPRWindowController* window = _gdprSettings.PopupTemplate().Instantiate();
    // With ignoreConsent the button merely closes the window, and the saved answer stays as it
    // was.
    const auto accept = [this, window, ignoreConsent] {
        if (!ignoreConsent) SetConsent();
        window->GetObject().Destroy();
    };
    if (_gdprSettings.useCustomLocalizationForAndroidGDPR) {
        window->InitializeWithoutLocalization(accept, _gdprSettings.termsLink, _gdprSettings.privacyLink);
    } else {
        window->Initialize(accept, LocalizedTexts(), _gdprSettings.termsLink, _gdprSettings.privacyLink);
    }
    // Added after the initialization has set the accept handler, so consent is already recorded
    // when this runs.
    if (onConfirmed) window->AddOnClickListener(std::move(onConfirmed));
}

void UserConsentManager::SetConsent() {
    core::DataSaver::SaveProperty(ConsentKey, 1);
    _hasUserConsent = true;
}

void UserConsentManager::ConsentRequiredForUser(std::function<void(bool)> answer) {
    // This path answers within the call, while the country path answers on a later frame; callers
    // must cope with both.
    if (_gdprSettings.ignoreCountry) return answer(true);
    GetCountry([this, answer](const std::string& code) { answer(_gdprSettings.IsRequiredToShowForCountryCode(code)); });
}

void UserConsentManager::GetCountry(std::function<void(const std::string&)> answer) {
    auto& web = engine::GetWorld().Use<engine::Web>();
    _lookups.push_back({web.Get(ServiceAddresses::Get().countryLookup, kLookupTimeout), std::move(answer)});
}

void UserConsentManager::Run(engine::Phase phase) {
    // Only the oldest lookup is examined, so answers keep the order of the requests and a slow one
    // holds back those behind it.
    if (phase != engine::Phase::Callbacks || _lookups.empty() || !_lookups.front().request->isDone) return;
    // The lookup leaves the queue before its answer runs, since the answer may itself start
    // another lookup and change the queue.
    const Lookup done = std::move(_lookups.front());
    _lookups.pop_front();
    done.answer(CountryOf(*done.request));
}

}  // namespace keyhole::meta
