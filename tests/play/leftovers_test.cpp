/*
 * Plays rounds on both sides in one game and checks that nothing of them stays behind. Traces
 * takes a sorted list of what is shown or heard; the start of a round is compared with the first
 * round of the same side, and the lobby afterwards with the lobby before any round. Listeners,
 * tweens and objects are counted as well, to find leftovers that cannot be seen.
 */
#include "characters/player/player_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "play/playing.h"

namespace keyhole::test {
namespace {

class Leftovers : public Playing {
protected:
    /// The pool of sound sources grows, an arrow's look follows the spawn point, and the lobby shows the progress.
    static bool Varies(std::string_view path) {
        return std::ranges::any_of(std::array{"Audio/", "/InView", "/AtEdge", "/Lobby/"},
                                   [path](const char* part) { return path.find(part) != path.npos; });
    }

    /// Those that wait in a pool aside.
    int CountObjects() const {
        const engine::Object& main = Game().GetWorld().GetScenes().Find("Main")->Root();
        const auto count = [&main](const char* name) {
            return main.Find(name)->GetComponentsInChildren<engine::Transform>(true).size();
        };
        // Pooled objects and sound sources are kept for reuse, so their growing number would look
        // like a leak in the total.
        return Look().objects - static_cast<int>(count("Pool") + count("Audio"));
    }

    /// Everything of the lasting scenes that is shown or heard, and the player's condition.
    Lines Traces() const {
        Lines traces;
        engine::Scenes& scenes = Game().GetWorld().GetScenes();
        for (const engine::Scene* scene : {scenes.Find("Main"), &scenes.Permanent()}) {
            for (const auto* source : scene->Root().GetComponentsInChildren<engine::AudioSource>()) {
                // Only looping sounds count, since a sound that plays once ends by itself.
                if (source->loop && source->IsPlaying()) traces.push_back("heard " + source->GetObject().Path());
            }
            for (const auto* shown : scene->Root().GetComponentsInChildren<engine::Transform>()) {
                const std::string path = shown->GetObject().Path();
                if (!Varies(path)) traces.push_back(path);
            }
        }
        const auto* player = Game().GetWorld().Services().Find<characters::Player>();
        // The lobby's list lacks the player's condition, so it can only be compared with another
        // list from the lobby.
        if (Look().state != "Menu") {
            traces.push_back(fmt::format("speed {} invisible {} key {} layer {}", player->Movement->moveSpeed,
                                         player->isInvisible, player->HasKey, player->GetObject().layer));
        }
        // ExpectSame relies on this order, because set_difference needs sorted ranges.
        std::ranges::sort(traces);
        return traces;
    }

    static void ExpectSame(const Lines& before, const Lines& after) {
        Lines gone, added;
        // Taking the difference both ways makes a failure name just what vanished and what was
        // added. Repeated paths are counted, so one of two equal entries going missing is noticed.
        std::ranges::set_difference(before, after, std::back_inserter(gone));
        std::ranges::set_difference(after, before, std::back_inserter(added));
        EXPECT_EQ(gone, Lines{});
        EXPECT_EQ(added, Lines{});
    }

    /// Gives the traces of its beginning. Power-ups are kept running, so that the end cuts them short.
    Lines PlayRound(std::string_view side, bool autoplay) {
        Game().Tap(side);
        Game().Tap("Skip");
        Game().Until("StartHideGameplay|StartSeekGameplay", 5);
        // Taken before autoplay and power-ups begin, so a difference here can only stem from
        // earlier rounds.
        const Lines traces = Traces();
        Game().Until("Gameplay", 10);
        Game().SetAutoplay(autoplay);
        // The presses go round PowerUp0, PowerUp1 and PowerUp2, one every two seconds, and a
        // button that cannot be found is passed over.
        for (int press = 0; Look().state == "Gameplay"; ++press) {
            const std::string button = fmt::format("PowerUp{}", press % 3);
            if (Game().FindControl(button)) Game().Tap(button);
            Game().Wait(2);
        }
        Game().SetAutoplay(false);
        LeaveResult();
        // The lobby gets time to settle before the caller takes its traces.
        Game().Wait(6);
        return traces;
    }
};

TEST_F(Leftovers, NothingOfOneRoundShowsInTheNext) {
    std::string powerUps;
    for (int type = 0; type < 6; ++type)
        powerUps += fmt::format(R"({}{{"type":{},"count":99}})", type ? "," : "", type);
    StartInLobby({{"PowerUpsSaveKey", R"({"saveData":[)" + powerUps + "]}"}, {"TotalLevelsFinishedKey", "-99"}});
    const Lines lobby = Traces();

    std::map<std::string, Lines> beginnings;
    Lines counts;
    // Rounds with and without autoplay alternate, so that a pass of one kind also follows one of
    // the other.
    for (const bool autoplay : {true, false, true}) {
        for (const char* side : {"Hide", "Seek"}) {
            SCOPED_TRACE(fmt::format("{}, autoplay {}", side, autoplay));
            const Lines beginning = PlayRound(side, autoplay);
            // emplace keeps the first list of a side and returns it from then on: the first round
            // is compared with itself, later ones with the first.
            ExpectSame(beginnings.emplace(side, beginning).first->second, beginning);
            ExpectSame(lobby, Traces());
        }
        // Counted after a whole pass over both sides, so what is created once on first use is
        // already part of the first count.
        counts.push_back(fmt::format("{} listeners, {} tweens, {} objects", engine::CountListeners(), tween::Count(),
                                     CountObjects()));
    }
    EXPECT_EQ(counts, Lines(counts.size(), counts.front()));
}

}  // namespace
}  // namespace keyhole::test
