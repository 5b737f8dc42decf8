#pragma once

#include "core/values/ranges.h"
#include "engine/widgets/sprite.h"
#include "ui/arrows/arrows_display_mode.h"

namespace keyhole::characters {
class Enemy;
class Player;
}  // namespace keyhole::characters

namespace keyhole::core {
struct GameplayEvents;
}

namespace keyhole::mechanics {
class RepairItem;
}

namespace keyhole::ui {

class ArrowsView;
class ClosestTargetIndicatorView;
class ViewportScreenPositionFinder;

/// Keeps the player's arrows on the tasks, the door, the unseen hunter and the key's carrier. While active it places
/// them after each camera update, so that they follow the frame's final view.
class ClosestEnemyIndicator : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override { inject(_gameplayEvents); }

    /// Begins a round: nothing of the last one is kept.
    void Load(const std::vector<Ref<mechanics::RepairItem>>& tasksToComplete, mechanics::RepairItem* door,
              characters::Player* player);
    /// None is ignored.
    void SetHunter(characters::Enemy* hunter, engine::Sprite icon);
    void ChangeMode(ArrowsDisplayMode mode);

    void Activate();
    void Deactivate();
    void ShowArrow();
    void HideArrows();
    void HideArrowsAndDeactivate();
    void TryShowDoorArrow();
    void SetVictimWithKey(engine::Transform* victimWithKey);
    void HideVictimArrow();
    void RemoveTask(mechanics::RepairItem* item);

    static bool InView(Vec3 position);
    bool TryClampPosition(Vec3 position, Vec3& result) const;

    core::Vector2Range boundsPrecent;
    Ref<ArrowsView> arrowsView;
    engine::LayerMask findHunterLayer;
    engine::LayerMask detectLayer;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Tick();
    void PlaceArrows();
    void ShowClosest();
    void UpdateUIArrow(const mechanics::RepairItem& task, ClosestTargetIndicatorView& arrow);
    void UpdateUIArrow(const engine::Transform& target, ClosestTargetIndicatorView& arrow,
                       const std::string& description);
    void Place(ClosestTargetIndicatorView& arrow, Vec3 point, const std::string& description);
    bool CameraSees(const mechanics::RepairItem& task) const;
    bool CheckHunter() const;

    core::GameplayEvents* _gameplayEvents = nullptr;
    std::vector<std::pair<Ref<mechanics::RepairItem>, Ref<ClosestTargetIndicatorView>>> _tasksWithArrows;
    ArrowsDisplayMode _displayMode = ArrowsDisplayMode::Multiple;
    Ref<mechanics::RepairItem> _door;
    Ref<engine::Transform> _victimWithKey;
    Ref<characters::Player> _player;
    Ref<characters::Enemy> _hunter;
    Ref<ViewportScreenPositionFinder> _viewportScreenPositionFinder;
    bool _isActive = false;
};

}  // namespace keyhole::ui
