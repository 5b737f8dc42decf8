/*
 * Plays the consent flow with a loopback server in place of the country lookup and a browser that
 * records the links it is given. A run ends either in the confirmation callback or in a window
 * that waits for a click, and the stored "Consent" value tells whether the answer was kept for
 * later runs.
 */
#include "app/types.h"
#include "core/saving/data_saver.h"
#include "engine/widgets/widget_system.h"
#include "engine/widgets/widgets.h"
#include "meta/unwired/consent/localization.h"
#include "meta/unwired/consent/user_consent_manager.h"
#include "meta/unwired/service_addresses.h"
#include "support/loopback_server.h"
#include "support/recorded_browser.h"

namespace keyhole::test {
namespace {

using meta::UserConsentManager;

class ConsentTest : public testing::Test {
protected:
    /// Runs the flow until it confirms or shows its window; tells whether it asks.
    bool Asks(const std::string& lookupReply) {
        // Lives until this function returns, which covers the whole lookup, as the stepping below
        // ends only with an outcome or its own limit.
        const LoopbackServer server(lookupReply);
        meta::ServiceAddresses::Get().countryLookup = server.Address();
        confirmed = false;
        UserConsentManager::Instance().HandleGdpr([this] { confirmed = true; });
        StepUntil(test, [this] { return confirmed || IsWindowShown(); });
        return IsWindowShown();
    }
    // Judged by whether the player can reach a control, so a window left open by an earlier run
    // would count as well.
    static bool IsWindowShown() { return !engine::GetWidgets().ReachableControls().empty(); }
    void Click(std::string_view button) {
        test.Get<PlainButton>(button).Clicked.Raise();
        test.Step();
    }
    static int Stored() { return core::DataSaver::GetIntProperty("Consent", 0); }

    TestWorld test{app::GameTypes()};
    RecordedBrowser& browser = RecordedBrowser::Install();
    meta::GDPRSettings& settings =
        test.world.GetContent().Load<meta::GDPRSettings>(UserConsentManager::GDPRSettingsFileName);
    bool confirmed = false;
};

TEST_F(ConsentTest, APlayerInAListedCountryIsAskedOnce) {
    settings.termsLink = "https://keyhole.test/terms";
    settings.privacyLink = "https://keyhole.test/privacy";
    ASSERT_TRUE(Asks(R"({"country_code": "NO"})"));
    Click("Privacy");
    Click("Terms");
    EXPECT_EQ(browser.opened, (std::vector{settings.privacyLink, settings.termsLink}));
    EXPECT_FALSE(confirmed);

    Click("Accept");
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(Stored(), 1);
    EXPECT_FALSE(Asks(R"({"country_code": "NO"})"));
}

TEST_F(ConsentTest, APlayerElsewhereIsNotAskedButOneWhoseCountryIsUnknownIs) {
    EXPECT_FALSE(Asks(R"({"country_code": "BR"})"));
    EXPECT_EQ(Stored(), 0);
    // A reply that cannot be read leaves the country unknown, and then the player is asked.
    ASSERT_TRUE(Asks("<html>"));
    // Takes the window away unanswered. Otherwise the next run would seem to ask.
    test.Get("Consent").Destroy();

    settings.setConsentEvenIfNotShown = true;
    EXPECT_FALSE(Asks(R"({"country_code": "BR"})"));
    // With the setting on, a player who is not asked is stored as consenting, unlike at the start
    // of this test.
    EXPECT_EQ(Stored(), 1);
}

TEST_F(ConsentTest, TheWindowForReadingStoresNothingAndFallsBackOnEnglish) {
    // A language without texts of its own, so the button has to show the English one.
    meta::Localization::Get().currentLanguage = "Latin";
    UserConsentManager::Instance().ShowGdprWithoutConsent();
    EXPECT_EQ(test.Get<Label>("Accept/Text").text, "Accept");
    Click("Accept");
    EXPECT_FALSE(IsWindowShown());
    EXPECT_EQ(Stored(), 0);
}

}  // namespace
}  // namespace keyhole::test
