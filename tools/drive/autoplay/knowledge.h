#pragma once

#include "characters/player/player.h"
#include "flow/levels/gameplay_level_info.h"

namespace keyhole::mechanics {
class RepairItem;
}

namespace keyhole::drive {

/// What the test player goes by in one frame. Its own place it always knows; the rest comes from its eyes.
struct Knowledge {
    struct Hunter {
        Vec3 position{0};
        Vec3 velocity{0};
        float closingSpeed = 0;  ///< Above zero while it runs at the player.
    };
    struct Prey {
        const characters::Unit* unit = nullptr;  ///< None when only an arrow tells where it is.
        Vec3 position{0};
        Vec3 velocity{0};
    };
    struct Door {
        Vec3 position{0};
        Vec3 inward{0};  ///< The unit vector through the door, into the hidden room.
        Vec3 middle{0};  ///< Of the hidden room.
    };

    std::optional<Hunter> hunter;                     ///< None while it is no danger, or nowhere to be seen or guessed.
    std::vector<const mechanics::RepairItem*> tasks;  ///< Those still to do.
    std::optional<Door> door;                         ///< Once the key is in hand.
    std::vector<Prey> prey;                           ///< For a seeker: the victims that it knows of.
};

/// Where the test player learns of the others.
class Eyes {
public:
    virtual ~Eyes() = default;
    virtual Knowledge Look(const characters::Player& player, const flow::GameplayLevelInfo& level) = 0;
};

/// Knows where everyone is.
std::unique_ptr<Eyes> MakeAllKnowingEyes();
/// Knows what the screen shows, as it was a moment ago: the task list and the arrows, and a bot only while it is in
/// view and no wall hides it.
std::unique_ptr<Eyes> MakeSeeingEyes();

}  // namespace keyhole::drive
