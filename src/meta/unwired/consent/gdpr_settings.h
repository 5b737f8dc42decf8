/*
 * Holds the settings that decide who is asked for consent, which window asks and where its links
 * lead. The values are read through Fields, and the two methods turn them into a choice of
 * template and a yes or no for a country.
 */
#pragma once

#include "engine/engine.h"

namespace keyhole::meta {

class GDPRWindowController;

struct GDPRSettings {
    void Fields(engine::FieldVisitor& field) {
        field("useCustomLocalizationForAndroidGDPR", useCustomLocalizationForAndroidGDPR);
        field("termsLink", termsLink);
        field("privacyLink", privacyLink);
        field("setConsentEvenIfNotShown", setConsentEvenIfNotShown);
        field("ignoreCountry", ignoreCountry);
        field("countryCodesForShowing", countryCodesForShowing);
        field.Required("richTextPopup", richTextPopup);
        field("plainTextPopup", plainTextPopup);
        field("usePlainText", usePlainText);
    }

    // Plain text needs both the flag and a template; otherwise the rich one is used, which is why
    // only that one is required.
    const Template<GDPRWindowController>& PopupTemplate() const {
        return usePlainText && plainTextPopup ? plainTextPopup : richTextPopup;
    }
    /// A player whose country is unknown is asked.
    bool IsRequiredToShowForCountryCode(std::string_view countryCode) const {
        // The match is exact, including case: with a list of only "DE", "DE" and an empty code
        // give true, while "de" and "US" give false.
        return countryCode.empty() || std::ranges::count(countryCodesForShowing, countryCode) > 0;
    }

    bool useCustomLocalizationForAndroidGDPR = false;  ///< The window keeps the texts of its template.
    std::string termsLink;
    std::string privacyLink;
    bool setConsentEvenIfNotShown = false;
    bool ignoreCountry = false;  ///< Everyone is asked.
    std::vector<std::string> countryCodesForShowing;
    Template<GDPRWindowController> richTextPopup;
    Template<GDPRWindowController> plainTextPopup;
    bool usePlainText = false;
};

}  // namespace keyhole::meta
