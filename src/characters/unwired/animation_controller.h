#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace keyhole::characters {

struct AnimationSnapshot {
    int Layer = 0;
    engine::NameHash AnimationHash;
    float NormalizedTime = 0;
};

/// A general front for an animator, which can also note where its layers stand and put them back there.
class AnimationController : public engine::Component {
public:
    using Callback = std::function<void()>;

    void Fields(engine::FieldVisitor& field) override { field("animator", animator); }

    void SetTrigger(engine::NameHash trigger, bool resetAll);
    void SetFloat(engine::NameHash name, float value) { animator->SetFloat(name, value); }
    void SetBool(engine::NameHash name, bool value) { animator->SetBool(name, value); }
    void Play(engine::NameHash state, int layer, float normalizedTime) { animator->Play(state, layer, normalizedTime); }
    void PlayRandom(engine::NameHash state, int layer, float duration);
    /// Both call back when the first layer's new state has played.
    void SetTriggerWithCallback(engine::NameHash trigger, Callback callback, bool resetAll);
    void PlayWithCallback(engine::NameHash state, int layer, float normalizedTime, Callback callback);

    std::vector<AnimationSnapshot> GetAnimationSnapshots() const;
    void Load(const std::vector<AnimationSnapshot>& snapshots);

    Ref<engine::Animator> animator;  ///< Default: the first on this object or below it.

protected:
    void OnCreated() override;

private:
    Routine CallAfterAnimation(Callback callback);
};

}  // namespace keyhole::characters
