#pragma once

#include "core/pool/pool_object.h"

namespace keyhole::ui {

/// Steps a multiplier up toward its target, which may rise for as long as it is active.
class MultiplierCounter : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Activate();
    void IncreaseMultiplier() { ++_targetMultiplier; }
    void Deactivate() { _isActive = false; }
    void Hide() { SetActive(false); }
    int Shown() const { return _shown; }

    int delayFrames = 1;
    Ref<engine::Object> view;

private:
    Routine Count();

    bool _isActive = false;
    int _targetMultiplier = 1;
    int _shown = 1;
};

/// A pooled number that counts up while its animation plays.
class Counter : public core::PoolObject {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// Raises Finished when its animation has played.
    void Show();
    void CountTo(int count) { StartRoutine(Count(count)); }
    int Shown() const { return _shown; }

    Event<Counter&> Finished;
    int delayFrames = 1;

private:
    Routine Count(int target);
    Routine FinishLater();

    int _shown = 0;
};

/// Keeps widgets over points of the world.
class ElementsOverlayPositionBinder {
public:
    /// An element that is bound already stays as it is.
    void AddElement(engine::Transform& element, engine::Transform& bindPoint);
    void RemoveElement(const engine::Transform& element);
    void Clear() { _boundElements.clear(); }
    void UpdatePositions() const;

private:
    struct Binding {
        Ref<engine::Transform> element;
        Ref<engine::Transform> point;
    };

    std::vector<Binding> _boundElements;
};

/// Shows gains and losses over points of the world.
class CounterSpawner : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void ShowPlusCounter(engine::Transform& point, int count) { ShowCounter(plusCounter, point, count); }
    void ShowMinusCounter(engine::Transform& point, int count) { ShowCounter(minusCounter, point, count); }
    void HideCounter(Counter& counter);
    void Clear();

    Template<Counter> plusCounter;
    Template<Counter> minusCounter;

private:
    void OnFrame() override { _positionBinder.UpdatePositions(); }
    void OnDisabled() override { Clear(); }
    void ShowCounter(const Template<Counter>& from, engine::Transform& point, int count);

    ElementsOverlayPositionBinder _positionBinder;
    std::vector<Ref<Counter>> _counters;
};

struct CounterEventChannel {
    void Fields(engine::FieldVisitor& /*field*/) {}
    void CallValueChanged(int value) const { ValueChanged.Raise(value); }

    Event<int> ValueChanged;
};

struct StepsProgressionEventsChannel {
    void Fields(engine::FieldVisitor& /*field*/) {}
    void CallLoaded(int stepsCount) const { Loaded.Raise(stepsCount); }
    void CallStepCompleted(int stepIndex) const { StepCompleted.Raise(stepIndex); }

    Event<int> Loaded;
    Event<int> StepCompleted;
};

}  // namespace keyhole::ui
