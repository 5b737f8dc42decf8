#pragma once

#include "core/pool/pool_object.h"
#include "engine/physics/rigidbody.h"

namespace keyhole::engine {
class Material;
}

namespace keyhole::mechanics {

/// A thing made of loose pieces, which fall apart and are put together again when it returns to the pool.
class Shatter : public core::PoolObject {
public:
    void Fields(engine::FieldVisitor& field) override;

    void OnPush() override;
    /// Every piece is held still, back in its place.
    void Reset();
    void SetMaterial(engine::Material* material);
    /// Lets the pieces go.
    void Activate();
    const std::vector<Ref<engine::Rigidbody>>& Parts() const { return parts; }

    std::vector<Ref<engine::Rigidbody>> parts;  ///< By default every rigid body below it.

private:
    struct PartInfo {
        Vec3 localPosition;
        Quat localRotation;
    };

    void OnObjectCreated() override;

    std::vector<PartInfo> _infos;
};

/// Drops shatters, and clears each away after a while.
class ShattersCreator : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// Without a material it keeps the one that it has.
    Shatter& Create(engine::Material* material, Vec3 position);
    Shatter& Create(const engine::Transform& at) { return Create(nullptr, at.Position()); }
    /// Clears them all away now.
    void Reset();

    float hideDelay = 3;  ///< In real time.
    Template<Shatter> shatterBrick;

private:
    Routine HideLater(Ref<Shatter> shatter);

    std::vector<Ref<Shatter>> _shatters;
};

}  // namespace keyhole::mechanics
