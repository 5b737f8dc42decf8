/*
 * Decides which arrows the player sees and where they point. Load pairs the round's tasks with
 * arrows, and Activate hooks Tick to the camera update; each Tick places the arrows and then has
 * ArrowsView spread them apart. A player in the hunter role is given only the key carrier's arrow,
 * while others get the tasks by display mode, the door and the hunter. Gameplay events drop
 * finished tasks and light the door's arrow in between.
 */
#include "ui/arrows/closest_enemy_indicator.h"

#include "characters/bots/enemy.h"
#include "characters/player/player.h"
#include "core/events/gameplay_events.h"
#include "core/finders/component_picker.h"
#include "core/selection/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/renderer.h"
#include "mechanics/repair/repair_item.h"
#include "ui/arrows/arrows_view.h"
#include "ui/arrows/screen_space.h"
#include "ui/arrows/viewport_screen_position_finder.h"

namespace keyhole::ui {

namespace {

using core::ComponentPicker, core::PickPlace, engine::Physics;
using Mode = ArrowsDisplayMode;

constexpr float kArrowHeight = 2.5f;
constexpr float kSightAngle = 140;

// The first 1.5 units count as within reach: 5.5 units read as 10.0, and 1.5 or less as 0.0.
std::string DistanceText(float distance) {
    constexpr float kReach = 1.5f;
    constexpr float kMetresPerUnit = 2.5f;
    return fmt::format("{:.1f} 米", std::max((distance - kReach) * kMetresPerUnit, 0.0f));
}

/// Whether the first thing on the way from one point toward another belongs to the target.
template <class T>
bool RayReaches(const T& target, Vec3 from, Vec3 toward, float distance, engine::LayerMask layers) {
    const auto hit = Physics::Raycast({from, toward - from}, distance, layers);
    // The collider that was hit may sit below the target's own object, so the component is looked
    // up among its parents and compared by address.
    return hit && ComponentPicker::GetComponent<T>(*hit->collider, PickPlace::Parent) == &target;
}

}  // namespace

void ClosestEnemyIndicator::Fields(engine::FieldVisitor& field) {
    field("boundsPrecent", boundsPrecent);
    field("arrowsView", arrowsView);
    field("findHunterLayer", findHunterLayer);
    field("detectLayer", detectLayer);
}

void ClosestEnemyIndicator::Load(const std::vector<Ref<mechanics::RepairItem>>& tasksToComplete,
                                 mechanics::RepairItem* door, characters::Player* player) {
    _player = player;
    _door = door;
    _victimWithKey = nullptr;
    _tasksWithArrows.clear();
    // Task i gets arrow i for the whole round. More tasks than arrows makes at() throw.
    for (std::size_t i = 0; i < tasksToComplete.size(); ++i)
        _tasksWithArrows.emplace_back(tasksToComplete[i], arrowsView->arrows.at(i));
}

void ClosestEnemyIndicator::SetHunter(characters::Enemy* hunter, engine::Sprite icon) {
    if (!hunter) return;
    _hunter = hunter;
    // A plain arrow is accepted here too; it just gets no picture.
    if (auto* arrow = dynamic_cast<ClosestHunterTargetIndicatorView*>(arrowsView->hunterArrow.Get()))
        arrow->SetIcon(std::move(icon));
}

void ClosestEnemyIndicator::ChangeMode(ArrowsDisplayMode mode) {
    _displayMode = mode;
    // Leaving the other modes has to clear the task arrows, since PlaceArrows no longer touches
    // them in these two. Going the other way, only the single arrow would be left over.
    if (mode == Mode::Single || mode == Mode::None) return HideArrows();
    arrowsView->singleArrow->SetActive(false);
}

void ClosestEnemyIndicator::Activate() {
    engine::CameraUpdated().Add(this, &ClosestEnemyIndicator::Tick);
    _isActive = true;
}

void ClosestEnemyIndicator::Deactivate() {
    engine::CameraUpdated().Remove(this);
    _isActive = false;
}

void ClosestEnemyIndicator::ShowArrow() {
    arrowsView->hunterArrow->SetActive(true);
    if (_displayMode == Mode::None) return;
    if (_displayMode == Mode::Single) {
        arrowsView->singleArrow->SetActive(true);
        for (const auto& arrow : arrowsView->arrows) arrow->SetActive(false);
        return;
    }
    // This also turns off the hunter's arrow lit above; PlaceArrows lights it again while the
    // hunter is out of sight.
    HideArrows();
    for (const auto& [task, arrow] : _tasksWithArrows) arrow->SetActive(true);
}

void ClosestEnemyIndicator::HideArrows() {
    arrowsView->HideAll();
}

void ClosestEnemyIndicator::HideArrowsAndDeactivate() {
    HideArrows();
    Deactivate();
}

void ClosestEnemyIndicator::TryShowDoorArrow() {
    // Only a victim is led to the door. For a hunter the same arrow is lit by SetVictimWithKey and
    // follows the carrier.
    if (_door && _player->role == characters::UnitRole::Victim) arrowsView->doorArrow->SetActive(true);
}

void ClosestEnemyIndicator::SetVictimWithKey(engine::Transform* victimWithKey) {
    _victimWithKey = victimWithKey;
    arrowsView->doorArrow->SetActive(true);
}

void ClosestEnemyIndicator::HideVictimArrow() {
    _victimWithKey = nullptr;
    arrowsView->doorArrow->SetActive(false);
}

void ClosestEnemyIndicator::RemoveTask(mechanics::RepairItem* item) {
    const auto found =
        std::ranges::find_if(_tasksWithArrows, [item](const auto& entry) { return entry.first == item; });
    // An item that has no arrow, or was removed before, is ignored.
    if (found == _tasksWithArrows.end()) return;
    found->second->SetActive(false);
    _tasksWithArrows.erase(found);
    // With no tasks left ShowClosest returns early and would leave the single arrow standing at
    // its last place.
    if (_tasksWithArrows.empty()) arrowsView->singleArrow->SetActive(false);
}

bool ClosestEnemyIndicator::InView(Vec3 position) {
    return IsOnScreen(position);
}

bool ClosestEnemyIndicator::TryClampPosition(Vec3 position, Vec3& result) const {
    return ClampToMargins(boundsPrecent, position, result);
}

void ClosestEnemyIndicator::OnCreated() {
    _viewportScreenPositionFinder = GetComponent<ViewportScreenPositionFinder>();
    _gameplayEvents->RepairFinished.Add(this, &ClosestEnemyIndicator::RemoveTask);
    _gameplayEvents->LevelPassed.Add(this, &ClosestEnemyIndicator::TryShowDoorArrow);
}

void ClosestEnemyIndicator::OnEnabled() {
    // OnDisabled hid the door's arrow, and PlaceArrows updates that arrow only while it is lit, so
    // it is lit again here for a victim who holds the key.
    if (_isActive && _player && _player->HasKey) TryShowDoorArrow();
}

void ClosestEnemyIndicator::OnDisabled() {
    HideArrows();
    engine::CameraUpdated().Remove(this);
}

void ClosestEnemyIndicator::Tick() {
    if (!_isActive || !_player) return;
    PlaceArrows();
    // Arrange comes last because it needs this frame's positions and distances.
    arrowsView->Arrange();
}

void ClosestEnemyIndicator::PlaceArrows() {
    ClosestTargetIndicatorView& doorArrow = *arrowsView->doorArrow;
    if (_player->role == characters::UnitRole::Hunter) {
        if (_victimWithKey && _victimWithKey->GetObject().IsActive())
            UpdateUIArrow(*_victimWithKey, doorArrow, "Take the key!");
        return;
    }

    // The lobby takes the level away without loading anything in its place.
    std::erase_if(_tasksWithArrows, [](const auto& entry) { return !entry.first; });
    if (_displayMode == Mode::Single) {
        ShowClosest();
    } else if (_displayMode != Mode::None) {
        for (const auto& [task, arrow] : _tasksWithArrows) UpdateUIArrow(*task, *arrow);
    }
    // The arrow's own active state is the switch here: TryShowDoorArrow turns it on, and until
    // then the door is skipped.
    if (_door && doorArrow.GetObject().IsActive()) UpdateUIArrow(*_door->UiPoint(), doorArrow, _door->task);
    if (!_hunter) return;
    // The arrow warns of a hunter the player cannot see, so it goes out as soon as the hunter is
    // in plain sight.
    if (CheckHunter()) return arrowsView->hunterArrow->SetActive(false);
    UpdateUIArrow(_hunter->GetTransform(), *arrowsView->hunterArrow, "");
}

void ClosestEnemyIndicator::ShowClosest() {
    std::vector<mechanics::RepairItem*> tasks;
    tasks.reserve(_tasksWithArrows.size());
    for (const auto& [task, arrow] : _tasksWithArrows) tasks.push_back(task);
    mechanics::RepairItem* closest = core::Navigation::GetNearest(tasks, _player->Position());
    if (!closest) return;
    // Raised on each tick that finds a closest task, even when it is the same one as before, so
    // listeners must bear repeats.
    _gameplayEvents->RepairItemSelected.Raise(closest);
    UpdateUIArrow(*closest, *arrowsView->singleArrow);
}

void ClosestEnemyIndicator::UpdateUIArrow(const mechanics::RepairItem& task, ClosestTargetIndicatorView& arrow) {
    const Vec3 point = task.UiPoint()->Position();
    // In these two modes a task off the screen keeps its arrow, and Place moves it to where the
    // position finder says. The other modes turn it off.
    const bool showsOffScreen = _displayMode == Mode::Multiple || _displayMode == Mode::Single;
    const Vec3 onScreen = ToScreen(point);
    if (!showsOffScreen && !InView(onScreen)) return arrow.SetActive(false);
    // What lies behind the camera is mirrored onto the screen.
    if (_displayMode == Mode::MultipleOnlyVisible && onScreen.z <= 0) return arrow.SetActive(false);
    if (_displayMode == Mode::MultipleOnlyCameraVisible) {
        if (!core::Navigation::InViewAngle(_player->GetTransform(), task.GetTransform(), kSightAngle)) return;
        // The rays are cast last, only for tasks that passed the screen and angle tests.
        if (!CameraSees(task)) return arrow.SetActive(false);
    }
    Place(arrow, point, task.task);
}

void ClosestEnemyIndicator::UpdateUIArrow(const engine::Transform& target, ClosestTargetIndicatorView& arrow,
                                          const std::string& description) {
    Place(arrow, engine::Flat(target.Position()) + engine::kUp * kArrowHeight, description);
}

void ClosestEnemyIndicator::Place(ClosestTargetIndicatorView& arrow, Vec3 point, const std::string& description) {
    // An arrow that was hidden comes back with a PrevPos of zero, as hiding clears it, so its old
    // place does not carry over.
    arrow.SetActive(true);
    const auto place = _viewportScreenPositionFinder->GetPlaceData(_player->GetTransform(), point, arrow.PrevPos);
    // Kept in world units for the sort in Arrange; only the text is converted to metres.
    arrow.Distance = glm::distance(_player->Position(), point);
    arrow.UpdateView(place.Position, place.Direction, DistanceText(arrow.Distance), description, place.InView);
}

// Casts four rays at points spread along x through the middle of the renderer's bounds, and one
// that reaches the task is enough. A task without a renderer counts as unseen, and so does one
// beyond the ray's length.
bool ClosestEnemyIndicator::CameraSees(const mechanics::RepairItem& task) const {
    constexpr int kSamples = 4;
    constexpr float kInset = 0.05f;
    constexpr float kRayLength = 25;
    const auto* renderer = task.GetComponentInChildren<engine::Renderer>();
    if (!renderer) return false;

    const engine::Bounds bounds = renderer->GetBounds();
    const Vec3 eye = Ref(engine::Camera::Main())->GetTransform().Position();
    for (int i = 0; i < kSamples; ++i) {
        Vec3 sample = bounds.Center();
        // For bounds from 1.95 to 3.55 the samples lie at 2.0, 2.5, 3.0 and 3.5. The inset keeps
        // the outer ones from just missing the sides.
        sample.x = engine::Lerp(bounds.min.x + kInset, bounds.max.x - kInset, static_cast<float>(i) / (kSamples - 1));
        if (RayReaches(task, eye, sample, kRayLength, detectLayer)) return true;
    }
    return false;
}

bool ClosestEnemyIndicator::CheckHunter() const {
    constexpr float kRayLength = 50;
    const Vec3 eyeHeight = engine::kUp * 0.5f;
    // The angle is tested first, so no ray is cast for a hunter outside it. Both ends of the ray
    // are raised by half a unit from the characters' positions, and a hunter beyond 50 units
    // counts as unseen, which keeps the arrow on.
    return core::Navigation::InViewAngle(_player->GetTransform(), _hunter->GetTransform(), kSightAngle) &&
           RayReaches(*_hunter, _player->Position() + eyeHeight, _hunter->Position() + eyeHeight, kRayLength,
                      findHunterLayer);
}

}  // namespace keyhole::ui
