/*
 * Builds a row of step parts from templates, colours them by progress and makes the current one
 * flicker. Load sets the two pictures, lets FillParts create, hide and colour the parts, and then
 * widens the whole bar to fit them. NextStep moves the highlight along without a reload. Both kill
 * the running flicker before they select another part, because its tween loops forever.
 */
#include "ui/unwired/kit/locations_progress_bar.h"

#include "engine/platform/input.h"
#include "engine/widgets/layout.h"
#include "ui/unwired/kit/progress_parts_bar.h"

namespace keyhole::ui {

void LocationProgressPart::Fields(engine::FieldVisitor& field) {
    field("Type", Type);
    field("Image", Image);
    field("DefaultColor", DefaultColor);
}

void LocationProgressPartAnimation::Fields(engine::FieldVisitor& field) {
    field("targetColor", targetColor);
    field("targetScale", targetScale);
    field("duration", duration);
    field("easing", easing);
}

// The tween's callback holds references to this animation and to the part, so both must outlive
// it. With a targetScale of 1.2, t = 0.5 gives a scale of 1.1 and a colour halfway between the
// two.
Tween LocationProgressPartAnimation::Play(LocationProgressPart& part) const {
    const auto show = [this, &part](float t) {
        part.GetTransform().SetLocalScale(Vec3(glm::mix(1.0f, targetScale, t)));
        part.Image->color = engine::Lerp(part.DefaultColor, targetColor, t);
    };
    return tween::Progress(&part, duration, show)
        .SetEase(easing)
        .SetLoops(Tween::kForever, engine::LoopType::Yoyo)
        .OnCutShort([show] { show(0); });
}

void LocationsProgressBar::Fields(engine::FieldVisitor& field) {
    field("completedColor", completedColor);
    field("currentColor", currentColor);
    field("lockedColor", lockedColor);
    field("currentLocationImage", currentLocationImage);
    field("nextLocationImage", nextLocationImage);
    field("barHorizontalLayout", barHorizontalLayout);
    field("selectedAnimation", selectedAnimation);
    field("partsContainer", partsContainer);
    field("partsHorizontalLayout", partsHorizontalLayout);
    field("partsTemplates", partsTemplates);
    field("parts", parts);
}

void LocationsProgressBar::Initialize() {
    // When two templates share a type, emplace keeps the first one.
    for (const auto& part : partsTemplates) _partsTemplates.emplace(part->Type, part);
}

void LocationsProgressBar::Load(const LocationProgressInfo& info) {
    currentLocationImage->sprite = info.CurrentLocationIcon;
    nextLocationImage->sprite = info.NextLocationIcon;
    FillParts(info.Steps, info.CurrentIndex);

    // Two pictures and the two gaps beside them. With pictures 60 wide, a spacing of 10, a
    // container of 70 and a total padding of 20, the bar becomes 70 + 140 + 20 = 230 wide.
    // FillParts has to run first, since it sets the container's width.
    const float ends = 2 * (currentLocationImage->GetRect().Size().x + barHorizontalLayout->spacing);
    barHorizontalLayout->GetRect().SetWidth(partsContainer->Size().x + ends + barHorizontalLayout->padding.Total().x);
}

void LocationsProgressBar::NextStep(int stepIndex) {
    _selectedPartFlickering.Kill();
    // Index 0 is refused too, because the step before it gets the completed colour. The flicker
    // has already stopped by then, even when the index is out of range.
    if (stepIndex < 1 || stepIndex >= std::ssize(parts)) return;
    parts[stepIndex - 1]->SetColor(completedColor);
    Select(*parts[stepIndex]);
}

void LocationsProgressBar::FillParts(const std::vector<flow::LevelType>& steps, int currentIndex) {
    _selectedPartFlickering.Kill();
    const int count = static_cast<int>(steps.size());
    // Parts are added but not removed, so a later load reuses them. A step type without a template
    // makes at() throw.
    while (std::ssize(parts) < count)
        parts.emplace_back(_partsTemplates.at(steps[parts.size()]).Instantiate(&partsContainer->GetTransform()));
    // With 5 parts, 3 steps and a currentIndex of 1, part 0 is completed, parts 1 and 2 are
    // locked, and parts 3 and 4 are hidden. Select then recolours part 1.
    for (int index = 0; index < std::ssize(parts); ++index) {
        parts[index]->SetActive(index < count);
        parts[index]->SetColor(index < currentIndex ? completedColor : lockedColor);
    }
    // The check for zero also keeps front() from being called on an empty list.
    partsContainer->SetWidth(count > 0 ? RowWidth(*partsHorizontalLayout, *parts.front(), count) : 0);
    if (currentIndex >= 0 && currentIndex < count) Select(*parts[currentIndex]);
}

void LocationsProgressBar::Select(LocationProgressPart& part) {
    part.SetColor(currentColor);
    if (selectedAnimation) _selectedPartFlickering = selectedAnimation->Play(part);
}

void LocationsProgressLoader::Load(const LocationProgressInfo& info) {
    IsLoaded = true;
    bar->Load(info);
}

void LocationProgressInfoCreator::Fields(engine::FieldVisitor& field) {
    field("current", current);
    field("next", next);
    field("loader", loader);
}

void LocationProgressInfoCreator::OnFrame() {
    if (engine::GetInput().WasPressed(engine::Key::Right)) loader->NextStep(3);
}

}  // namespace keyhole::ui
