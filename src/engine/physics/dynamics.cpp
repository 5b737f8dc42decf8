/*
 * Runs the rigid bodies in a Bullet world of their own and writes the results back to their
 * objects. A step builds the bodies that are missing, takes over those that the game has moved,
 * links joints, copies nearby colliders in as fixed obstacles, simulates, and then reports
 * contacts that began or ended. The collision world supplies the surroundings, and the revision of
 * its proxies tells when a copy is stale. A change to a body takes its Bullet part down, and the
 * next step or lookup builds it again with the velocity it had.
 */
#include "engine/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

constexpr float kSleepSpeed = 0.4f;
constexpr float kSleepSpin = 1.2f;
// Keeps flat or empty shapes from reaching Bullet without any thickness.
constexpr float kSmallestExtent = 0.01f;
// How far around a moving body obstacles are copied, on top of what it covers in a step.
constexpr float kSurroundings = 0.5f;
/// A body that lies this far from where the simulation left it was put there by the game.
constexpr float kTeleport = 0.01f;
// The greatest gap that counts as contact; Build also uses it as the angle below which a shape
// counts as unturned.
constexpr float kTouching = 0.005f;
// Bullet multiplies the values of the two sides, so 1 leaves the body's own to decide: 0.3 against
// the world stays 0.3.
constexpr float kWorldBounciness = 1;
constexpr float kWorldFriction = 1;
/// Limbs that are easy to spin make joints jitter.
constexpr float kJointedInertia = 3;

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
    if (shape.kind == Shape::Kind::Box)
        return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.halfExtents, kSmallestExtent)));
    const float radius = std::max(shape.radius, kSmallestExtent);
    if (shape.halfExtents.y == 0) return std::make_unique<btSphereShape>(radius);
    // Bullet wants the length without the caps, which is twice the half extent along y; with none
    // of it left, the shape is the sphere above.
    return std::make_unique<btCapsuleShape>(radius, 2 * shape.halfExtents.y);
}

int DepthOf(const Object& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

// Each layer is one bit, so it can serve as a Bullet collision group, with the layers it meets as
// the mask.
int GroupOf(int layer) {
    return static_cast<int>(LayerMask::Of(layer).bits);
}

int MaskOf(int layer) {
    return static_cast<int>(Physics::LayersMeeting(layer).bits);
}

/// The colliders behind an object of the simulation, one for each of its shapes.
using Colliders = std::vector<Ref<Collider>>;

Collider* ColliderAt(const btCollisionObject& object, int shapeIndex) {
    const auto& colliders = *static_cast<const Colliders*>(object.getUserPointer());
    // Bullet gives no usable index for a shape that is not a compound, such as -1, and then the
    // first collider is meant. The list must not be empty.
    return colliders[shapeIndex >= 0 && shapeIndex < std::ssize(colliders) ? shapeIndex : 0];
}

/// A collider that is not simulated, as the simulation sees it.
struct Obstacle {
    Colliders colliders;
    // That of the proxy it was copied from; a different one there means that this copy is out of
    // date.
    long revision = 0;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

}  // namespace

// One simulated rigid body. It outlives its Bullet part, which comes and goes with each change,
// and carries the velocities across.
struct Dynamics::Body {
    Rigidbody* owner = nullptr;
    Colliders colliders;
    // Owned here, since Bullet keeps only plain pointers to shapes.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;  ///< None until it is needed.
    std::unique_ptr<btConeTwistConstraint> joint;
    Vec3 massCenter{0};  ///< From the object, along its axes.
    Vec3 position{0};    ///< The object's, after the last step.
    btVector3 velocity{0, 0, 0};
    btVector3 spin{0, 0, 0};

    // Bullet places a body by its centre of mass, not by the object's origin. Step undoes this
    // offset when it writes the pose back.
    btTransform Pose() const {
        const Transform& place = owner->GetTransform();
        return ToBullet(place.Position() + place.Rotation() * massCenter, place.Rotation());
    }
};

struct Dynamics::Simulation {
    // The obstacles are declared last and so destroyed first, while the world still lists them;
    // they have to leave it here.
    ~Simulation() {
        for (const auto& obstacle : obstacles) world.removeCollisionObject(&obstacle->object);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the parts that it points to, so that it is destroyed before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<Obstacle>> obstacles;
};

Dynamics::Dynamics() : _simulation(std::make_unique<Simulation>()) {
    _simulation->world.setGravity(ToBullet(Physics::Gravity()));
    // Spares Bullet from working out the bounds of sleeping objects at every step, among them all
    // the obstacles.
    _simulation->world.setForceUpdateAllAabbs(false);
}

Dynamics::~Dynamics() {
    // Bodies and joints must be out of the world before their memory goes.
    for (const auto& body : _bodies) Dismantle(*body);
}

Dynamics::Body* Dynamics::Lookup(const Rigidbody* rigidbody) const {
    // A null pointer finds nothing, because every listed body has an owner; callers pass on
    // AttachedRigidbody without a check.
    const auto found = std::ranges::find(_bodies, rigidbody, &Body::owner);
    return found == _bodies.end() ? nullptr : found->get();
}

void Dynamics::Refresh(Rigidbody& rigidbody) {
    if (Body* body = Lookup(&rigidbody)) {
        // Only taken apart here and built again on demand, so several changes in a row cost one
        // build. A body that is no longer simulated also leaves the list.
        Dismantle(*body);
        if (!rigidbody.IsSimulated()) _bodies.erase(std::ranges::find(_bodies, body, &std::unique_ptr<Body>::get));
    } else if (rigidbody.IsSimulated()) {
        const int depth = DepthOf(rigidbody.GetObject());
        // Keeps outer objects before inner ones: with depths 0, 1, 2 listed, a new 1 goes before
        // the 2. Step writes poses in this order, so a parent's move is done before its child gets
        // its own world pose.
        const auto deeper = std::ranges::find_if(
            _bodies, [depth](const auto& other) { return DepthOf(other->owner->GetObject()) > depth; });
        (*_bodies.insert(deeper, std::make_unique<Body>()))->owner = &rigidbody;
    }
}

btRigidBody* Dynamics::Find(const Rigidbody& rigidbody) {
    Body* body = Lookup(&rigidbody);
    if (body && !body->body) Build(*body);
    return body ? body->body.get() : nullptr;
}

void Dynamics::Build(Body& body) {
    const Rigidbody& owner = *body.owner;
    const Transform& place = owner.GetTransform();
    // Clearing the shapes is allowed only because no Bullet body uses them now; both callers check
    // that first.
    body.colliders.clear();
    body.shapes.clear();
    Vec3 sum(0);
    for (Collider* collider : owner.GetComponentsInChildren<Collider>()) {
        // Colliders below a nested rigid body belong to that one.
        if (!collider->IsActiveAndEnabled() || collider->isTrigger || collider->AttachedRigidbody() != &owner) continue;
        body.colliders.emplace_back(collider);
        sum += collider->GetShape().center - place.Position();
    }
    // The mean of the collider centres, turned from world axes into the object's: centres at 1 and
    // 3 along x give 2. The lower bound of 1 avoids dividing by zero, and without colliders the
    // centre is the origin.
    body.massCenter =
        glm::conjugate(place.Rotation()) * sum / std::max(static_cast<float>(body.colliders.size()), 1.0f);
    body.position = place.Position();

    body.compound = std::make_unique<btCompoundShape>(false);
    // The smallest half extent of any part, and never above 1; it sets the guard against
    // tunnelling below.
    float thinnest = 1;
    for (const Collider* collider : body.colliders) {
        const Shape shape = collider->GetShape();
        const Vec3 half = shape.halfExtents + shape.radius;
        thinnest = std::min({thinnest, half.x, half.y, half.z});
        body.compound->addChildShape(body.Pose().inverseTimes(ToBullet(shape.center, shape.rotation)),
                                     body.shapes.emplace_back(MakeShape(shape)).get());
    }
    const bool isSolid = !body.shapes.empty();
    // Without a solid collider a sphere stands in, so that the body still has a shape to take its
    // inertia from.
    btCollisionShape* shape =
        isSolid ? body.compound.get() : body.shapes.emplace_back(MakeShape(Shape::Sphere({}, 0.5f))).get();
    // Only a plain shape is kept from tunnelling, and a single one lies at the centre of mass.
    if (body.colliders.size() == 1 && body.compound->getChildTransform(0).getRotation().getAngle() < kTouching)
        shape = body.shapes[0].get();

    // No motion state is given, so Step reads the pose from the body itself.
    btRigidBody::btRigidBodyConstructionInfo info(owner.mass, nullptr, shape);
    shape->calculateLocalInertia(owner.mass, info.m_localInertia);
    // Must come before the body is constructed, which copies these values.
    if (owner.GetComponent<Joint>()) info.m_localInertia *= kJointedInertia;
    info.m_startWorldTransform = body.Pose();
    info.m_linearDamping = Clamp01(owner.drag);
    info.m_angularDamping = Clamp01(owner.angularDrag);
    info.m_friction = owner.friction;
    info.m_restitution = owner.bounciness;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpin;
    body.body = std::make_unique<btRigidBody>(info);
    body.body->setUserPointer(&body.colliders);
    // What Dismantle saved, so that a rebuild does not stop a body in flight.
    body.body->setLinearVelocity(body.velocity);
    body.body->setAngularVelocity(body.spin);
    // With a thinnest half extent of 0.1, a move of more than 0.2 in one step is swept with a
    // sphere of radius 0.05.
    body.body->setCcdMotionThreshold(2 * thinnest);
    body.body->setCcdSweptSphereRadius(thinnest / 2);
    const int layer = (isSolid ? body.colliders[0]->GetObject() : owner.GetObject()).layer;
    // A mask of 0 keeps a body without colliders out of all contacts, so ColliderAt is never asked
    // about an empty list.
    _simulation->world.addRigidBody(body.body.get(), GroupOf(layer), isSolid ? MaskOf(layer) : 0);
    // Adding a body to the world gives it the world's gravity, so this has to come afterwards.
    if (!owner.useGravity) body.body->setGravity({0, 0, 0});
}

// Ties a body to the one its joint names. Both must have been built, which is why Step links only
// after its first loop.
void Dynamics::Link(Body& body) {
    const Joint* joint = body.owner->GetComponent<Joint>();
    if (!joint || !joint->connectedBody) return;
    const Transform& own = joint->GetTransform();
    const Transform& other = joint->connectedBody->GetTransform();
    // Bullet twists about x.
    const Quat frame(kRight, Normalized(joint->axis));
    // The joint's frame seen from the limb as it stands now; the one below is where that frame
    // would be at rest on the other body. The limits apply to the turn between the two.
    const btTransform inOwn =
        body.Pose().inverseTimes(ToBullet(own.TransformPoint(joint->anchor), own.Rotation() * frame));
    const btTransform rest =
        ToBullet(other.TransformPoint(joint->_connectedAnchor), other.Rotation() * joint->_restRotation * frame);

    // What is not simulated holds the limb where it is.
    const Body* connected = Lookup(joint->connectedBody);
    btRigidBody& holder = connected ? *connected->body : btTypedConstraint::getFixedBody();
    // The holder comes first and so is the constraint's body A, which Dismantle relies on.
    // Bullet's fixed body sits at the world's origin, so for it the rest pose stays in world
    // space.
    body.joint = std::make_unique<btConeTwistConstraint>(
        holder, *body.body, connected ? connected->Pose().inverseTimes(rest) : rest, inOwn);
    // The same swing in both directions makes a round cone; 90 degrees become about 1.57 radians.
    body.joint->setLimit(joint->swing * kDegToRad, joint->swing * kDegToRad, joint->twist * kDegToRad);
    // The flag stops a limb from colliding with the body that holds it.
    _simulation->world.addConstraint(body.joint.get(), connected != nullptr);
}

void Dynamics::Dismantle(Body& body) {
    if (!body.body) return;
    for (const auto& other : _bodies) {
        // Removes the body's own joint and those of the limbs it holds, since a constraint must
        // not outlive either body. Step links them again, as their joint is then null.
        if (!other->joint || (other.get() != &body && &other->joint->getRigidBodyA() != body.body.get())) continue;
        _simulation->world.removeConstraint(other->joint.get());
        other->joint.reset();
    }
    body.velocity = body.body->getLinearVelocity();
    body.spin = body.body->getAngularVelocity();
    _simulation->world.removeRigidBody(body.body.get());
    body.body.reset();
}

// Mirrors the colliders around awake bodies into the simulation. Stale copies go first, so that a
// collider that has changed is copied again below, under its new revision.
void Dynamics::CopySurroundings() {
    CollisionWorld& colliders = GetWorld().Use<CollisionWorld>();
    auto& obstacles = _simulation->obstacles;
    std::erase_if(obstacles, [&](const auto& obstacle) {
        const Collider* collider = obstacle->colliders[0];
        // The reference is null once the collider is gone, and a disabled collider has no proxy;
        // either way the copy goes. So it does when the collider has come to belong to a simulated
        // body, which brings its own shapes.
        const Proxy* proxy = collider ? colliders.Find(*collider) : nullptr;
        if (proxy && proxy->revision == obstacle->revision && !Lookup(collider->AttachedRigidbody())) return false;
        _simulation->world.removeCollisionObject(&obstacle->object);
        return true;
    });

    for (const auto& body : _bodies) {
        // Sleeping bodies need no new surroundings, and one without colliders meets nothing.
        if (!body->body->isActive() || body->colliders.empty()) continue;
        btVector3 min;
        btVector3 max;
        body->body->getAabb(min, max);
        // The faster the body, the wider the search; at rest it is 0.5 to each side.
        const float reach = kSurroundings + body->body->getLinearVelocity().length() * kFixedStep;
        const LayerMask layers = colliders.LayersMeeting(body->colliders[0]->GetObject().layer);
        for (const Proxy* proxy :
             colliders.Near({FromBullet(min) - reach, FromBullet(max) + reach}, layers, TriggerInteraction::Ignore)) {
            // Revisions are unique among all colliders, so a match means that this very state is
            // already copied.
            if (std::ranges::count(obstacles, proxy->revision, &Obstacle::revision) > 0 ||
                Lookup(proxy->collider->AttachedRigidbody()))
                continue;
            // Allocated one by one, because Bullet keeps the addresses of the object, its shape
            // and its collider list while the vector grows.
            Obstacle& obstacle = *obstacles.emplace_back(std::make_unique<Obstacle>());
            obstacle.colliders = {proxy->collider};
            obstacle.revision = proxy->revision;
            obstacle.shape = MakeShape(proxy->shape);
            obstacle.object.setCollisionShape(obstacle.shape.get());
            obstacle.object.setWorldTransform(ToBullet(proxy->shape.center, proxy->shape.rotation));
            obstacle.object.setFriction(kWorldFriction);
            obstacle.object.setRestitution(kWorldBounciness);
            obstacle.object.setUserPointer(&obstacle.colliders);
            // Asleep, so that its bounds are not worked out again at each step; it never moves,
            // but is replaced instead.
            obstacle.object.setActivationState(ISLAND_SLEEPING);
            _simulation->world.addCollisionObject(&obstacle.object, GroupOf(proxy->layer), MaskOf(proxy->layer));
        }
    }
}

void Dynamics::Step() {
    bool awake = false;
    for (const auto& body : _bodies) {
        if (!body->body) Build(*body);
        // The position differs from what the last step wrote, so the object's place wins over the
        // simulation's, and the body wakes.
        if (glm::distance(body->owner->Position(), body->position) > kTeleport) {
            body->body->setCenterOfMassTransform(body->Pose());
            body->body->activate();
        }
        awake |= body->body->isActive();
    }
    // With all bodies asleep nothing is simulated, and the known touches stay as they are.
    if (!awake) return;

    // A separate loop, because a joint may tie a body to one that comes later in the list.
    for (const auto& body : _bodies) {
        if (!body->joint) Link(*body);
    }
    CopySurroundings();
    // With 0 substeps Bullet takes one step of exactly this length, instead of splitting it into
    // fixed ones.
    _simulation->world.stepSimulation(Time::Delta(), 0);
    for (const auto& body : _bodies) {
        const btTransform& pose = body->body->getWorldTransform();
        const Quat rotation = FromBullet(pose.getRotation());
        // The reverse of Pose: the centre of mass, less its offset turned by the new rotation.
        body->position = FromBullet(pose.getOrigin()) - rotation * body->massCenter;
        body->owner->GetTransform().SetPositionAndRotation(body->position, rotation);
    }
    ReportContacts();
}

// Compares the collider pairs that touch now with those of the last simulated step, and reports
// only the differences.
void Dynamics::ReportContacts() {
    const auto holds = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::any_of(touches, [&](const Touch& other) {
            // Bullet may list the same two objects the other way round, so either order is the
            // same touch.
            return (other.first == touch.first && other.second == touch.second) ||
                   (other.first == touch.second && other.second == touch.first);
        });
    };
    const auto report = [](const Touch& touch, bool began) {
        if (!touch.first || !touch.second || !touch.first->IsActiveAndEnabled() || !touch.second->IsActiveAndEnabled())
            return;
        // A body hears for all its colliders.
        const auto listener = [](const Collider& collider) -> Object& {
            const Rigidbody* body = collider.AttachedRigidbody();
            return body ? body->GetObject() : collider.GetObject();
        };
        // Bullet's normal points from the second object towards the first, so it is turned round
        // for the second.
        listener(*touch.first).NotifyContact({touch.second, touch.point, touch.normal}, began);
        listener(*touch.second).NotifyContact({touch.first, touch.point, -touch.normal}, began);
    };

    std::vector<Touch> now;
    for (int i = 0; i < _simulation->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_simulation->dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet keeps points that are merely close. A gap of 0.02 counts only if the solver
            // pushed there.
            if (point.getDistance() > kTouching && point.getAppliedImpulse() <= 0) continue;
            const Touch touch{ColliderAt(*manifold.getBody0(), point.m_index0),
                              ColliderAt(*manifold.getBody1(), point.m_index1), FromBullet(point.getPositionWorldOnB()),
                              FromBullet(point.m_normalWorldOnB)};
            // One touch per pair of colliders, with the point found first.
            if (!holds(now, touch)) now.push_back(touch);
        }
    }
    const std::vector<Touch> before = std::exchange(_touches, now);
    // Ends are told before beginnings, and a pair in both lists is passed over in silence.
    for (const Touch& touch : before) {
        if (!holds(now, touch)) report(touch, false);
    }
    for (const Touch& touch : now) {
        if (!holds(before, touch)) report(touch, true);
    }
}

}  // namespace keyhole::engine
