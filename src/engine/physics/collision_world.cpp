/*
 * Finds colliders by box or ray through a Bullet bounding tree, and tells triggers and solids when
 * they begin or cease to touch. A collider that moves is only put on a list; its shape and its
 * leaf in the tree are brought up to date when a query or the physics phase asks for its layer.
 * Each update also queues it for a trigger check, which runs at the end of the physics phase,
 * after the dynamics have moved their bodies.
 */
#include "engine/physics/collision_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet.h"
#include "engine/physics/dynamics.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

/// The room that a moving collider gets, so that it need not be sorted into the tree at every move.
constexpr float kSlack = 0.25f;
constexpr float kPadding = 0.01f;
constexpr int kAddsBeforeBalancing = 100;
constexpr int kBalancingGroup = 4;

struct Settings {
    void Fields(FieldVisitor& field) {
        field("gravity", gravity);
        field("meets", meets);
        field("unnoticedByTriggers", unnoticedByTriggers);
    }

    Vec3 gravity{0};
    // Each entry lets every layer of one mask meet every layer of the other.
    std::vector<std::pair<LayerMask, LayerMask>> meets;
    LayerMask unnoticedByTriggers;
};

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min - kPadding), ToBullet(bounds.max + kPadding));
}

struct Collector : btDbvt::ICollide {
    Collector(LayerMask wanted, TriggerInteraction triggers)
        : layers(wanted), takesTriggers(triggers != TriggerInteraction::Ignore) {}

    using ICollide::Process;
    // The tree calls this for each leaf whose bounds match, so what is found are candidates and
    // not yet hits.
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<Proxy*>(leaf->data);
        if (layers.Contains(proxy->layer) && (takesTriggers || !proxy->isTrigger)) found.push_back(proxy);
    }

    // The tree yields leaves in an order that depends on its structure; sorting by enabling makes
    // results repeatable. It moves the list out, so call it once.
    std::vector<Proxy*> Sorted() {
        std::ranges::sort(found, {}, &Proxy::order);
        return std::move(found);
    }

    LayerMask layers;
    bool takesTriggers;
    std::vector<Proxy*> found;
};

}  // namespace

CollisionWorld::CollisionWorld(World& world) : _tree(std::make_unique<btDbvt>()) {
    ReadSettings(world);
}

CollisionWorld::~CollisionWorld() = default;

void CollisionWorld::ReadSettings(World& world) {
    Settings settings;
    Reader reader{&world.GetContent()};
    ReadValue(world.GetContent().Document("settings/physics"), reader, settings);
    _gravity = settings.gravity;
    _unnoticed = settings.unnoticedByTriggers;
    for (const auto& [first, second] : settings.meets) {
        for (int layer = 0; layer < std::ssize(_meets); ++layer) {
            // Entered both ways, so that the table is symmetric: layer 1 paired with layers 2 and
            // 3 puts 2 and 3 into _meets[1], and 1 into both _meets[2] and _meets[3].
            if (first.Contains(layer)) _meets[layer] = _meets[layer] | second;
            if (second.Contains(layer)) _meets[layer] = _meets[layer] | first;
        }
    }
}

void CollisionWorld::Add(Collider& collider) {
    // The list never relocates its elements, which matters because the collider, the tree and the
    // callback below all keep the proxy's address.
    Proxy& proxy = _proxies.emplace_back();
    proxy.collider = &collider;
    proxy.order = ++_changes;
    proxy.place = std::prev(_proxies.end());
    collider._proxy = &proxy;
    collider.GetTransform().Moved.Add(&collider, [this, &proxy] { MarkMoved(proxy); });
    ++_addedSinceBalancing;
    Refresh(collider);
}

void CollisionWorld::Remove(Collider& collider) {
    // Clearing the pointer first makes a second removal do nothing. Everything that holds the
    // proxy's address must let go of it before the last line frees it. Its trigger pairs are
    // dropped without a report.
    Proxy* proxy = std::exchange(collider._proxy, nullptr);
    if (!proxy) return;
    collider.GetTransform().Moved.Remove(&collider);
    if (proxy->leaf) _tree->remove(proxy->leaf);
    std::erase(_moved, proxy);
    std::erase(_unchecked, proxy);
    std::erase_if(_pairs, [proxy](const Pair& pair) { return pair.trigger == proxy || pair.solid == proxy; });
    _proxies.erase(proxy->place);
}

void CollisionWorld::Refresh(Collider& collider) {
    Proxy* proxy = collider._proxy;
    if (!proxy) return;
    proxy->layer = collider.GetObject().layer;
    proxy->isTrigger = collider.isTrigger;
    MarkMoved(*proxy);
}

const Proxy* CollisionWorld::Find(const Collider& collider) {
    // Brings the proxy up to date first, so that the caller may compare its revision. This follows
    // all moved colliders of the same layer, not this one alone.
    if (collider._proxy && collider._proxy->moved) FollowLayers(LayerMask::Of(collider._proxy->layer));
    return collider._proxy;
}

void CollisionWorld::MarkMoved(Proxy& proxy) {
    // The flag keeps a proxy from being listed twice, however often it moves between two queries.
    if (!std::exchange(proxy.moved, true)) _moved.push_back(&proxy);
}

void CollisionWorld::Follow(Proxy& proxy) {
    proxy.moved = false;
    proxy.revision = ++_changes;
    proxy.shape = proxy.collider->GetShape();
    btDbvtVolume volume = VolumeOf(proxy.shape.GetBounds());
    if (proxy.leaf) {
        // The leaf stays put while the new volume fits inside its old one; otherwise it is sorted
        // in again with the slack added.
        _tree->update(proxy.leaf, volume, kSlack);
    } else {
        proxy.leaf = _tree->insert(volume, &proxy);
    }
    if (!std::exchange(proxy.unchecked, true)) _unchecked.push_back(&proxy);
}

void CollisionWorld::FollowLayers(LayerMask layers) {
    // The comma makes the test follow the proxy and then yield true, so that it leaves the list.
    // Proxies on other layers stay listed until somebody asks for those.
    std::erase_if(_moved, [&](Proxy* proxy) { return layers.Contains(proxy->layer) && (Follow(*proxy), true); });
}

std::vector<Proxy*> CollisionWorld::Near(const Bounds& bounds, LayerMask layers, TriggerInteraction triggers) {
    FollowLayers(layers);
    Collector collector(layers, triggers);
    _tree->collideTV(_tree->m_root, VolumeOf(bounds), collector);
    return collector.Sorted();
}

std::vector<Proxy*> CollisionWorld::Along(const Ray& ray, float distance, LayerMask layers,
                                          TriggerInteraction triggers) {
    FollowLayers(layers);
    Collector collector(layers, triggers);
    btDbvt::rayTest(_tree->m_root, ToBullet(ray.origin), ToBullet(ray.At(distance)), collector);
    return collector.Sorted();
}

void CollisionWorld::Run(Phase phase) {
    if (phase != Phase::Physics) return;
    // The step comes first, so that triggers are checked against where the bodies are now.
    if (Dynamics* dynamics = GetWorld().Find<Dynamics>()) dynamics->Step();
    FollowLayers(~_unnoticed);
    // Leaves inserted one by one can leave the tree lopsided, so the 101st addition since the last
    // time has it rebuilt.
    if (_addedSinceBalancing > kAddsBeforeBalancing) {
        _addedSinceBalancing = 0;
        _tree->optimizeTopDown(kBalancingGroup);
    }
    ReportTriggers();
}

void CollisionWorld::CheckPairs(Proxy& proxy, std::vector<Report>& reports) {
    std::vector<Pair> touching;
    // On an unnoticed layer nothing counts as touching, so pairs it still had are reported as
    // ended below.
    if (!_unnoticed.Contains(proxy.layer)) {
        for (Proxy* other :
             Near(proxy.shape.GetBounds(), _meets[proxy.layer] & ~_unnoticed, TriggerInteraction::Collide)) {
            // A pair is one trigger and one solid, on different objects.
            if (other->isTrigger == proxy.isTrigger || &other->collider->GetObject() == &proxy.collider->GetObject())
                continue;
            if (proxy.shape.Touches(other->shape))
                touching.push_back(proxy.isTrigger ? Pair{&proxy, other} : Pair{other, &proxy});
        }
    }
    std::erase_if(_pairs, [&](const Pair& pair) {
        // Pairs of other proxies are kept. A known pair that still touches is kept too and struck
        // from the touching list, so that only new ones remain there. With B and C known and C and
        // D touching now, B is reported as left, C is silent, and D is reported as entered.
        if ((pair.trigger != &proxy && pair.solid != &proxy) || std::erase(touching, pair) > 0) return false;
        reports.push_back({pair.trigger->collider, pair.solid->collider, false});
        return true;
    });
    for (const Pair& pair : touching) {
        _pairs.push_back(pair);
        reports.push_back({pair.trigger->collider, pair.solid->collider, true});
    }
}

void CollisionWorld::ReportTriggers() {
    std::vector<Report> reports;
    // The queue is emptied up front, so what gets queued from here on waits for the next check. If
    // both sides of a pair have moved, the second check finds the pair already known and reports
    // nothing twice.
    for (Proxy* proxy : std::exchange(_unchecked, {})) {
        proxy->unchecked = false;
        CheckPairs(*proxy, reports);
    }
    // Listeners run only after all pairs are settled, since they may enable, disable or move
    // colliders.
    for (const auto& [trigger, solid, entered] : reports) {
        // An earlier listener may have taken either of them away.
        if (!trigger || !solid || !trigger->IsActiveAndEnabled() || !solid->IsActiveAndEnabled()) continue;
        trigger->GetObject().NotifyTrigger(*solid, entered);
        solid->GetObject().NotifyTrigger(*trigger, entered);
    }
}

}  // namespace keyhole::engine
