/*
 * Samples the units frame by frame and gathers signs of poor movement, such as leaving the mesh,
 * stalling, sliding or twitching. ConductWatcher keeps a track of what it last saw of each bot and
 * compares the next frame with it, while Add merges one set of totals into another. Watch belongs
 * in each frame once, because it counts the frame's whole time whenever it runs.
 */
#include "drive/autoplay/conduct.h"

#include "characters/bots/enemy_parts.h"
#include "characters/player/player.h"

namespace keyhole::drive {

namespace {

/// The mesh keeps clear of walls, and has a gap at the door.
constexpr float kOffMesh = 1.5f;
constexpr float kSpot = 0.75f;
constexpr float kStandingSpeed = 0.5f;
constexpr float kSlidingAngle = 60;
constexpr float kTwitchSpeed = 60;

// An inactive unit is not outside, wherever it stands.
bool IsOutside(const characters::Unit& unit) {
    return unit.GetObject().IsActive() && !engine::NavMesh::SamplePosition(unit.Position(), kOffMesh);
}

}  // namespace

// Times add up, while the longest stall and the closest pass keep the worse of the two values.
void Conduct::Add(const Conduct& other) {
    someoneLeftTheLevel |= other.someoneLeftTheLevel;
    longestStall = std::max(longestStall, other.longestStall);
    closestPass = std::min(closestPass, other.closestPass);
    moving += other.moving;
    sliding += other.sliding;
    runningOnTheSpot += other.runningOnTheSpot;
    twitching += other.twitching;
}

void ConductWatcher::Watch(const flow::PlayersHolder& units) {
    _conduct.someoneLeftTheLevel |= IsOutside(*units.Player);
    for (std::size_t i = 0; i < units.Enemies.size(); ++i) {
        const characters::Enemy& bot = *units.Enemies[i];
        // Tracks are matched to bots by index. A dead bot gets its track too, before it is
        // skipped, or the tracks of those after it would shift.
        if (i == _tracks.size()) _tracks.push_back({bot.Position(), bot.Position()});
        if (!bot.isAlive) continue;
        WatchBot(bot, _tracks[i]);
        for (std::size_t j = 0; j < i; ++j) {
            if (units.Enemies[j]->isAlive)
                _conduct.closestPass =
                    std::min(_conduct.closestPass, glm::distance(bot.Position(), units.Enemies[j]->Position()));
        }
    }
}

void ConductWatcher::WatchBot(const characters::Enemy& bot, Track& track) {
    const float seconds = Time::Delta();
    // The speeds below are divided by this time, so a frame in which none passes is left out.
    if (seconds <= 0) return;
    _conduct.someoneLeftTheLevel |= IsOutside(bot);

    const Vec3 forward = bot.GetTransform().Forward();
    // Taken from the change of place and not from the agent, so it tells how the bot really moved.
    const Vec3 velocity = (bot.Position() - std::exchange(track.position, bot.Position())) / seconds;
    if (glm::length(velocity) >= kStandingSpeed) {
        _conduct.moving += seconds;
        if (engine::Angle(velocity, forward) > kSlidingAngle) _conduct.sliding += seconds;
    } else if (bot.Animator->IsRunning && !bot.IsFrozen) {
        _conduct.runningOnTheSpot += seconds;
    }

    const float turn =
        engine::DeltaAngle(std::exchange(track.yaw, engine::Yaw(forward)), engine::Yaw(forward)) / seconds;
    // The product is negative only when the turn reversed between two frames. A rate of 90
    // followed by -90 gives -8100, which is below -3600 and counts; 90 followed by -30 gives -2700
    // and does not.
    if (turn * std::exchange(track.turn, turn) < -kTwitchSpeed * kTwitchSpeed) _conduct.twitching += seconds;

    track.stall += seconds;
    // The spot stays put until the bot is more than 0.75 away from it, so pacing to and fro within
    // that range still adds to the stall.
    if (!bot.Movement->IsActive() || glm::distance(bot.Position(), track.spot) > kSpot) {
        track.spot = bot.Position();
        track.stall = 0;
    }
    _conduct.longestStall = std::max(_conduct.longestStall, track.stall);
}

}  // namespace keyhole::drive
