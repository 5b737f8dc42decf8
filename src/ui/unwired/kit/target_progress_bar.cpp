/*
 * Fills a bar and lights the marks that the fill has reached. Load places the marks by their share
 * of the bar's width and labels them with counts; UpdateFill starts the fill and a routine that
 * activates the given marks one by one. Reset undoes both. ProgressTest drives this by adding a
 * fixed step and working out which marks it has just passed.
 */
#include "ui/unwired/kit/target_progress_bar.h"

#include "core/constants/hashes.h"
#include "core/extensions/transform_extension.h"
#include "engine/animation/animator.h"

namespace keyhole::ui {

void TargetMark::Fields(engine::FieldVisitor& field) {
    field("countText", countText);
    field("animator", animator);
}

void TargetMark::Load(float x, std::string text) {
    core::TransformExtension::SetLocalX(GetTransform(), x);
    countText->text = std::move(text);
}

void TargetMark::Activate() {
    animator->Play(core::AnimatorHash::Activate);
}

void TargetMark::Deactivate() {
    animator->Play(core::AnimatorHash::Deactivate, 0, 1);
}

void TargetsController::Fields(engine::FieldVisitor& field) {
    field("activationDelay", activationDelay);
    field("marks", marks);
}

void TargetsController::Load(int totalCount, const std::vector<float>& percents) {
    // There must be at least as many marks as percents, or at() throws. Marks beyond the percents
    // are left untouched.
    for (std::size_t i = 0; i < percents.size(); ++i) {
        const auto count = static_cast<int>(std::floor(percents[i] * static_cast<float>(totalCount)));
        // Positions are measured from the middle of the bar. On a bar 200 wide with a totalCount
        // of 10, 0.25 puts the mark at x = -50 and labels it 2, as 2.5 is rounded down.
        marks.at(i)->Load((percents[i] - 0.5f) * _fillSize.x, std::to_string(count));
    }
}

void TargetsController::Reset() {
    // Stops the pending activations first; otherwise one could light a mark after it has been put
    // out.
    StopAllRoutines();
    for (const auto& mark : marks) mark->Deactivate();
}

// Takes the list by value, because the routine goes on after its caller has returned. The wait
// comes before each mark: with a delay of 0.2, two marks light after about 0.2 and 0.4 seconds.
Routine TargetsController::Activate(std::vector<int> indexes) {
    for (const int index : indexes) {
        co_await Seconds(activationDelay);
        marks.at(index)->Activate();
    }
}

void TargetProgressBar::Fields(engine::FieldVisitor& field) {
    field("fillBar", fillBar);
    field("targetsController", targetsController);
}

void TargetProgressBar::UpdateFill(float targetValue, std::vector<int> markIndexes) {
    fillBar->UpdateFill(targetValue);
    targetsController->ActivateMarks(std::move(markIndexes));
}

void TargetProgressBar::Reset() {
    fillBar->Reset();
    targetsController->Reset();
}

void ProgressTest::Fields(engine::FieldVisitor& field) {
    field("incrementStep", incrementStep);
    field("totalCount", totalCount);
    field("percents", percents);
    field("targetBar", targetBar);
}

void ProgressTest::Increment() {
    _progress += incrementStep;
    std::vector<int> reached;
    // One step can pass several marks. With steps of 0.25 and marks at 0.3 and 0.5, the first call
    // reports none and the second reports both. The index moves on, so a mark is reported once
    // until Reset.
    while (_percentsIndex < std::ssize(percents) && _progress >= percents[_percentsIndex])
        reached.push_back(_percentsIndex++);
    targetBar->UpdateFill(_progress, std::move(reached));
}

void ProgressTest::Reset() {
    _percentsIndex = 0;
    _progress = 0;
    targetBar->Reset();
}

void ProgressTest::OnStart() {
    targetBar->Load(totalCount, percents);
    Reset();
}

}  // namespace keyhole::ui
