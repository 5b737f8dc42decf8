#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

constexpr float kCornerReach = 0.25f;
/// A path is found anew this often, since giving way leads off it.
constexpr float kPathLife = 0.3f;
constexpr float kLookAhead = 2.2f;
constexpr float kClearance = 0.25f;
/// How squarely someone must stand in the way to be passed on the right, whichever side is nearer.
constexpr float kHeadOn = 0.1f;
constexpr float kSwerve = 1.4f;
/// Held to this share of its speed for that many seconds, it backs off for a moment.
constexpr float kBlockedPace = 0.3f;
constexpr float kPatience = 0.35f;
constexpr float kRetreatSeconds = 1.2f;
/// How near it comes to someone in a narrow place, as a share of the distance at which they touch.
constexpr float kTightestSqueeze = 0.8f;
/// The share of the giving way that falls to the one of two walkers that has priority.
constexpr float kShareWithPriority = 0.35f;
/// It keeps its speed through turns up to the first angle, and stands to turn from the second.
constexpr float kFreeTurn = 35;
constexpr float kStandingTurn = 130;
/// The share of what is left of a turn that is made in a second, which rounds off its end.
constexpr float kTurnEase = 18;

}  // namespace

struct NavMeshAgent::Neighbour {
    Vec3 position;
    Vec3 velocity;
    float spacing;  ///< Between the centres, when they touch.
    float share;    ///< Of the giving way, which falls to this agent.
};

void NavMeshAgent::Fields(FieldVisitor& field) {
    field("speed", speed);
    field("angularSpeed", angularSpeed);
    field("acceleration", acceleration);
    field("stoppingDistance", stoppingDistance);
    field("radius", radius);
    field("avoidLayers", avoidLayers);
    field("avoidancePriority", avoidancePriority);
}

void NavMeshAgent::OnEnabled() {
    GetWorld().Use<Navigation>().Add(*this);
}

void NavMeshAgent::OnDisabled() {
    GetWorld().Use<Navigation>().Remove(*this);
    ResetPath();
    _velocity = Vec3(0);
    _blockedFor = _retreatFor = 0;
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
    if (!IsActiveAndEnabled()) return false;
    _goal = destination;
    _goalTaken = false;
    Plan();
    return HasPath();
}

Vec3 NavMeshAgent::Destination() const {
    return HasPath() ? _corners.back() : GetTransform().Position();
}

void NavMeshAgent::ResetPath() {
    _corners.clear();
}

float NavMeshAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = GetTransform().Position();
    for (const Vec3& corner : _corners) distance += glm::length(Flat(corner - std::exchange(from, corner)));
    return _goalTaken ? 0 : distance;
}

void NavMeshAgent::Warp(Vec3 position) {
    GetTransform().SetPosition(NavMesh::SamplePosition(position, Physics::kUnlimited).value_or(position));
    ResetPath();
    _velocity = Vec3(0);
}

void NavMeshAgent::Plan() {
    _corners = NavMesh::FindPath(GetTransform().Position(), _goal).corners;
    if (_corners.size() > 1) _corners.erase(_corners.begin());
    _pathAge = 0;
    _meshVersion = NavMesh::Version();
}

std::vector<NavMeshAgent::Neighbour> NavMeshAgent::FindNeighbours() const {
    const Transform& own = GetTransform();
    std::vector<Neighbour> neighbours;
    for (const Collider* collider :
         Physics::OverlapSphere(own.Position(), kLookAhead, avoidLayers, TriggerInteraction::Ignore)) {
        if (collider->GetTransform().IsChildOf(own)) continue;
        const Bounds bounds = collider->GetBounds();
        Neighbour neighbour{Flat(bounds.Center()), Vec3(0), radius + bounds.Size().x / 2, 1};
        if (const auto* agent = collider->GetComponent<NavMeshAgent>(); agent && agent->IsEnabled()) {
            neighbour.velocity = agent->_velocity;
            if (agent->avoidancePriority > avoidancePriority && agent->_velocity != Vec3(0))
                neighbour.share = kShareWithPriority;
        }
        neighbours.push_back(neighbour);
    }
    return neighbours;
}

Vec3 NavMeshAgent::Avoid(Vec3 heading, const std::vector<Neighbour>& neighbours) const {
    const Vec3 position = Flat(GetTransform().Position());
    const Vec3 right = glm::cross(kUp, heading);
    const float remaining = RemainingDistance();
    float swerve = 0;
    for (const Neighbour& other : neighbours) {
        const Vec3 offset = other.position - position;
        // Whoever stands on the destination is walked up to, not around.
        if (glm::distance(other.position, Flat(Destination())) < other.spacing) continue;
        const float ahead = glm::dot(offset, heading);
        const float aside = glm::dot(offset, right);
        const float room = other.spacing + kClearance;
        const bool closing = glm::dot(heading * speed - other.velocity, offset) > 0;
        if (ahead <= 0 || ahead > remaining + other.spacing || std::abs(aside) > room || !closing) continue;

        float side = aside > kHeadOn ? -1 : 1;
        const Vec3 passing = other.position + right * side * other.spacing;
        const float level = GetTransform().Position().y;
        const auto isOpen = [level](Vec3 point) {
            return NavMesh::SamplePosition(point + kUp * level, kHeadOn).has_value();
        };
        float overlap = 1 - std::abs(aside) / room;
        if (!isOpen(passing) && isOpen(other.position - right * side * other.spacing)) {
            side = -side;
            overlap = 1;
        }
        const float nearness = 1 - InverseLerp(other.spacing, kLookAhead + other.spacing, glm::length(offset));
        swerve += side * other.share * nearness * std::sqrt(overlap) * kSwerve;
    }
    return Normalized(heading + right * swerve);
}

void NavMeshAgent::Advance(float seconds) {
    Transform& place = GetTransform();
    const Vec3 position = place.Position();
    _pathAge += seconds;
    if (HasPath() && (_pathAge > kPathLife || _meshVersion != NavMesh::Version())) Plan();
    while (_corners.size() > 1 && glm::length(Flat(_corners[0] - position)) < kCornerReach)
        _corners.erase(_corners.begin());

    const std::vector<Neighbour> neighbours = FindNeighbours();
    _goalTaken = HasPath() && std::ranges::any_of(neighbours, [&](const Neighbour& other) {
                     return glm::distance(other.position, Flat(Destination())) < other.spacing &&
                            glm::distance(other.position, Flat(position)) < other.spacing + kHeadOn;
                 });

    const bool walks = !isStopped && RemainingDistance() >= std::max(stoppingDistance, kHeadOn);
    float wanted = 0;
    if (walks) wanted = TurnToward(ChooseHeading(neighbours, seconds), seconds);
    if (_goalTaken && !isStopped) TurnToward(Flat(Destination() - position), seconds);
    _velocity = Normalized(Flat(place.Forward())) * MoveTowards(glm::length(_velocity), wanted, acceleration * seconds);
    Move(neighbours, seconds);
    _pace = glm::distance(position, place.Position()) / seconds;
}

Vec3 NavMeshAgent::ChooseHeading(const std::vector<Neighbour>& neighbours, float seconds) {
    _retreatFor -= seconds;
    if (_retreatFor > 0) return _retreat;

    const Vec3 position = Flat(GetTransform().Position());
    const Vec3 heading = Normalized(Flat(_corners[0]) - position);
    const auto blocker = std::ranges::find_if(neighbours, [&](const Neighbour& other) {
        const Vec3 offset = other.position - position;
        return glm::length(offset) < other.spacing + kClearance && glm::dot(offset, heading) > 0;
    });
    const bool blocked = blocker != neighbours.end() && _pace < speed * kBlockedPace;
    _blockedFor = std::max(_blockedFor + (blocked ? seconds : -seconds), 0.0f);
    // Where two cannot pass, the one that has less right to the way loses patience first.
    if (blocked && _blockedFor * blocker->share > kPatience) {
        _blockedFor = 0;
        _retreatFor = kRetreatSeconds;
        _retreat = Normalized(position - blocker->position - heading);
    }
    return Avoid(heading, neighbours);
}

float NavMeshAgent::TurnToward(Vec3 heading, float seconds) {
    // It only ever walks the way it faces, and slows for sharp turns, so it never slides sideways.
    const float yaw = Yaw(GetTransform().Forward());
    const float turn = DeltaAngle(yaw, Yaw(heading));
    const float most = angularSpeed * seconds;
    GetTransform().SetRotation(Euler(0, yaw + std::clamp(turn * Clamp01(kTurnEase * seconds), -most, most), 0));
    return std::min(speed, std::sqrt(2 * acceleration * RemainingDistance())) *
           (1 - InverseLerp(kFreeTurn, kStandingTurn, std::abs(turn)));
}

void NavMeshAgent::Move(const std::vector<Neighbour>& neighbours, float seconds) {
    Transform& place = GetTransform();
    const Vec3 position = place.Position();
    Vec3 target = position + _velocity * seconds;
    for (const Neighbour& other : neighbours) {
        const Vec3 away = Flat(target) - other.position;
        const float depth = std::min(other.spacing - glm::length(away), std::max(speed, 1.0f) * seconds);
        if (depth > 0) target += (away == Vec3(0) ? place.Right() : Normalized(away)) * depth * other.share;
    }
    if (target == position) return;

    // An edge of the mesh may push it back into someone, but not through them.
    target = NavMesh::Slide(position, target);
    const bool squeezes = std::ranges::any_of(neighbours, [&](const Neighbour& other) {
        const float distance = glm::distance(Flat(target), other.position);
        return distance < other.spacing * kTightestSqueeze && distance < glm::distance(Flat(position), other.position);
    });
    if (!squeezes) place.SetPosition(target);
}

}  // namespace keyhole::engine
