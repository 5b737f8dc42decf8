#include "play/trials/random_player.h"

#include "engine/widgets/widget_system.h"

namespace keyhole::test {

namespace {

using engine::TouchPhase;

/// Clear of the test player's fingers and the driver's.
constexpr int kFirstTappingFinger = 20;
constexpr int kFirstRoamingFinger = 30;
constexpr int kRoamingFingers = 3;
/// How far beyond the screen's edge a finger may slide.
constexpr int kMargin = 20;

}  // namespace

void RandomPlayer::Play(drive::Driver& game, float seconds) {
    _mayWin = Roll(2) == 0;
    for (const float start = Time::RealNow(); Time::RealNow() - start < seconds;) {
        statesSeen.insert(drive::CurrentStateName());
        Act(game);
        // Mostly in a flurry, to land in the middle of whatever the last act began.
        game.Wait(OneOf(std::array{0.0f, 0.0f, 0.05f, 0.1f, 0.2f, 0.5f, 1.0f}));
    }
    game.SetAutoplay(false);
    engine::GetInput().ReleaseAll();
    _fingersDown.clear();
    game.Step();
}

void RandomPlayer::Act(drive::Driver& game) {
    const int roll = Roll(100);
    if (roll < 35) return TapControls(game, 1);
    if (roll < 45) return TapControls(game, 2 + Roll(2));
    if (roll < 70) return MoveAFinger(game);
    if (roll < 88) return PressAKey(game);
    if (roll < 92) return Interrupt(game);
    if (roll < 95) return game.SetAds(static_cast<engine::LocalAdSource::Behaviour>(std::max(Roll(5) - 2, 0)));
    // Random fingers win no rounds, so the test player gets its turns, and some peace.
    game.SetAutoplay(_mayWin && roll < 99);
    if (roll == 95) engine::GetInput().ReleaseAll(), game.Wait(10);
}

void RandomPlayer::TapControls(drive::Driver& game, int fingers) {
    auto controls = engine::GetWidgets().ReachableControls();
    // The developer's two buttons are always there, and would take over.
    if (Roll(10) > 0) std::erase_if(controls, [](const auto& it) { return it.name == "Cheats" || it.name == "Debug"; });
    if (controls.empty()) return game.Step();
    std::vector<Vec2> points;
    while (std::ssize(points) < fingers) points.push_back(OneOf(controls).point);
    for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) {
        int finger = kFirstTappingFinger;
        for (const Vec2& point : points) engine::GetInput().FeedTouch(phase, finger++, point);
        if (phase == TouchPhase::Up || Roll(4) > 0) game.Step();
    }
}

void RandomPlayer::MoveAFinger(drive::Driver& game) {
    const engine::Vec2i reach = engine::GetInput().ScreenSize() + 2 * kMargin;
    const Vec2 point{Roll(reach.x) - kMargin, Roll(reach.y) - kMargin};
    const int finger = kFirstRoamingFinger + Roll(kRoamingFingers);
    if (_fingersDown.insert(finger).second) return game.Touch(TouchPhase::Down, finger, point);
    const TouchPhase phase = OneOf(std::array{TouchPhase::Move, TouchPhase::Move, TouchPhase::Up, TouchPhase::Cancel});
    if (phase != TouchPhase::Move) _fingersDown.erase(finger);
    game.Touch(phase, finger, point);
}

void RandomPlayer::PressAKey(drive::Driver& game) {
    const auto key = static_cast<engine::Key>(Roll(engine::kEnumCount<engine::Key>));
    // K hands out the level's key, after which hardly a round is lost.
    if (key == engine::Key::K && !_mayWin) return game.Step();
    if (Roll(4) == 0) engine::GetInput().FeedText(OneOf(std::array{"1", "7", "0", "-", "99999999999", "é赢", " "}));
    game.Key(key, true);
    if (Roll(8) > 0) game.Key(key, false);
}

void RandomPlayer::Interrupt(drive::Driver& game) {
    if (Roll(4) == 0) {
        const std::array<engine::Vec2i, 5> sizes{{{1280, 720}, {640, 480}, {1170, 540}, {480, 800}, {320, 180}}};
        return engine::GetInput().SetScreenSize(OneOf(sizes));
    }
    engine::GetInput().ReleaseAll();
    _fingersDown.clear();
    game.SetPaused(true);
    game.SetPaused(false);
}

}  // namespace keyhole::test
