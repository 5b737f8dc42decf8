/*
 * Drives the mediation service against a local ad source that is told to fill, to stay empty or to
 * fail on display, and moves the world's clock by hand. The fixture subscribes to the analytics
 * and availability events before the services start, and turns what it hears into plain strings,
 * counters and flags that the tests compare. These pile up within a test, so a test that goes
 * through several cases empties or resets them between cases.
 */
#include "engine/platform/local_ad_source.h"
#include "meta/ads/mediation_advertising_service.h"
#include "meta/unwired/empty_advertising_service.h"
#include "support/test_world.h"

namespace keyhole::test {
namespace {

using Behaviour = engine::LocalAdSource::Behaviour;
using Texts = std::vector<std::string>;

// A second longer than an ad, so that its closing and the callbacks after it fall within one run.
constexpr float kWholeAd = engine::LocalAdSource::kAdSeconds + 1;

class AdvertisingTest : public testing::Test, public engine::Referable {
protected:
    AdvertisingTest() {
        // Members are initialised before this body, so the ad service has already been fetched by
        // now. The settings still have to be registered before StartServices.
        settings.interstitialSettings = {.cooldown = 20, .startShowLevel = 3};
        test.world.Services().Instance(&settings);
        auto& analytics = test.world.Services().Single<core::AdsAnalyticsEvents>();
        // One handler for three events puts their reports into a single list in order of arrival,
        // for instance "key success" and then "key start".
        const auto note = [this](const meta::VideoAdsStartedData& data) {
            reports.push_back(data.Placement + " " + data.Result);
        };
        analytics.VideoAdsAvailable.Add(this, note);
        analytics.VideoAdsStarted.Add(this, note);
        analytics.VideoAdsWatched.Add(this, note);
        analytics.AdRevenuePaid.Add(this, [this](const auto& /*revenue*/) { ++earnings; });
        test.world.Services().Single<meta::AdsEvents>().RewardedAdAvailabilityChanged.Add(
            this, [this](bool isAvailable) { announced = isAvailable; });
        test.StartServices();
        // Gives the first ads time to load, as tests ask for one straight away. It also uses up
        // one second of the interstitial cooldown.
        test.Run(1);
    }

    bool Rewarded(std::string_view placement = "key") {
        return ads.TryShowRewarded([this](bool rewarded) { answers.push_back(rewarded); }, placement);
    }
    bool Interstitial(int level) {
        // The name given here does not come back in the reports, which carry "level_finished"
        // instead.
        return ads.TryShowInterstitial("ignored", level, [this] { ++closed; });
    }
    Texts TakeReports() { return std::exchange(reports, {}); }

    // Registered by address, and declared before the world so that it is destroyed after it.
    meta::AdvertisingSettings settings;
    TestWorld test;
    engine::LocalAdSource& source = *engine::LocalAdSource::Find();
    meta::IAdvertisingService& ads = test.world.Services().Single<meta::MediationAdvertisingService>();
    Texts reports;
    std::vector<bool> answers;
    int closed = 0;
    int earnings = 0;
    bool announced = false;
};

TEST_F(AdvertisingTest, EveryAcceptedRewardedRequestIsAnsweredExactlyOnce) {
    const struct {
        const char* name;
        Behaviour behaviour;
        std::function<void()> duringAd;
        bool rewarded;
        const char* lastReport;
    } cases[] = {
        {"left alone", Behaviour::Fill, [] {}, true, "key watched"},
        {"clicked", Behaviour::Fill, [this] { source.Click(); }, true, "key clicked"},
        {"closed", Behaviour::Fill, [this] { source.Close(); }, false, "key canceled"},
        {"jumped out of", Behaviour::Fill, [this] { ads.CancelRunningAd(); }, false, "key canceled"},
        {"not displayed", Behaviour::FailDisplay, [] {}, false, "key start"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        source.SetBehaviour(each.behaviour);
        ASSERT_TRUE(Rewarded());
        // Refused while the first is open. The refusal must not call back, or the single answer
        // expected below would become two.
        EXPECT_FALSE(Rewarded("second"));
        EXPECT_TRUE(answers.empty());
        test.Step(5);
        each.duringAd();
        // Runs on for a whole ad even after an early close, so that a late second answer would be
        // caught.
        test.Run(kWholeAd);
        EXPECT_EQ(std::exchange(answers, {}), std::vector{each.rewarded});
        EXPECT_EQ(TakeReports().back(), each.lastReport);
        // The next ad has been announced, which the next case relies on when it asks at once.
        EXPECT_TRUE(announced);
    }
}

TEST_F(AdvertisingTest, AMissingAdIsReportedOnceForEachPlacement) {
    source.SetBehaviour(Behaviour::NoFill);
    test.Step();
    EXPECT_FALSE(announced);
    for (const char* placement : {"key", "key", "skin"}) EXPECT_FALSE(Rewarded(placement));
    source.SetBehaviour(Behaviour::Fill);
    // Enough for a first reload, which comes 2 seconds after a failure plus the time to load.
    test.Run(3);
    EXPECT_TRUE(Rewarded());
    EXPECT_EQ(reports, (Texts{"key not_available", "skin not_available", "key success", "key start"}));
}

// Measures the gaps between failed loads. Each gap is the waiting time plus the load that fails at
// its end, and the wait doubles from 2 up to 64.
TEST_F(AdvertisingTest, ReloadsBackOffOutliveKillingAllTweensAndStartOverAfterASuccess) {
    std::vector<float> failures;
    source.Of(engine::AdFormat::Rewarded).LoadFailed.Add(this, [&] { failures.push_back(Time::Now()); });
    const auto expectDelays = [&](const std::vector<float>& delays) {
        failures.clear();
        source.SetBehaviour(Behaviour::NoFill);
        // Seven delays need eight failures. The delays add up to 190 seconds, so with the loads
        // between them 250 is enough, and the loop stops as soon as the last failure is in.
        for (int second = 0; second < 250 && failures.size() <= delays.size(); ++second) {
            test.Run(1);
            // Done each second, so a wait that hung on a tween would not come to its end.
            tween::KillAll();
        }
        // Fatal, because the loop below reads one entry more than there are delays. It leaves just
        // this lambda.
        ASSERT_EQ(failures.size(), delays.size() + 1);
        for (std::size_t i = 0; i < delays.size(); ++i) {
            EXPECT_NEAR(failures[i + 1] - failures[i], delays[i] + engine::LocalAdSource::kLoadSeconds, 0.1f);
        }
        source.SetBehaviour(Behaviour::Fill);
        // The last failure may have put the next load off by 64 seconds. That load has to succeed
        // here, so that the following call starts from 2 again.
        test.Run(66);
    };
    expectDelays({2, 4, 8, 16, 32, 64, 64});
    expectDelays({2});
}

TEST_F(AdvertisingTest, InterstitialsWaitForTheirLevelAndCooldownWhichARewardRestarts) {
    // One second has passed since the start, short of the cooldown of 20.
    EXPECT_FALSE(Interstitial(3));
    test.Run(20);
    EXPECT_FALSE(Interstitial(2));
    EXPECT_TRUE(Interstitial(3));
    test.Run(kWholeAd);
    EXPECT_FALSE(Interstitial(4));
    EXPECT_EQ(closed, 1);
    // The refused requests have left no trace here: a wrong level or a running cooldown is not
    // reported.
    EXPECT_EQ(TakeReports(), (Texts{"level_finished success", "level_finished start", "level_finished watched"}));

    test.Run(20);
    Rewarded();
    test.Run(kWholeAd);
    // Twenty seconds and more have passed since the last interstitial, so it is the rewarded ad
    // that holds this one back.
    EXPECT_FALSE(Interstitial(4));

    test.Run(20);
    source.SetBehaviour(Behaviour::FailDisplay);
    EXPECT_TRUE(Interstitial(4));
    test.Step(2);
    // The closing callback runs even though nothing was displayed, so a caller waiting for it can
    // go on.
    EXPECT_EQ(closed, 2);
}

TEST_F(AdvertisingTest, OnlyAnAdThatWasLeftToRunEarns) {
    const struct {
        const char* name;
        std::function<void()> show;
        float before;  ///< Seconds of the ad before the jump out, if any.
        int earnings;
        const char* lastReport;
    } cases[] = {
        {"interstitial seen", [this] { Interstitial(3); }, kWholeAd, 1, "level_finished watched"},
        {"interstitial cut short", [this] { Interstitial(3); }, 1, 1, "level_finished watched"},
        {"interstitial called off at once", [this] { Interstitial(3); }, 0, 0, "level_finished canceled"},
        {"rewarded called off at once", [this] { Rewarded(); }, 0, 0, "key canceled"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Clears the cooldown of 20 that the case before may have started.
        test.Run(21);
        earnings = 0;
        each.show();
        test.Run(each.before);
        // For the first case the ad is over by now, and the call must not change its report.
        ads.CancelRunningAd();
        test.Run(kWholeAd);
        EXPECT_EQ(earnings, each.earnings);
        EXPECT_EQ(TakeReports().back(), each.lastReport);
    }
}

TEST_F(AdvertisingTest, WithAdsOffRewardsAreFreeAndInterstitialsUnavailable) {
    source.SetBehaviour(Behaviour::NoFill);
    test.Run(21);
    ads.ToggleAllAdsEnabled(false);
    EXPECT_TRUE(announced);
    EXPECT_TRUE(Rewarded());
    // The free reward arrives later than the request, and must survive the killing of tweens.
    tween::KillAll();
    test.Run(0.1f);
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_FALSE(Interstitial(3));
    EXPECT_EQ(reports, (Texts{"key success", "key start", "level_finished not_available"}));

    ads.ToggleAllAdsEnabled(true);
    // The source is still empty, so with ads on again the request fails as usual.
    EXPECT_FALSE(Rewarded());
}

TEST_F(AdvertisingTest, TheEmptyServiceGrantsWithoutAnAd) {
    auto& empty = test.world.Services().Single<meta::EmptyAdvertisingService>();
    // The empty service was first fetched after the fixture had started the services, hence a
    // second start.
    test.StartServices();
    // Cleared because the mediation service has set it already, and the check below is about the
    // empty one.
    announced = false;
    EXPECT_TRUE(empty.TryShowRewarded([this](bool rewarded) { answers.push_back(rewarded); }, "key"));
    test.Run(1.1f);
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_TRUE(announced);
}

}  // namespace
}  // namespace keyhole::test
