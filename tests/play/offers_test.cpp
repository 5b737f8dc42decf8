/*
 * Takes every rewarded offer through four ways an ad can go, and checks that only a watched ad
 * pays. Each test plays to the screen with the offer, lets TakeOffer arrange and answer the ad,
 * leaves the screen, then compares the wallet or saved state and the reported events. A separate
 * test swaps in an ad source that answers at once, to check that an interstitial leaves no loading
 * cover behind.
 */
#include "flow/boot/loading_screen.h"
#include "play/playing.h"

namespace keyhole::test {

// Only Paid may bring the reward. Paid and Cancelled both show an ad and are reported; the other
// two never get one on screen and leave no watch event. The names of the values also become the
// names of the tests.
enum class Outcome { Paid, Cancelled, Unavailable, FailsToDisplay };

namespace {

using Ads = engine::LocalAdSource::Behaviour;

/// Each offer meets each way in which its ad can go.
class Offers : public Playing, public testing::WithParamInterface<Outcome> {
protected:
    static bool IsPaid() { return GetParam() == Outcome::Paid; }

    /// Returns when the ad is over.
    void TakeOffer(std::string_view button) {
        // A failed ASSERT here leaves only this helper, not the test that called it, so the test
        // goes on and may report more failures.
        ASSERT_TRUE(Game().WaitFor([&] { return Game().FindControl(button).has_value(); }, 10));
        // The place is kept because Press works on a position and so needs no control to be found
        // once the ad source has changed.
        const Vec2 place = *Game().FindControl(button);
        if (GetParam() == Outcome::Unavailable) Game().SetAds(Ads::NoFill);
        if (GetParam() == Outcome::FailsToDisplay) Game().SetAds(Ads::FailDisplay);
        Press(place);
        if (IsPaid()) WatchAd();
        if (GetParam() == Outcome::Cancelled) Game().Tap("CloseAd");
        Game().Wait(0.1f);
    }

    // Sends the bare touch, down and up at one point, without looking for a control there.
    void Press(Vec2 place) {
        Game().Touch(engine::TouchPhase::Down, 0, place);
        Game().Touch(engine::TouchPhase::Up, 0, place);
    }

    /// A screen that has paid takes no press until the lobby is there; one that has not can still be left.
    void Leave() {
        if (!IsPaid()) return LeaveResult();
        // Waiting also stops at the first control that appears. If a paid screen offers one before
        // the lobby is reached, the state is not yet Menu and the check below fails.
        const auto isOver = [this] { return Look().state == "Menu" || !Look().controls.empty(); };
        Game().WaitFor(isOver, 10);
        EXPECT_EQ(Look().state, "Menu");
    }

    void ExpectReported(std::string_view placement) {
        // Stays empty for Unavailable and FailsToDisplay, which must report nothing.
        Lines expected;
        if (IsPaid()) expected = {fmt::format("{} watched", placement)};
        if (GetParam() == Outcome::Cancelled) expected = {fmt::format("{} canceled", placement)};
        EXPECT_EQ(Events("video_ads_watch", {"placement", "result"}), expected);
    }
};

TEST_P(Offers, APowerUpBeforeTheRound) {
    StartInLobby();
    Game().Tap("Hide");
    TakeOffer("Offer0");
    // With no ad to be had the offer stays open and must be skipped. After the other three
    // endings, a failed display included, the round starts by itself.
    if (GetParam() == Outcome::Unavailable) Game().Tap("Skip");
    Game().Until("Gameplay", 10);

    EXPECT_EQ(Saved("PowerUpsSaveKey").find(R"("count":2)") != std::string::npos, IsPaid());
    ExpectReported("get_booster_invisibility");
}

TEST_P(Offers, AKeyAfterBeingCaught) {
    PlayTo("GameOver", "Hide", false);
    TakeOffer("Reward");
    Leave();

    EXPECT_EQ(Look().keys, IsPaid() ? 1 : 0);
    ExpectReported("get_key");
}

TEST_P(Offers, MoreTime) {
    // A seeker who stands still finds nobody, so the time runs out.
    PlayTo("TimeIsUpGameOver", "Seek", false);
    TakeOffer("Reward");
    EXPECT_EQ(Look().state, IsPaid() ? "ContinueGameplay" : "TimeIsUpGameOver");
    if (!IsPaid()) LeaveResult();

    // The continue is saved under its key only when it was paid for; a key never written reads as
    // an empty text.
    EXPECT_EQ(Saved("Continue_1"), IsPaid() ? "1" : "");
    ExpectReported("get_additional_time");
}

TEST_P(Offers, MultipliedCoinsInPlaceOfThePlainOnes) {
    PlayTo("Victory", "Hide", true);
    // Read while the result screen is up and before the coins are paid out, so the later
    // difference is just what this round gave.
    const int before = Look().coins;
    const int earned = Earned();
    TakeOffer("Reward");
    Leave();

    const int paid = Look().coins - before;
    // The multiplier may be 2, 3 or 5. With 10 earned, a paid ad must add 20, 30 or 50, and any
    // other ending exactly 10.
    EXPECT_TRUE(IsPaid() ? paid == 2 * earned || paid == 3 * earned || paid == 5 * earned : paid == earned)
        << paid << " of " << earned;
    // The victory itself brings one key and the ad one more.
    EXPECT_EQ(Look().keys, IsPaid() ? 2 : 1);
    ExpectReported("multiply_soft_currency");
}

TEST_P(Offers, TheSkinOfTheThirdVictory) {
    // Two hunter wins are already saved, so the victory played here is the third.
    PlayTo("Victory", "Seek", true, {{"LevelsProgressionData", R"({"hunterCompletedLevels":2})"}});
    Game().WaitFor([this] { return Look().Shows("%"); }, 5);
    EXPECT_TRUE(Look().Shows("3 of 3 wins")) << "while its bar fills";
    ASSERT_TRUE(Game().WaitFor([this] { return Game().FindControl("Claim").has_value(); }, 5));
    EXPECT_TRUE(Look().Shows("New skin"));
    TakeOffer("Claim");
    LeaveResult();

    EXPECT_EQ(Events("skin_unlock", {"skin_type", "unlock_type"}),
              IsPaid() ? Lines{"hunter progression_ads"} : Lines{});
    ExpectReported("unlock_victory_skin");
}

INSTANTIATE_TEST_SUITE_P(Ad, Offers,
                         testing::Values(Outcome::Paid, Outcome::Cancelled, Outcome::Unavailable,
                                         Outcome::FailsToDisplay),
                         [](const auto& each) { return std::string(engine::EnumName(each.param)); });

/// Answers every request from inside it, as some ad networks do.
class InstantAdSource : public engine::AdSource {
public:
    void Initialize(const engine::AdSourceOptions& /*options*/) override { Initialized.Raise(); }
    void Load(engine::AdFormat format, const std::string& /*unit*/) override { Of(format).Loaded.Raise(); }
    bool IsReady(engine::AdFormat /*format*/) const override { return true; }
    // Both events fire before Show returns, so a caller that puts up its cover only after the call
    // would miss the end of the ad.
    void Show(engine::AdFormat format) override {
        Of(format).Displayed.Raise();
        Of(format).Hidden.Raise();
    }
    void Close() override {}
    std::string CountryCode() const override { return "ZZ"; }
    void ShowDebugger() override {}
};

TEST_F(Playing, AnInterstitialThatEndsAtOnceLeavesNoCoverBehind) {
    // StartInLobby would already have run the game up to the lobby. Install runs no frame, so the
    // other ad source is in place before the game starts; the tutorial must then be marked as done
    // by hand.
    Install({{"tutorial_hider", "1"}, {"TotalLevelsFinishedKey", "5"}});
    Game().GetWorld().Add<engine::AdSource, InstantAdSource>();
    AwaitLobby();
    StartRound("Seek");
    FinishRound(false);
    LeaveResult();

    EXPECT_EQ(Events("video_ads_watch", {"placement", "result"}), Lines{"level_finished watched"});
    EXPECT_FALSE(Service<flow::LoadingScreen>().GetObject().IsActive());
}

}  // namespace
}  // namespace keyhole::test
