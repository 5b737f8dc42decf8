#pragma once

#include "engine/platform/web.h"
#include "meta/unwired/consent/gdpr_settings.h"

namespace keyhole::meta {

/// Asks for the player's consent where the country's rules need it, and remembers the answer.
class UserConsentManager : public engine::System {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view ConsentKey = "Consent";
    static constexpr std::string_view GDPRSettingsFileName = "settings/GDPRSettings";

    static UserConsentManager& Instance() { return engine::GetWorld().Use<UserConsentManager>(); }
    explicit UserConsentManager(engine::World& world);

    bool HasUserConsent() const { return _hasUserConsent; }
    /// `onConfirmed` runs once consent is given or found not to be needed; it may be none.
    void HandleGdpr(Callback onConfirmed);
    void ShowGdprWithoutConsent() { ShowGdprScreen({}, true); }
    void ShowGdprScreen(Callback onConfirmed, bool ignoreConsent);
    void SetConsent();

    void ConsentRequiredForUser(std::function<void(bool)> answer);
    /// Answers on a later frame; with an empty code after any failure.
    void GetCountry(std::function<void(const std::string&)> answer);

    void Run(engine::Phase phase) override;

private:
    struct Lookup {
        std::shared_ptr<const engine::WebRequest> request;
        std::function<void(const std::string&)> answer;
    };

    const GDPRSettings& _gdprSettings;
    bool _hasUserConsent = false;
    std::deque<Lookup> _lookups;
};

}  // namespace keyhole::meta
