#include "drive/autoplay/tactics.h"

#include "characters/player/movement_control.h"
#include "drive/autoplay/walls.h"
#include "engine/level/level.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/cameras/virtual_camera.h"
#include "mechanics/repair/repair_item.h"

namespace keyhole::drive {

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
/// How far ahead it minds the hunter, and how much farther away the hunter seems behind a wall.
constexpr float kForesightSeconds = 2.5f;
constexpr float kWallBonus = 2.5f;
constexpr int kRefuges = 14;
constexpr float kRefugeDistance = 9;

/// It runs to where its prey was this long ago.
constexpr float kReactionSeconds = 0.2f;
/// Where it lost sight of its prey it looks about for it.
constexpr float kLostTrail = 1.5f;
constexpr float kStuckSeconds = 0.6f;
constexpr float kProgress = 0.25f;

/// The hunter bot, as a danger to the player.
class Threat {
public:
    explicit Threat(const std::optional<Knowledge::Hunter>& hunter) : _hunter(hunter) {}

    /// How much too near the hunter may be to that place, that many seconds from now.
    float RiskAt(Vec3 place, float seconds) const {
        if (!_hunter) return 0;
        // One that is after somebody else keeps its course for a moment.
        const float closing = _hunter->closingSpeed;
        const Vec3 course = closing > 0 ? Vec3(0) : _hunter->velocity * std::min(seconds, 1.0f);
        const float distance = std::min(DistanceTo(place), DistanceTo(place - course)) - closing * seconds;
        if (distance >= kSafeDistance) return 0;
        return std::max(kSafeDistance - distance - (IsWallBetween(_hunter->position, place) ? kWallBonus : 0), 0.0f);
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

    float DistanceTo(Vec3 place) const { return _hunter ? glm::distance(place, _hunter->position) : 0; }

private:
    std::optional<Knowledge::Hunter> _hunter;
};

}  // namespace

Intent Tactics::Decide(const characters::Player& player, const flow::GameplayLevelInfo& level, const Knowledge& known) {
    _position = Flat(player.Position());
    Intent intent = player.role == characters::UnitRole::Hunter ? Seek(player, level, known) : Hide(known);
    intent.walk = Unstick(intent.walk);
    return intent;
}

Intent Tactics::Seek(const characters::Player& player, const flow::GameplayLevelInfo& level, const Knowledge& known) {
    if (_prey && _prey->unit && !_prey->unit->isAlive) TakeABreather();
    if (Time::Now() >= _nextChoice) ChoosePrey(known);
    if (_prey) {
        const auto now = std::ranges::find(known.prey, _prey->unit, &Knowledge::Prey::unit);
        if (now != known.prey.end()) {
            _prey = *now;
        } else if (glm::distance(_position, Flat(_prey->position)) < kLostTrail) {
            _prey.reset();
        }
    }
    if (!_prey && Time::Now() < _restingUntil) return {};
    if (_prey) {
        const Vec3 at = _prey->position;
        return {WayTo(NavMesh::Slide(at, at - _prey->velocity * kReactionSeconds)), {}};
    }
    const auto* floor = level.GetObject().GetScene().Root().GetComponentInChildren<engine::Level>();
    if (!floor) return {};
    const RoomSearch::Step step = _search.Next(floor->Plan(), _position, engine::Yaw(player.GetTransform().Forward()));
    Intent intent{glm::distance(_position, Flat(step.goal)) > kWorkingDistance ? WayTo(step.goal) : Vec3(0), {}};
    if (step.lookYaw) {
        intent.watch = player.Movement->camera->GetTransform().Position() +
                       engine::AngleAxis(*step.lookYaw, engine::kUp) * engine::kForward;
    }
    return intent;
}

void Tactics::ChoosePrey(const Knowledge& known) {
    _nextChoice = Time::Now() + kChoiceInterval;
    const characters::Unit* previous = _prey ? _prey->unit : nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Knowledge::Prey& prey : known.prey) {
        const float cost =
            NavMesh::FindPath(_position, prey.position).Length() - (prey.unit == previous ? kStubbornness : 0);
        if (cost >= best) continue;
        best = cost;
        _prey = prey;
    }
}

Intent Tactics::Hide(const Knowledge& known) {
    if (const auto passing = known.door ? PassDoor(*known.door) : std::nullopt) return *passing;
    if (_task && _task->IsUsed) TakeABreather();
    if (Time::Now() >= _nextChoice) ChooseErrand(known);

    const float distance = glm::distance(_position, _goal);
    Intent intent{distance > kWorkingDistance ? WayTo(_goal) : Vec3(0), {}};
    if (_task && distance < kAimingDistance) intent.watch = _task->Position();
    return intent;
}

void Tactics::TakeABreather() {
    _prey.reset();
    _task = nullptr;
    _goal = _position;
    _nextChoice = _restingUntil = Time::Now() + kBreather;
}

void Tactics::ChooseErrand(const Knowledge& known) {
    _nextChoice = Time::Now() + kChoiceInterval;
    const Threat threat(known.hunter);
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

    if (known.door) consider(known.door->position - known.door->inward * kDoorstep, 0, nullptr);
    for (const mechanics::RepairItem* task : known.tasks) {
        if (!known.door) consider(task->BotPosition(), 0, task);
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

std::optional<Intent> Tactics::PassDoor(const Knowledge::Door& known) const {
    // The mesh ends at the door, so from the doorstep on it walks by sight.
    const Vec3 door = Flat(known.position);
    if (glm::distance(_position, door) > kRefugeDistance) return {};
    const Vec3 inward = known.inward;
    const float depth = glm::dot(_position - door, inward);
    const Vec3 onAxis = door + inward * depth;
    if (std::abs(depth) < kDoorstep + kWorkingDistance && glm::distance(_position, onAxis) < kWorkingDistance + kNear) {
        return Intent{Normalized(onAxis + inward - _position), {}};
    }
    if (depth > 0 && NavMesh::FindPath(_position, known.middle).isComplete) return Intent{WayTo(known.middle), {}};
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
