#pragma once

#include <random>
#include <set>

#include "drive/driver.h"

namespace keyhole::test {

/// Does whatever a player and the world outside can do to the game, in no sensible order. Its dice are its own, so a
/// seed gives the same run again.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : _dice(seed) {}

    /// Plays for that long, then lifts every finger and key.
    void Play(drive::Driver& game, float seconds);

    std::set<std::string_view> statesSeen;

    /// From 0 up to, but without, `count`.
    int Roll(std::size_t count) { return static_cast<int>(_dice() % count); }
    template <class Range>
    auto OneOf(const Range& choices) {
        return choices[Roll(std::size(choices))];
    }

private:
    void Act(drive::Driver& game);
    void TapControls(drive::Driver& game, int fingers);
    void MoveAFinger(drive::Driver& game);
    void PressAKey(drive::Driver& game);
    void Interrupt(drive::Driver& game);

    std::mt19937_64 _dice;
    bool _mayWin = true;
    std::set<int> _fingersDown;
};

}  // namespace keyhole::test
