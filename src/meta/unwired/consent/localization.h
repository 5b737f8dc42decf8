#pragma once

#include "engine/engine.h"

namespace keyhole::meta {

/// settings/translations: texts by language and name.
struct Localization {
    using Texts = std::vector<std::pair<std::string, std::string>>;

    static Localization& Get();

    void Fields(engine::FieldVisitor& field) {
        field("currentLanguage", currentLanguage);
        field("languages", languages);
    }

    /// Empty when the current language lacks it.
    std::string Translate(std::string_view name) const;

    std::string currentLanguage;
    std::vector<std::pair<std::string, Texts>> languages;
};

/// The texts of the consent window.
struct UserConsentLocalizationAdapter {
    /// A missing text switches every text to English.
    static std::string GetTranslation(std::string_view name);

    static std::string GetGDPRHeaderLocalized() { return GetTranslation("UpdatedTerms"); }
    static std::string GetGDPRDescriptionLocalized() { return GetTranslation("GDPR_Description"); }
    static std::string GetIDFADescriptionLocalizedInEditor() { return GetGDPRDescriptionLocalized(); }
    static std::string GetAcceptText() { return GetTranslation("Accept"); }
    static std::string GetGDPRTermsButtonTextLocalized() { return "Terms of\n use"; }
    static std::string GetGDPRPrivacyButtonTextLocalized() { return "Политика конфиденциальности"; }
};

}  // namespace keyhole::meta
