#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/system.h"

class btRigidBody;

namespace keyhole::engine {

class Rigidbody;

/// Simulates the rigid bodies that are free to move, among copies of the colliders around them. It does nothing while
/// they all sleep.
class Dynamics : public System {
public:
    Dynamics();
    ~Dynamics() override;

    /// Takes note that the body has changed its colliders, or whether it is simulated.
    void Refresh(Rigidbody& rigidbody);
    /// None unless it is simulated.
    btRigidBody* Find(const Rigidbody& rigidbody);
    void Step();

private:
    struct Body;
    struct Simulation;
    struct Touch {
        Ref<Collider> first;
        Ref<Collider> second;
        Vec3 point;
        Vec3 normal;  ///< Toward the first.
    };

    Body* Lookup(const Rigidbody* rigidbody) const;
    void Build(Body& body);
    void Link(Body& body);
    void Dismantle(Body& body);
    void CopySurroundings();
    void ReportContacts();

    std::unique_ptr<Simulation> _simulation;
    std::vector<std::unique_ptr<Body>> _bodies;  ///< Ancestors before descendants.
    std::vector<Touch> _touches;
};

}  // namespace keyhole::engine
