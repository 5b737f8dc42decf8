#include "drive/autoplay/tactics.h"

#include "characters/bots/enemy_parts.h"
#include "characters/bots/states/pursuit_states.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "flow/round/finish_trigger.h"
#include "flow/round/players_holder.h"
#include "mechanics/repair/repair_item.h"
#include "mechanics/repair/repair_items_holder.h"

namespace keyhole::drive {

using characters::Enemy;
using engine::Flat, engine::NavMesh, engine::NavPath, engine::Normalized;

namespace {

/// It makes up its mind no faster than a person does.
constexpr float kChoiceInterval = 0.45f;
/// After a catch or a task it takes this long to get its bearings.
constexpr float kBreather = 0.9f;
/// Costs are in units of way. What it is doing already seems this much cheaper.
constexpr float kStubbornness = 3;
constexpr float kNear = 0.35f;
constexpr float kWorkingDistance = 0.45f;
constexpr float kAimingDistance = 2;
constexpr float kDoorstep = 1.2f;

constexpr float kOwnSpeed = 5.2f;
constexpr float kSafeDistance = 3;
constexpr float kCostOfRisk = 160;
constexpr float kCostOfFleeing = 70;
constexpr float kWorkSeconds = 3.2f;
/// It minds a hunter that it cannot see only within earshot.
constexpr float kEarshot = 5;
/// How far ahead it minds the hunter, and how much farther away the hunter seems behind a wall.
constexpr float kForesightSeconds = 2.5f;
constexpr float kWallBonus = 2.5f;
constexpr int kRefuges = 14;
constexpr float kRefugeDistance = 9;

/// It runs to where its prey was this long ago.
constexpr float kReactionSeconds = 0.2f;
constexpr float kStuckSeconds = 0.6f;
constexpr float kProgress = 0.25f;

bool IsWallBetween(Vec3 first, Vec3 second) {
    using engine::LayerMask;
    const LayerMask walls = LayerMask::Named("Default") | LayerMask::Named("InnerWall");
    return engine::Physics::Raycast({first + engine::kUp * 0.5f, second - first}, glm::distance(first, second), walls,
                                    engine::TriggerInteraction::Ignore)
        .has_value();
}

/// The hunter bot, as a danger to the player.
class Threat {
public:
    explicit Threat(const flow::PlayersHolder& units) : _hunter(dynamic_cast<const Enemy*>(units.Hunter.Get())) {
        if (!_hunter || !_hunter->GetObject().IsActive() || _hunter->IsFrozen || units.Player->isInvisible) {
            _hunter = nullptr;
            return;
        }
        const auto* pursuit =
            dynamic_cast<const characters::PursuitEnemyState*>(_hunter->StateMachine->currentAnimState.Get());
        const Vec3 own = units.Player->Position();
        if (pursuit && pursuit->target == units.Player.Get()) {
            _closingSpeed = _hunter->Movement->Agent->speed;
        } else if (DistanceTo(own) > kEarshot && IsWallBetween(own, _hunter->Position())) {
            _hunter = nullptr;
        }
    }

    /// How much too near the hunter may be to that place, that many seconds from now.
    float RiskAt(Vec3 place, float seconds) const {
        if (!_hunter) return 0;
        // One that is after somebody else keeps its course for a moment.
        const Vec3 course =
            _closingSpeed > 0 ? Vec3(0) : _hunter->Movement->Agent->Velocity() * std::min(seconds, 1.0f);
        const float distance = std::min(DistanceTo(place), DistanceTo(place - course)) - _closingSpeed * seconds;
        if (distance >= kSafeDistance) return 0;
        return std::max(kSafeDistance - distance - (IsWallBetween(_hunter->Position(), place) ? kWallBonus : 0), 0.0f);
    }

    /// The worst of the near future: along the path, and then while staying at its end.
    float RiskOf(const NavPath& path, float staySeconds) const {
        float risk = 0;
        Vec3 place = path.corners.front();
        std::size_t next = 0;
        const float until = std::min(path.Length() / kOwnSpeed + staySeconds, kForesightSeconds);
        for (float seconds = kChoiceInterval; seconds <= until; seconds += kChoiceInterval) {
            for (float way = kOwnSpeed * kChoiceInterval; way > 0 && next < path.corners.size();) {
                const float leg = glm::distance(place, path.corners[next]);
                place = engine::MoveTowards(place, path.corners[next], way);
                next += leg <= way;
                way -= leg;
            }
            // What is far off can still be avoided.
            risk = std::max(risk, RiskAt(place, seconds) / (1 + seconds));
        }
        return risk;
    }

    float DistanceTo(Vec3 place) const { return _hunter ? glm::distance(place, _hunter->Position()) : 0; }

private:
    const Enemy* _hunter;
    float _closingSpeed = 0;
};

/// The unit vector through the door, into the hidden room.
Vec3 Inward(const flow::GameplayLevelInfo& level) {
    const engine::Transform& door = level.door->GetTransform();
    const Vec3 toRoom = Ref(level.GetObject().GetScene().Root().GetComponentInChildren<flow::FinishTrigger>())
                            ->GetTransform()
                            .Position() -
                        door.Position();
    return glm::dot(toRoom, door.Forward()) > 0 ? door.Forward() : -door.Forward();
}

}  // namespace

Intent Tactics::Decide(const characters::Player& player, const flow::GameplayLevelInfo& level) {
    _position = Flat(player.Position());
    Intent intent = player.role == characters::UnitRole::Hunter ? Seek(level) : Hide(level, player.HasKey);
    intent.walk = Unstick(intent.walk);
    return intent;
}

Intent Tactics::Seek(const flow::GameplayLevelInfo& level) {
    if (_prey && !_prey->isAlive) TakeABreather();
    if (Time::Now() >= _nextChoice) {
        _nextChoice = Time::Now() + kChoiceInterval;
        const characters::Unit* previous = std::exchange(_prey, nullptr);
        float best = std::numeric_limits<float>::max();
        for (const Enemy* victim : level.playersHolder->Enemies) {
            if (!victim || !victim->isAlive) continue;
            const float cost =
                NavMesh::FindPath(_position, victim->Position()).Length() - (victim == previous ? kStubbornness : 0);
            if (cost >= best) continue;
            best = cost;
            _prey = victim;
        }
    }
    if (!_prey) return {};
    const Vec3 velocity = _prey->GetComponent<engine::NavMeshAgent>()->Velocity();
    return {WayTo(NavMesh::Slide(_prey->Position(), _prey->Position() - velocity * kReactionSeconds)), {}};
}

Intent Tactics::Hide(const flow::GameplayLevelInfo& level, bool hasKey) {
    if (const auto passing = hasKey ? PassDoor(level) : std::nullopt) return *passing;
    if (_task && _task->IsUsed) TakeABreather();
    if (Time::Now() >= _nextChoice) ChooseErrand(level, hasKey);

    const float distance = glm::distance(_position, _goal);
    Intent intent{distance > kWorkingDistance ? WayTo(_goal) : Vec3(0), {}};
    if (_task && distance < kAimingDistance) intent.watch = _task->Position();
    return intent;
}

void Tactics::TakeABreather() {
    _prey = nullptr;
    _task = nullptr;
    _goal = _position;
    _nextChoice = Time::Now() + kBreather;
}

void Tactics::ChooseErrand(const flow::GameplayLevelInfo& level, bool hasKey) {
    _nextChoice = Time::Now() + kChoiceInterval;
    const Threat threat(*level.playersHolder);
    const Vec3 previous = std::exchange(_goal, _position);
    _task = nullptr;
    float best = std::numeric_limits<float>::max();
    const auto consider = [&](Vec3 place, float cost, const mechanics::RepairItem* task) {
        const NavPath path = NavMesh::FindPath(_position, place);
        if (!path.isComplete) return;
        const float work = task ? kWorkSeconds * (1 - task->Progression()) : 0;
        cost += path.Length() + threat.RiskOf(path, work) * kCostOfRisk;
        if (glm::distance(path.corners.back(), previous) < kAimingDistance) cost -= kStubbornness;
        if (cost >= best) return;
        best = cost;
        _goal = path.corners.back();
        _task = task;
    };

    if (hasKey) consider(level.door->GetTransform().Position() - Inward(level) * kDoorstep, 0, nullptr);
    for (const mechanics::RepairItem* task : level.repairItemsHolder->ItemsToRepair) {
        if (!hasKey && task && !task->IsUsed) consider(task->BotPosition(), 0, task);
    }
    // Between the last task and the key there is nothing to do.
    if (best == std::numeric_limits<float>::max() && threat.RiskAt(_position, 1) == 0) return;
    for (int i = 0; i < kRefuges; ++i) {
        const Vec3 direction =
            engine::AngleAxis(360.0f * static_cast<float>(i) / kRefuges, engine::kUp) * engine::kForward;
        const auto refuge = NavMesh::SamplePosition(_position + direction * kRefugeDistance, kSafeDistance);
        if (refuge) consider(*refuge, kCostOfFleeing - threat.DistanceTo(*refuge), nullptr);
    }
}

std::optional<Intent> Tactics::PassDoor(const flow::GameplayLevelInfo& level) const {
    // The mesh ends at the door, so from the doorstep on it walks by sight.
    const Vec3 door = Flat(level.door->GetTransform().Position());
    if (glm::distance(_position, door) > kRefugeDistance) return {};
    const Vec3 inward = Inward(level);
    const float depth = glm::dot(_position - door, inward);
    const Vec3 onAxis = door + inward * depth;
    if (std::abs(depth) < kDoorstep + kWorkingDistance && glm::distance(_position, onAxis) < kWorkingDistance + kNear) {
        return Intent{Normalized(onAxis + inward - _position), {}};
    }
    const auto* finish = level.GetObject().GetScene().Root().GetComponentInChildren<flow::FinishTrigger>();
    const Vec3 middle = Flat(finish->GetComponent<engine::Collider>()->GetBounds().Center());
    if (depth > 0 && NavMesh::FindPath(_position, middle).isComplete) return Intent{WayTo(middle), {}};
    return {};
}

Vec3 Tactics::WayTo(Vec3 goal) const {
    for (const Vec3& corner : NavMesh::FindPath(_position, goal).corners) {
        if (glm::distance(corner, _position) > kNear) return Normalized(corner - _position);
    }
    return Normalized(Flat(goal) - _position);
}

Vec3 Tactics::Unstick(Vec3 walk) {
    _stuckFor += Time::Delta();
    if (walk == Vec3(0) || glm::distance(_position, _lastProgress) > kProgress) {
        _lastProgress = _position;
        _stuckFor = 0;
    }
    if (_stuckFor < kStuckSeconds) return walk;
    // Someone stands in the way: it tries one side, then the other.
    const bool right = static_cast<int>(_stuckFor / kStuckSeconds) % 2 == 1;
    return engine::AngleAxis(right ? 80 : -80, engine::kUp) * walk;
}

}  // namespace keyhole::drive
