#include "engine/widgets/rect.h"
#include "play/playing.h"

namespace keyhole::test {
namespace {

using drive::Box;

constexpr int kChapters = 6;
constexpr std::string_view kResults = "Victory|GameOver|TimeIsUpGameOver";

engine::Rect Area(const Box& box) {
    const Vec2 min(box.rect[0], box.rect[1]);
    return {min, min + Vec2(box.rect[2], box.rect[3])};
}

float Size(const engine::Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

std::string Named(const Box& box) {
    return box.text ? fmt::format("{} \"{}\"", box.name, *box.text) : box.name;
}

/// Pairs of boxes, neither within the other, that overlap by more than a tenth of the smaller one. What covers most of
/// the screen, such as the look area, is not counted.
Lines Overlaps(std::vector<Box> boxes, Vec2 screen) {
    // A text that a copy of it covers exactly is seen only as that copy.
    for (std::size_t i = boxes.size(); i-- > 0;) {
        const auto copies = [&](const Box& box) {
            return box.text && box.text == boxes[i].text && box.rect == boxes[i].rect;
        };
        if (boxes[i].text && std::any_of(boxes.begin() + static_cast<std::ptrdiff_t>(i) + 1, boxes.end(), copies))
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Each box's holders, nearest first: a holder comes before what it holds, and is the latest of its name.
    std::vector<std::vector<std::size_t>> holders(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i; j-- > 0;) {
            if (boxes[j].name != boxes[i].within) continue;
            holders[i] = holders[j];
            holders[i].insert(holders[i].begin(), j);
            break;
        }
    }
    const auto holds = [&](std::size_t outer, std::size_t inner) { return std::ranges::count(holders[inner], outer); };

    Lines overlaps;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const engine::Rect a = Area(boxes[i]);
            const engine::Rect b = Area(boxes[j]);
            if (Size(a) > screen.x * screen.y / 2 || Size(b) > screen.x * screen.y / 2) continue;
            if (holds(i, j) || holds(j, i)) continue;
            if (Size(a.Intersection(b)) > 0.1f * std::min(Size(a), Size(b)))
                overlaps.push_back(fmt::format("{} over {}", Named(boxes[j]), Named(boxes[i])));
        }
    }
    return overlaps;
}

/// The saved progress of a game that has every chapter open and stands at one of them.
SavedState AtChapter(int chapter) {
    std::vector<std::string> chapters;
    for (int index = 0; index < kChapters; ++index) chapters.emplace_back(R"({"levelSaveData":[{"state":1}]})");
    return {{"tutorial_hider", "1"},
            {"UnlockedChapters",
             fmt::format(R"({{"currentChapterIndex":{},"Chapters":[{}]}})", chapter, fmt::join(chapters, ","))}};
}

/// Plays the game through at one screen shape, and looks at sampled moments for anything that covers something else.
class Crowding : public Playing, public testing::WithParamInterface<engine::Vec2i> {
protected:
    void SetUp() override { options.size = GetParam(); }

    /// Keeps each overlap with the first moment that showed it.
    void Check(std::string_view moment) {
        const drive::GameLook look = Look();
        for (std::string& overlap : Overlaps(look.boxes, Vec2(GetParam())))
            _found.emplace(std::move(overlap), fmt::format("{}, {}", moment, look.state));
    }
    /// Checks every so often until the game is in one of the states.
    void CheckUntil(std::string_view moment, std::string_view states, float seconds, float every) {
        for (float waited = 0; waited < seconds; waited += every) {
            Check(moment);
            if (fmt::format("|{}|", states).find(fmt::format("|{}|", Look().state)) != std::string::npos) return;
            Game().Wait(every);
        }
        Game().Until(states, 0);
    }
    void CheckFor(std::string_view moment, float seconds, float every) {
        for (float waited = 0; waited < seconds; waited += every) {
            Check(moment);
            Game().Wait(every);
        }
    }

    /// From the lobby through the countdown and some play to the result screen and back.
    void PlayRound(std::string_view moment, std::string_view side, bool autoplay) {
        Game().Tap(side);
        Game().Tap("Skip");
        Game().Until("StartHideGameplay|StartSeekGameplay", 5);
        CheckUntil(moment, "Gameplay", 10, 0.5f);
        Game().SetAutoplay(autoplay);
        CheckUntil(moment, kResults, kRoundSeconds, 2);
        Game().SetAutoplay(false);
        CheckFor(moment, 4, 1);
        Game().WaitFor([this] { return Game().FindControl("Menu") || Game().FindControl("NoThanks"); }, 10);
        if (Game().FindControl("NoThanks")) {
            CheckFor(moment, 3, 1);
            Game().Tap("NoThanks");
        }
        Game().Tap("Menu");
        AwaitLobby();
    }

    std::map<std::string, std::string> _found;
};

TEST_P(Crowding, NothingCoversAnythingElse) {
    Install();
    Game().Until("Tutorial", 10);
    Game().SetAutoplay(true);
    CheckUntil("tutorial", "TutorialVictory", 90, 1);
    Game().SetAutoplay(false);
    CheckFor("tutorial", 4, 1);
    Game().Tap("Continue");
    AwaitLobby();
    Check("lobby");

    // The lobby's own tutorial, when the first chapter is done and five keys open the next one.
    Install({{"tutorial_hider", "1"},
             {"UnlockedChapters", R"({"Chapters":[{"levelSaveData":[{"state":2},{"state":2},{"state":2},{"state":2},)"
                                  R"({"state":2}]}]})"},
             Wallet(0, 5)});
    AwaitLobby();
    Check("new chapter");
    Game().Tap("NextChapter");
    CheckFor("new chapter", 1, 0.5f);

    for (int chapter = 0; chapter < kChapters; ++chapter) {
        Install(AtChapter(chapter));
        AwaitLobby();
        const std::string moment = fmt::format("chapter {}", chapter + 1);
        Check(moment);
        PlayRound(moment, "Hide", true);
        PlayRound(moment, "Seek", true);
    }
    // Standing still loses on both sides.
    PlayRound("standing", "Hide", false);
    PlayRound("standing", "Seek", false);

    for (const auto& [overlap, moment] : _found) ADD_FAILURE() << overlap << " (" << moment << ")";
}

INSTANTIATE_TEST_SUITE_P(Shapes, Crowding,
                         // 16:9, 19.5:9, 4:3 and 21:9.
                         testing::Values(engine::Vec2i{1280, 720}, engine::Vec2i{2340, 1080}, engine::Vec2i{1024, 768},
                                         engine::Vec2i{2520, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace keyhole::test
