/*
 * Exercises a set of services one by one, each test building what it needs on a fresh world that
 * knows the game's types. The tests share no state beyond that fixture, and feed the services
 * through content files, stored preferences, scene text or a loopback server.
 */
#include "app/types.h"
#include "engine/platform/preferences.h"
#include "meta/unwired/authentication_service.h"
#include "meta/unwired/early_analytics.h"
#include "meta/unwired/internet_connection_checker.h"
#include "meta/unwired/items_to_unlock_collection.h"
#include "meta/unwired/random_name_and_country_picker.h"
#include "meta/unwired/service_addresses.h"
#include "meta/unwired/unlock_item_progression.h"
#include "meta/unwired/updates_checkers.h"
#include "support/loopback_server.h"

namespace keyhole::test {
namespace {

class DormantServicesTest : public testing::Test {
protected:
    TestWorld test{app::GameTypes()};
};

TEST_F(DormantServicesTest, SigningInGivesAUserAndACode) {
    meta::GameServicesAuthenticationService service;
    service.SignIn();
    // Joined, the two are empty only if both are, so no user exists until the world has stepped.
    EXPECT_EQ(service.UserId() + service.UserName(), "");
    test.Step(2);
    EXPECT_NE(service.UserId(), "");
    EXPECT_TRUE(service.HasToken());
}

TEST_F(DormantServicesTest, TheConnectionCheckEndsWhenTheHostIsReached) {
    // The server accepts but sends nothing, so the check has to be content with the connection
    // itself.
    const LoopbackServer server("", LoopbackServer::kNeverAnswer);
    meta::ServiceAddresses::Get().dnsServer = server.Host();
    const RoutineHandle check =
        engine::Object::Create("Host").GetTransform().StartRoutine(meta::InternetConnectionChecker::CheckConnection());
    EXPECT_TRUE(check.IsRunning());
    EXPECT_TRUE(StepUntil(test, [&] { return !check.IsRunning(); }));
    EXPECT_LT(Time::Now(), 10);
}

TEST_F(DormantServicesTest, TheRunningVersionCountsAsTheNewest) {
    // Tells "no answer yet" from the answer false, which a plain bool could not.
    std::optional<bool> hasNewVersion;
    meta::RemoteConfigUpdatesChecker checker;
    checker.FetchRemoteConfiguration([&](bool answer) { hasNewVersion = answer; });
    EXPECT_FALSE(hasNewVersion.has_value());
    checker.CheckVersion();
    EXPECT_EQ(hasNewVersion, false);
}

TEST_F(DormantServicesTest, ThePickerNamesACountryAfterItsFlag) {
    test.world.GetContent().Put("icons/toy-land_2.svg", "<svg/>");
    // The line break after Ada must not count as a second, empty name, or the pick would not be
    // certain. With no names at all the player's name is empty, which leaves the leading space.
    for (const auto& [names, expected] : {std::pair{"Ada\n", "Ada Toyland"}, std::pair{"", " Toyland"}}) {
        test.world.GetContent().Put("TextFiles/names.txt", names);
        // The country's name comes from the icon's: hyphen and number go, and the first letter is
        // raised, so toy-land_2 becomes Toyland.
        test.Load("[{RandomNameAndCountryPicker: {countries: [icons/toy-land_2]}}]");
        const meta::RandomPlayerInfo info = meta::RandomNameAndCountryPicker::Instance->GetRandomPlayerInfo();
        EXPECT_EQ(info.playerName + " " + info.countryName, expected);
    }
}

TEST_F(DormantServicesTest, AttemptsAddUpUntilTheLevelIsComplete) {
    test.Load("[{name: Social, SocialEventsManager: {}, InstallAttributionController: {apiKey: none}}]");
    test.Get<meta::SocialEventsManager>("Social").OnLose(2);
    // The component and the static call add to the same record: two losses make 2 attempts, and
    // their 2 and 3 goals make 5.
    meta::AnalyticsManagerOld::OnLose(3);
    meta::AnalyticsManagerOld::SaveCompleteTime(1.5f);
    EXPECT_EQ(test.world.Use<engine::Preferences>().Get("AttemptsData"),
              R"({"Attempts":2,"Goals":5,"CompleteTime":1.5})");
    meta::AnalyticsManagerOld::LevelComplete();
    EXPECT_EQ(meta::AnalyticsManagerOld::GetAttemptsInfo().Attempts, 0);
}

TEST_F(DormantServicesTest, TheOlderProgressionCountsEachSidesStepsApart) {
    meta::UnlockItemProgression progression(1, {1, 3});
    progression.UpdateData(characters::UnitRole::Hunter);
    // The first item takes 1 step, the next 3, so steps one and four unlock. The fifth is the
    // first of 3 again, as the last number repeats, hence the 33 percent below.
    for (const bool unlocks : {true, false, false, true, false}) EXPECT_EQ(progression.NextStep(), unlocks);
    progression.UpdateData(characters::UnitRole::Victim);
    // No steps were taken for this side, so it has just the 1 item it began with. The other side,
    // when it returns, has that one and its two unlocks.
    EXPECT_EQ(progression.ItemsUnlocked(), 1);
    progression.UpdateData(characters::UnitRole::Hunter);
    EXPECT_EQ(progression.ItemsUnlocked(), 3);
    EXPECT_EQ(progression.ProgressionPercent(), 33);

    test.world.GetContent().Put("hats.yaml", "items: [{name: Cap}, {name: Fez}, {name: Beret}, {name: Crown}]");
    // Used as an index, the count of 3 points at the fourth item, the next to be unlocked.
    EXPECT_EQ(test.world.GetContent().Load<meta::ItemsToUnlockCollection>("hats")[progression.ItemsUnlocked()].name,
              "Crown");
}

TEST_F(DormantServicesTest, ADistanceIsLoggedAlongTheFloor) {
    test.Load("[{name: A, DistanceToObject: {from: A, to: B}}, {name: B, position: [3, 9, 4]}]");
    test.Step();
    // A stands at the origin, so 3 and 4 along the floor give 5, and 25 squared. The height of 9
    // is left out.
    EXPECT_TRUE(test.log.Contains("5 25"));
}

}  // namespace
}  // namespace keyhole::test
