#pragma once

#include "flow/round/players_holder.h"

namespace keyhole::drive {

/// How the characters have carried themselves over a round. Durations are seconds, summed over the bots.
struct Conduct {
    void Add(const Conduct& other);

    bool someoneLeftTheLevel = false;
    float longestStall = 0;   ///< Of a bot that meant to move and stayed on one spot.
    float closestPass = 100;  ///< Between the centres of two living bots.
    float moving = 0;
    float sliding = 0;  ///< Moving otherwise than the way it faces.
    float runningOnTheSpot = 0;
    float twitching = 0;  ///< Turning back against the turn of the frame before.
};

/// Call Watch after every frame of a round.
class ConductWatcher {
public:
    void Watch(const flow::PlayersHolder& units);
    const Conduct& Result() const { return _conduct; }

private:
    struct Track {
        Vec3 position;
        Vec3 spot;
        float yaw = 0;
        float turn = 0;
        float stall = 0;
    };

    void WatchBot(const characters::Enemy& bot, Track& track);

    std::vector<Track> _tracks;
    Conduct _conduct;
};

}  // namespace keyhole::drive
