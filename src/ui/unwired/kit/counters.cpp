/*
 * Counts numbers up over frames and keeps pooled counters above world points. CounterSpawner pops
 * a Counter, binds it to its point and shows it; once the animation has played, Finished leads to
 * HideCounter, which unbinds the counter and returns it to the pool. Counting and waiting for the
 * animation are separate routines, so Finished does not wait for the count.
 */
#include "ui/unwired/kit/counters.h"

#include "core/pool/pool_manager.h"
#include "core/routines/wait_for_animation.h"
#include "engine/animation/animator.h"
#include "ui/arrows/screen_space.h"

namespace keyhole::ui {

void MultiplierCounter::Fields(engine::FieldVisitor& field) {
    field("delayFrames", delayFrames);
    field("view", view);
}

void MultiplierCounter::Activate() {
    _isActive = true;
    _shown = _targetMultiplier = 1;
    SetActive(true);
    view->SetActive(true);
    // Two Count routines at once would step the number twice as fast.
    StopAllRoutines();
    StartRoutine(Count());
}

Routine MultiplierCounter::Count() {
    // After Deactivate the loop runs on until the number catches up: from 2 to 4 with a delay of 3
    // takes 6 more frames.
    while (_isActive || _shown < _targetMultiplier) {
        const bool isBehind = _shown < _targetMultiplier;
        if (isBehind) ++_shown;
        co_await Frames(isBehind ? delayFrames : 1);
    }
}

void Counter::Fields(engine::FieldVisitor& field) {
    PoolObject::Fields(field);
    field("delayFrames", delayFrames);
}

void Counter::Show() {
    SetActive(true);
    StartRoutine(FinishLater());
}

Routine Counter::Count(int target) {
    // A target of 3 shows 0, 1, 2 and 3, reaching it after three delays; 0 or less stays at 0.
    for (_shown = 0; _shown < target; ++_shown) co_await Frames(delayFrames);
}

Routine Counter::FinishLater() {
    co_await core::WaitForAnimation(GetComponent<engine::Animator>());
    Finished.Raise(*this);
}

void ElementsOverlayPositionBinder::AddElement(engine::Transform& element, engine::Transform& bindPoint) {
    const auto isBound = [&](const Binding& binding) { return binding.element == &element; };
    if (std::ranges::none_of(_boundElements, isBound)) _boundElements.push_back({&element, &bindPoint});
}

void ElementsOverlayPositionBinder::RemoveElement(const engine::Transform& element) {
    std::erase_if(_boundElements, [&](const Binding& binding) { return binding.element == &element; });
}

void ElementsOverlayPositionBinder::UpdatePositions() const {
    for (const auto& [element, point] : _boundElements) {
        if (element && point) element->SetPosition(ToScreen(point->Position()));
    }
}

void CounterSpawner::Fields(engine::FieldVisitor& field) {
    field("plusCounter", plusCounter);
    field("minusCounter", minusCounter);
}

void CounterSpawner::HideCounter(Counter& counter) {
    // The counter goes back to the pool, and ShowCounter adds the handler again on its next use.
    counter.Finished.Remove(this);
    _positionBinder.RemoveElement(counter.GetTransform());
    core::PoolManager::Instance->HideObject(&counter, _counters);
}

void CounterSpawner::Clear() {
    // HideCounter passes _counters on to HideObject, so the loop walks a list already taken out of
    // it.
    for (Counter* counter : std::exchange(_counters, {})) {
        if (counter) HideCounter(*counter);
    }
}

void CounterSpawner::ShowCounter(const Template<Counter>& from, engine::Transform& point, int count) {
    Counter* counter = core::PoolManager::Instance->PopOrCreate(from, ToScreen(point.Position()), {}, &GetTransform());
    _counters.emplace_back(counter);
    _positionBinder.AddElement(counter->GetTransform(), point);
    counter->Finished.Add(this, &CounterSpawner::HideCounter);
    counter->Show();
    counter->CountTo(count);
}

}  // namespace keyhole::ui
