#pragma once

#include <list>

#include "engine/physics/physics.h"
#include "engine/scene/system.h"

struct btDbvt;
struct btDbvtNode;

namespace keyhole::engine {

/// What the collision world knows of an enabled collider.
struct Proxy {
    Collider* collider = nullptr;
    long order = 0;     ///< Of enabling.
    long revision = 0;  ///< Never the same for two states of any colliders.
    Shape shape;
    int layer = 0;
    bool isTrigger = false;
    bool moved = false;      ///< The shape is out of date.
    bool unchecked = false;  ///< Its trigger pairs are.
    btDbvtNode* leaf = nullptr;
    std::list<Proxy>::iterator place;
};

/// Keeps every enabled collider in a tree of bounds, and reports triggers. It works only for colliders that have moved,
/// and only once somebody asks about their layer.
class CollisionWorld : public System {
public:
    explicit CollisionWorld(World& world);
    ~CollisionWorld() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Refresh(Collider& collider);
    /// None for a disabled collider.
    const Proxy* Find(const Collider& collider);

    /// Those whose bounds the box or the ray may touch, in the order of enabling.
    std::vector<Proxy*> Near(const Bounds& bounds, LayerMask layers, TriggerInteraction triggers);
    std::vector<Proxy*> Along(const Ray& ray, float distance, LayerMask layers, TriggerInteraction triggers);

    LayerMask LayersMeeting(int layer) const { return _meets.at(layer); }
    Vec3 Gravity() const { return _gravity; }

    void Run(Phase phase) override;

private:
    struct Pair {
        Proxy* trigger;
        Proxy* solid;
        bool operator==(const Pair&) const = default;
    };
    struct Report {
        Ref<Collider> trigger;
        Ref<Collider> solid;
        bool entered;
    };

    void ReadSettings(World& world);
    void MarkMoved(Proxy& proxy);
    void Follow(Proxy& proxy);
    void FollowLayers(LayerMask layers);
    void CheckPairs(Proxy& proxy, std::vector<Report>& reports);
    void ReportTriggers();

    std::unique_ptr<btDbvt> _tree;
    std::list<Proxy> _proxies;
    std::vector<Proxy*> _moved;
    std::vector<Proxy*> _unchecked;
    std::vector<Pair> _pairs;
    std::array<LayerMask, 32> _meets{};
    LayerMask _unnoticed;
    Vec3 _gravity{0};
    long _changes = 0;
    int _addedSinceBalancing = 0;
};

}  // namespace keyhole::engine
