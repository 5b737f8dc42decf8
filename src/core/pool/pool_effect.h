#pragma once

#include "core/pool/pool_object.h"

namespace keyhole::engine {
class ParticleSystem;
}

namespace keyhole::core {

/// A pooled particle effect, which can return to the pool by itself when it has played.
class PoolEffect : public PoolObject {
public:
    void Fields(engine::FieldVisitor& field) override;

    void OnPop() override;
    /// Plays from the start, and waits anew.
    void Show();
    void Hide();
    /// Plays from the start, and stays out.
    void Restart();
    void StartHideWaiter();
    void StopHideWaiter() { _waiter.Stop(); }
    void UpdateColor(Color color);

    Ref<engine::ParticleSystem> particleSystem;  ///< By default the first on the object or below it.
    bool hideAfterFinish = true;

protected:
    void OnObjectCreated() override;

private:
    Routine HideLater();

    RoutineHandle _waiter;
};

}  // namespace keyhole::core
