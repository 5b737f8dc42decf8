/*
 * Carries out the steps that the play tests share: starting a game on a given saved state,
 * reaching the lobby, playing a round and reading what the game stored. Everything goes through
 * one driver, which Restart replaces while the data folder stays, so saved values outlive it.
 * Install must come before the rest, as it makes both the folder and the first driver.
 */
#include "play/playing.h"

#include "core/saving/data_saver.h"
#include "engine/platform/preferences.h"
#include "support/text_lines.h"

namespace keyhole::test {

namespace {

constexpr int kTries = 12;

}  // namespace

void Playing::Install(const SavedState& saved) {
    // The old game must go first: emplace destroys the earlier folder, which a living driver would
    // still be using.
    _driver.reset();
    options.data = _folder.emplace().Path();
    Restart();
    // The game reads nothing before its first frame.
    auto& store = Game().GetWorld().Use<engine::Preferences>();
    for (const auto& [key, value] : saved) store.Set(key, value);
    store.Flush();
}

void Playing::StartInLobby(SavedState saved) {
    // This overrides any value the caller gave for the key; the map is a copy, so the caller's own
    // stays as it was.
    saved["tutorial_hider"] = "1";
    Install(saved);
    AwaitLobby();
}

void Playing::Restart() {
    // Without this, the new driver would be built while the old one still had the same folder
    // open, since assignment destroys the old one last.
    _driver.reset();
    _driver = std::make_unique<drive::Driver>(options);
}

void Playing::AwaitLobby() {
    Game().Until("Menu", 15);
    Game().WaitFor([this] { return !Look().controls.empty(); }, 10);
    if (Game().FindControl("Backdrop")) Game().Tap("Backdrop");
}

void Playing::StartRound(std::string_view side) {
    Game().Tap(side);
    Game().Tap("Skip");
    Game().Until("Gameplay", 10);
}

std::string Playing::FinishRound(bool autoplay) {
    Game().SetAutoplay(autoplay);
    Game().Until("Victory|GameOver|TimeIsUpGameOver", kRoundSeconds);
    Game().SetAutoplay(false);
    return Look().state;
}

void Playing::PlayTo(std::string_view state, std::string_view side, bool autoplay, const SavedState& saved) {
    // The seed sits in the options that Restart hands to each new driver, so every try is a fresh
    // game. After a hit the seed stays, and a later Restart uses it again.
    for (options.seed = 1; options.seed <= kTries; ++options.seed) {
        StartInLobby(saved);
        StartRound(side);
        if (FinishRound(autoplay) == state) return;
    }
    throw drive::DriveError(fmt::format("none of {} rounds of {} ended in {}", kTries, side, state));
}

void Playing::LeaveResult() {
    Game().WaitFor([this] { return Game().FindControl("Menu") || Game().FindControl("NoThanks"); }, 10);
    // A screen with an offer shows NoThanks first, and its Menu button is tapped only after that.
    if (Game().FindControl("NoThanks")) Game().Tap("NoThanks");
    Game().Tap("Menu");
    AwaitLobby();
}

int Playing::Earned() const {
    Game().WaitFor([this] { return Game().FindControl("Menu").has_value(); }, 10);
    for (const std::string& text : Look().texts) {
        // The text "+ 25" gives 25: the two leading characters are cut off before the number is
        // read.
        if (text.starts_with("+ ")) return std::stoi(text.substr(2));
    }
    throw drive::DriveError("no result screen counts coins");
}

void Playing::WatchAd() {
    const auto isRunning = [this] { return Game().FindControl("CloseAd").has_value(); };
    // The ad has 2 seconds to show its close button and then 6 to lose it again, which is how its
    // end is noticed.
    if (!Game().WaitFor(isRunning, 2)) throw drive::DriveError("no ad came");
    if (!Game().WaitFor([&] { return !isRunning(); }, 6)) throw drive::DriveError("the ad does not end");
}

std::string Playing::Saved(std::string_view key) const {
    return Game().GetWorld().Use<engine::Preferences>().Get(key);
}

Lines Playing::Events(std::string_view name, std::initializer_list<std::string_view> parameters) const {
    Lines events;
    for (const std::string& line : ReadLines(options.data / "analytics/events.jsonl")) {
        const engine::Node event = engine::ParseJson(line);
        if (event.Find("name")->text != name) continue;
        Lines values;
        for (const std::string_view parameter : parameters) {
            const engine::Node* value = event.Find("parameters")->Find(parameter);
            // A parameter that is missing becomes "?", while one that is empty stays empty and
            // leaves two spaces in a row.
            values.push_back(value ? value->text : "?");
        }
        events.push_back(fmt::format("{}", fmt::join(values, " ")));
    }
    return events;
}

SavedState::value_type Playing::Wallet(int coins, int keys) {
    // Doubled braces are how fmt writes a single one, so Wallet(5, 1) encrypts
    // {"moneyCount":5,"keysCount":1}.
    return {"PlayerData", core::DataSaver::Encrypt(fmt::format(R"({{"moneyCount":{},"keysCount":{}}})", coins, keys))};
}

}  // namespace keyhole::test
