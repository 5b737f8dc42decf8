/*
 * Declares a fill bar with marks along it, and a small driver for trying it. TargetProgressBar
 * joins a FillBar with a TargetsController and hands the bar's size to the controller when it is
 * created. Load must come after that, since the marks' positions are computed from this size.
 */
#pragma once

#include "ui/unwired/kit/fill_bars.h"

namespace keyhole::engine {
class Animator;
}

namespace keyhole::ui {

class TargetMark : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Load(float x, std::string text);
    void Activate();
    void Deactivate();

    Ref<Label> countText;
    Ref<engine::Animator> animator;
};

/// Spreads marks along a bar, and lights them one after another.
class TargetsController : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    // Stores the size for Load; marks that are already placed do not move.
    void Initialize(Vec2 size) { _fillSize = size; }
    void Load(int totalCount, const std::vector<float>& percents);
    // Starts a new routine without stopping an earlier one, so marks from two calls can light up
    // side by side.
    void ActivateMarks(std::vector<int> indexes) { StartRoutine(Activate(std::move(indexes))); }
    void Reset();

    float activationDelay = 0;
    std::vector<Ref<TargetMark>> marks;

private:
    Routine Activate(std::vector<int> indexes);

    // Until Initialize has run this is zero, and Load would put the marks at x = 0.
    Vec2 _fillSize{0};
};

class TargetProgressBar : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Load(int totalCount, const std::vector<float>& percents) { targetsController->Load(totalCount, percents); }
    // With no indexes, the bar moves and no mark lights up.
    void UpdateFill(float targetValue, std::vector<int> markIndexes = {});
    void Reset();

    Ref<FillBar> fillBar;
    Ref<TargetsController> targetsController;

private:
    void OnCreated() override { targetsController->Initialize(fillBar->FillSize()); }
};

/// Tries a TargetProgressBar out, step by step.
class ProgressTest : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Increment();
    void Reset();

    float incrementStep = 0;
    int totalCount = 0;
    std::vector<float> percents;  ///< Rising.
    Ref<TargetProgressBar> targetBar;

private:
    void OnStart() override;

    // The first entry of percents that has not been reached yet. The search stops at the first one
    // above the progress, which is why they must be in rising order.
    int _percentsIndex = 0;
    float _progress = 0;
};

}  // namespace keyhole::ui
