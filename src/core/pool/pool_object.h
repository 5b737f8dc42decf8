#pragma once

#include "engine/engine.h"

namespace keyhole::core {

/// The base of everything that is taken from the pool and given back instead of being destroyed.
class PoolObject : public engine::Component {
public:
    static inline Event<PoolObject&> Pushed;
    static inline Event<PoolObject&> Popped;

    void Fields(engine::FieldVisitor& field) override { field("moveToContainerOnHide", moveToContainerOnHide); }

    const std::string& Group() const { return GetName(); }
    bool IsPushed() const { return _isPushed; }
    Vec3 Position() const { return GetTransform().Position(); }
    Quat Rotation() const { return GetTransform().Rotation(); }
    void SetPosition(Vec3 position) { GetTransform().SetPosition(position); }
    void SetRotation(Quat rotation) { GetTransform().SetRotation(rotation); }

    virtual void OnPop();
    virtual void OnPush();
    /// Acts once for each time that the object is out.
    virtual void Push();

    bool moveToContainerOnHide = true;

protected:
    /// The creation hook of pooled objects.
    virtual void OnObjectCreated() {}

private:
    void OnCreated() final { OnObjectCreated(); }

    bool _isPushed = false;
};

}  // namespace keyhole::core
