/*
 * Gives the test player late and partial knowledge. Each Look stores a Glimpse of the present
 * frame, made by Glance, and Recall answers from one about kReaction old, comparing it with the
 * oldest one kept to tell how things move. The tasks and the door are read from the level as it is
 * now, without that delay. Look has to be called every frame, for the queue of glimpses is all it
 * has to go by, apart from the last known hunter and the door's direction.
 */
#include "characters/bots/enemy.h"
#include "drive/autoplay/knowledge.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/cameras/camera.h"
#include "engine/widgets/label.h"
#include "flow/round/players_holder.h"
#include "mechanics/repair/repair_item.h"
#include "mechanics/repair/repair_items_holder.h"
#include "ui/arrows/arrows_view.h"
#include "ui/arrows/closest_enemy_indicator.h"

namespace keyhole::drive {

using characters::Enemy;
using engine::Flat;

namespace {

/// It acts on what it saw this long ago.
constexpr float kReaction = 0.3f;
/// Over this much time it tells how things move.
constexpr float kMotionSpan = 0.25f;
/// A hunter that it has neither seen nor found by its marker for this long it no longer places.
constexpr float kMemory = 3;
/// Below this it takes a hunter to be coming for it.
constexpr float kClosing = 1.5f;
constexpr float kArrowHeight = 2.5f;
constexpr float kHiddenRoomDepth = 2.5f;

/// What one frame showed.
struct Glimpse {
    struct Bot {
        const characters::Unit* unit;
        Vec3 position;
    };

    float time = 0;
    Vec3 own{0};
    std::optional<Vec3> hunter;  ///< Seen, or guessed from its marker.
    std::vector<Bot> bots;       ///< Victims in sight.
    std::optional<Vec3> keyCarrier;
};

bool IsInSight(const engine::Camera& camera, Vec3 point) {
    const Vec3 onScreen = camera.WorldToViewportPoint(point);
    // A point behind the camera can still project to between 0 and 1, so depth is tested as well.
    if (onScreen.z <= 0 || onScreen.x < 0 || onScreen.x > 1 || onScreen.y < 0 || onScreen.y > 1) return false;
    using engine::LayerMask;
    // Only these two layers hide anything; whatever stands on another layer is seen through.
    const LayerMask walls = LayerMask::Named("Default") | LayerMask::Named("InnerWall");
    const Vec3 eye = camera.GetTransform().Position();
    return !engine::Physics::Raycast({eye, point - eye}, glm::distance(eye, point), walls,
                                     engine::TriggerInteraction::Ignore);
}

bool Sees(const engine::Camera& camera, const characters::Unit& unit) {
    // One visible height is enough, so a unit whose lower point is covered still counts as seen by
    // the upper one.
    return unit.GetObject().IsActive() && std::ranges::any_of(std::array{1.0f, 1.6f}, [&](float height) {
               return IsInSight(camera, unit.Position() + engine::kUp * height);
           });
}

/// Where an arrow says its target is: over it while it is in view, else only roughly which way, by the arrow's place on
/// the edge. The distance comes from its text.
std::optional<Vec3> WhereArrowPoints(const ui::ClosestTargetIndicatorView& arrow, const engine::Label& distanceText,
                                     const engine::Camera& camera, Vec3 own) {
    if (!arrow.GetObject().IsActive()) return {};
    float shown = 0;
    // Reads the number at the start of the text and ignores what follows; text without one gives
    // no place.
    if (std::sscanf(distanceText.text.c_str(), "%f", &shown) != 1) return {};
    const float distance = shown / 2.5f + 1.5f;
    // The distance is taken as a slant with kArrowHeight as its upright side. A shown 10 gives 10
    // / 2.5 + 1.5 = 5.5, and the root of 30.25 - 6.25 is about 4.9 along the floor. A shown 0
    // gives 1.5, less than the height, and the max turns that into 0 instead of the root of a
    // negative number.
    const float across = std::sqrt(std::max(distance * distance - kArrowHeight * kArrowHeight, 0.0f));
    const Vec2 screen = Vec2(arrow.GetTransform().Position());
    Vec3 direction;
    if (arrow.inViewTargetArrow->IsActiveSelf()) {
        direction = Flat(camera.ViewportPointToRay(screen / engine::ScreenSize()).direction);
    } else {
        // Straight down means behind; the side of the screen means somewhere from 20 to 90 degrees round.
        const Vec2 fromMiddle = screen - engine::ScreenSize() / 2.0f;
        const float fromDown = engine::Angle(Vec3(fromMiddle, 0), -engine::kUp);
        // An arrow straight down gives 180 degrees, one at 45 degrees from down gives 117.5, and
        // one level with the middle gives 55. Higher up it stays at 55, the middle of the range
        // from 20 to 90 that the arrow cannot tell apart. The left half of the screen turns the
        // other way.
        const float round = std::max(180 - fromDown * 125 / 90, 55.0f);
        const float yaw = engine::Yaw(camera.GetTransform().Forward()) + (fromMiddle.x < 0 ? -round : round);
        direction = engine::AngleAxis(yaw, engine::kUp) * engine::kForward;
    }
    const Vec3 guess = Flat(own) + engine::Normalized(direction) * across;
    // Moves the guess onto walkable floor within 3 units, or keeps it as it is when there is none.
    return engine::NavMesh::SamplePosition(guess, 3).value_or(guess);
}

class SeeingEyes : public Eyes {
public:
    Knowledge Look(const characters::Player& player, const flow::GameplayLevelInfo& level) override {
        const auto* camera = engine::Camera::Main();
        if (camera) _glimpses.push_back(Glance(player, level, *camera));
        Knowledge known = Recall(player);
        if (player.role == characters::UnitRole::Victim) {
            for (const mechanics::RepairItem* task : level.repairItemsHolder->ItemsToRepair) {
                if (task && !task->IsUsed) known.tasks.push_back(task);
            }
            if (player.HasKey && player.indicator->arrowsView->doorArrow->GetObject().IsActive()) {
                known.door = DoorOf(level, player);
            }
        }
        return known;
    }

private:
    Glimpse Glance(const characters::Player& player, const flow::GameplayLevelInfo& level,
                   const engine::Camera& camera) const {
        Glimpse glimpse{Time::Now(), player.Position()};
        const ui::ArrowsView& arrows = *player.indicator->arrowsView;
        const flow::PlayersHolder& units = *level.playersHolder;
        for (const Enemy* bot : units.Enemies) {
            if (!bot || !bot->isAlive || !Sees(camera, *bot)) continue;
            if (bot == units.Hunter.Get()) {
                glimpse.hunter = bot->Position();
            } else {
                glimpse.bots.push_back({bot, bot->Position()});
            }
        }
        if (player.role == characters::UnitRole::Hunter) {
            glimpse.keyCarrier =
                WhereArrowPoints(*arrows.doorArrow, *arrows.doorArrow->distanceText, camera, glimpse.own);
        } else if (!glimpse.hunter) {
            // Reached only when the hunter itself is not in sight, so a seen position is never
            // replaced by a guess. The cast throws if the arrow is of another type.
            const auto& marker = dynamic_cast<const ui::ClosestHunterTargetIndicatorView&>(*arrows.hunterArrow);
            if (!marker.distances.empty())
                glimpse.hunter = WhereArrowPoints(marker, *marker.distances.front(), camera, glimpse.own);
        }
        return glimpse;
    }

    /// What it saw a moment ago, and how things were moving then.
    Knowledge Recall(const characters::Player& player) {
        // With the time at 10, it acts on the newest glimpse from 9.7 or before, and the loop
        // leaves at the front the newest from 9.45 or before. That keeps the two about kMotionSpan
        // apart and the queue short.
        const float then = Time::Now() - kReaction;
        while (_glimpses.size() > 2 && _glimpses[1].time <= then - kMotionSpan) _glimpses.pop_front();
        auto seen = std::ranges::find_if(_glimpses.rbegin(), _glimpses.rend(),
                                         [then](const Glimpse& glimpse) { return glimpse.time <= then; });
        // In the first moments no glimpse is old enough, so the oldest one serves.
        if (seen == _glimpses.rend()) seen = std::prev(_glimpses.rend());
        const Glimpse& before = _glimpses.front();
        // Both may be the same glimpse; the lower bound then keeps the divisions below from
        // dividing by zero.
        const float span = std::max(seen->time - before.time, 1e-3f);

        Knowledge known;
        for (const Glimpse::Bot& bot : seen->bots) {
            // Asked of the unit as it is now, so a bot caught since the glimpse is not reported as
            // prey.
            if (!bot.unit->isAlive) continue;
            const auto earlier = std::ranges::find(before.bots, bot.unit, &Glimpse::Bot::unit);
            const Vec3 velocity = earlier == before.bots.end() ? Vec3(0) : (bot.position - earlier->position) / span;
            known.prey.push_back({bot.unit, bot.position, Flat(velocity)});
        }
        if (seen->keyCarrier) known.prey.push_back({nullptr, *seen->keyCarrier, Vec3(0)});

        if (seen->hunter) {
            // This also resets the velocity and closing speed to zero, which they stay unless the
            // earlier glimpse had the hunter too.
            _hunter = {*seen->hunter};
            _hunterSeenAt = seen->time;
            if (before.hunter && seen != std::prev(_glimpses.rend())) {
                _hunter.velocity = Flat(*seen->hunter - *before.hunter) / span;
                const float closing =
                    (glm::distance(before.own, *before.hunter) - glm::distance(seen->own, *seen->hunter)) / span;
                // The player's own movement counts as well. From 8 to 7.5 units in 0.25 seconds is
                // 2 per second and is kept; from 8 to 7.7 is 1.2 and becomes 0.
                _hunter.closingSpeed = closing > kClosing ? closing : 0;
            }
        }
        // The time noted is that of the glimpse, already kReaction behind, hence the sum. Until it
        // runs out the hunter is reported where it was last placed.
        if (Time::Now() - _hunterSeenAt <= kMemory + kReaction && player.role == characters::UnitRole::Victim) {
            known.hunter = _hunter;
        }
        return known;
    }

    Knowledge::Door DoorOf(const flow::GameplayLevelInfo& level, const characters::Player& player) {
        const engine::Transform& door = level.door->GetTransform();
        // The player first sees the door from outside, so the room lies beyond it.
        if (!_inward) {
            _inward =
                glm::dot(door.Position() - player.Position(), door.Forward()) > 0 ? door.Forward() : -door.Forward();
        }
        return {door.Position(), *_inward, Flat(door.Position() + *_inward * kHiddenRoomDepth)};
    }

    std::deque<Glimpse> _glimpses;
    Knowledge::Hunter _hunter;
    // Far enough back that a hunter not yet noticed is not reported at time 0.
    float _hunterSeenAt = -kMemory * 2;
    // Set once and kept: worked out again from inside the room, the sign would turn and point back
    // out. One object therefore serves one door.
    std::optional<Vec3> _inward;
};

}  // namespace

std::unique_ptr<Eyes> MakeSeeingEyes() {
    return std::make_unique<SeeingEyes>();
}

}  // namespace keyhole::drive
