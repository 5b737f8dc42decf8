/*
 * Looks up texts in the shared translations by language and name, with a fall back to English for
 * the consent window.
 */
#include "meta/unwired/consent/localization.h"

namespace keyhole::meta {

Localization& Localization::Get() {
    return engine::GetWorld().GetContent().Load<Localization>("settings/translations");
}

std::string Localization::Translate(std::string_view name) const {
    for (const auto& [language, texts] : languages) {
        for (const auto& [key, text] : texts) {
            if (language == currentLanguage && key == name) return text;
        }
    }
    return {};
}

std::string UserConsentLocalizationAdapter::GetTranslation(std::string_view name) {
    Localization& localization = Localization::Get();
    // This changes the shared object, so later lookups by others use English too. A name missing
    // there as well yields an empty text.
    if (localization.Translate(name).empty()) localization.currentLanguage = "English";
    return localization.Translate(name);
}

}  // namespace keyhole::meta
