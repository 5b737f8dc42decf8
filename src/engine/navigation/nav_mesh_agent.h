#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace keyhole::engine {

/// Walks its object to a destination, facing the way it goes and giving way to other characters; where
/// there is no room to pass, it backs off. Disabling it drops
/// its path and its velocity.
class NavMeshAgent : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Finds the path at once. False while disabled or without a mesh.
    bool SetDestination(Vec3 destination);
    /// Where the path ends; without one, where the agent stands.
    Vec3 Destination() const;
    void ResetPath();
    bool HasPath() const { return !_corners.empty(); }
    /// Along the path; 0 without one, and next to someone who stands on the destination.
    float RemainingDistance() const;
    Vec3 Velocity() const { return _velocity; }
    /// Puts the object on the nearest point of the mesh and drops the path.
    void Warp(Vec3 position);

    float speed = 3.5f;
    float angularSpeed = 540;  ///< Degrees a second.
    float acceleration = 24;
    float stoppingDistance = 0.3f;
    float radius = 0.4f;
    LayerMask avoidLayers;       ///< It keeps clear of the solid colliders on these.
    int avoidancePriority = 50;  ///< Of two walking agents, the one with the higher number gives way more.
    bool isStopped = false;      ///< It brakes, and keeps its path.

private:
    friend class Navigation;
    struct Neighbour;

    void OnEnabled() override;
    void OnDisabled() override;
    void Advance(float seconds);
    void Plan();
    std::vector<Neighbour> FindNeighbours() const;
    Vec3 ChooseHeading(const std::vector<Neighbour>& neighbours, float seconds);
    /// Gives the speed that suits what is left of the turn and of the way.
    float TurnToward(Vec3 heading, float seconds);
    void Move(const std::vector<Neighbour>& neighbours, float seconds);
    Vec3 Avoid(Vec3 heading, const std::vector<Neighbour>& neighbours) const;

    Vec3 _goal{0};
    std::vector<Vec3> _corners;  ///< Those still ahead.
    Vec3 _velocity{0};
    float _pace = 0;  ///< How fast it really got on in the last frame.
    float _blockedFor = 0;
    float _retreatFor = 0;
    Vec3 _retreat{0};
    float _pathAge = 0;
    int _meshVersion = 0;
    bool _goalTaken = false;
};

}  // namespace keyhole::engine
