/*
 * Helpers that the trials share: the choice between short and long form, a way back to the lobby
 * from any screen, and a rich save to start from. ReturnToLobby looks at the game twice a second
 * and taps the first way out that it finds.
 */
#include "play/trials/trial.h"

#include "core/saving/data_saver.h"

namespace keyhole::test {

namespace {

constexpr float kPatienceSeconds = 240;

/// What leads toward the lobby, the most pressing first.
constexpr std::array kWaysOut{
    "CloseCheats", "CloseDebug", "ChapterUnlocked", "Backdrop",        "Close",        "Back", "Skip",
    "NoThanks",    "Menu",       "Continue",        "PreviousChapter", "UnlockChapter"};

}  // namespace

// An unset variable or any other value means the short form.
int ShortOrLong(int shortForm, int longForm) {
    const char* form = std::getenv("KEYHOLE_TRIALS");
    return form && std::string_view(form) == "long" ? longForm : shortForm;
}

void ReturnToLobby(drive::Driver& game) {
    game.SetAutoplay(true);
    for (const float start = Time::RealNow(); Time::RealNow() - start < kPatienceSeconds; game.Wait(0.5f)) {
        const drive::GameLook look = game.Look();
        // The menu's state alone is not enough: the round button must be there and time must run
        // at its normal speed. Autoplay is switched off only on this path.
        if (look.state == "Menu" && look.HasControl("Hide") && Time::Scale() == 1) return game.SetAutoplay(false);
        const auto way = std::ranges::find_if(kWaysOut, [&look](const char* name) { return look.HasControl(name); });
        // With no way out on the screen, autoplay simply goes on for another half second.
        if (way != kWaysOut.end()) game.Tap(*way);
    }
    throw drive::DriveError("no way to the lobby from " + engine::ToJson(engine::WriteValue(game.Look())));
}

SavedState Riches() {
    Lines powerUps;
    for (int type = 0; type < 6; ++type) powerUps.push_back(fmt::format(R"({{"type":{},"count":99}})", type));
    return {{"PlayerData", core::DataSaver::Encrypt(R"({"moneyCount":20000,"keysCount":40})")},
            {"PowerUpsSaveKey", fmt::format(R"({{"saveData":[{}]}})", fmt::join(powerUps, ","))}};
}

}  // namespace keyhole::test
