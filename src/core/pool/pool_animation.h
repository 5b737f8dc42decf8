#pragma once

#include "core/pool/pool_object.h"

namespace keyhole::engine {
class Animator;
}

namespace keyhole::core {

/// A pooled animated object, which returns to the pool when its animation has played.
class PoolAnimation : public PoolObject {
public:
    void Fields(engine::FieldVisitor& field) override;

    void OnPop() override;
    void Show() { OnPop(); }
    void Hide();
    void StopHideWaiter() { StopAllRoutines(); }

    Ref<engine::Animator> animator;  ///< By default the first on the object or below it.

private:
    Routine HideLater();
};

}  // namespace keyhole::core
