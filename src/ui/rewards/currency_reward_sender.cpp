/*
 * Splits a reward into shares, flies an icon for each, and pays a share when its icon is due to
 * land. CreateItems fills the list, SendCurrency lays all flights on one sequence, Land pays a
 * single share, and EndFlight settles the rest and resets the sender. The configuration is read
 * without a check, so it must be set before items are created. A missing icon never costs a share,
 * since payment hangs on the list and not on the icons.
 */
#include "ui/rewards/currency_reward_sender.h"

#include "engine/widgets/rect_transform.h"

namespace keyhole::ui {

namespace {

constexpr float kFullTurn = 360;

}  // namespace

void CurrencyRewardSender::SetAnimationPoints(const CurrencyRewardPoints& points) {
    SetAnimationPoints(points.startPoint, points.targetPoint, points.rootTransform);
}

void CurrencyRewardSender::SetAnimationPoints(engine::Transform* startPoint, engine::Transform* targetPoint,
                                              engine::Transform* container) {
    _startPoint = startPoint;
    _targetPoint = targetPoint;
    _rootTransform = container;
}

void CurrencyRewardSender::CreateItems(int rewardValue, int itemsCount) {
    // A running flight refers to the items by index, so the list must not change under it.
    if (_isAlreadySent) return;
    // A configured count includes the remainder's icon, while a count passed in does not: 10 from
    // the configuration gives 9 equal parts, and 4 passed in gives 4, plus one more icon in both
    // cases.
    const int parts = std::max(itemsCount == kConfiguredCount ? _animationConfig->itemsCount - 1 : itemsCount, 0);
    const int share = parts > 0 ? rewardValue / parts : 0;
    for (int i = 0; i < parts; ++i) _sendableItems.push_back({CreateIcon(), share});
    // Integer division leaves a rest, which goes here so that the sum is exact: 105 over 9 parts
    // gives 11 each and 6 for this one. A reward of 3 gives nine zeros and a 3.
    _sendableItems.push_back({CreateIcon(), rewardValue - parts * share});
}

void CurrencyRewardSender::SendCurrency(std::function<void(int)> applyRewardAction,
                                        std::function<void()> finishCallback, std::function<void()> cutShortCallback) {
    if (std::exchange(_isAlreadySent, true)) return;
    _applyRewardAction = std::move(applyRewardAction);

    const CurrencySenderAnimationConfig& config = *_animationConfig;
    const float turning = static_cast<float>(TurnsCount()) * config.flightRotationTurnDuration;
    // Whole turns can outlast the move. A flight of 1 second with turns of 0.6 rounds to 2 turns,
    // or 1.2 seconds, and the landing waits for them.
    const float iconSeconds = config.startScaleDuration + std::max(config.flightDuration, turning);
    const Tween flight = tween::Sequence(this);
    for (std::size_t i = 0; i < _sendableItems.size(); ++i) {
        const float delay = static_cast<float>(i) * config.delayBetweenSpawns;
        if (const auto& icon = _sendableItems[i].ObjectTransform) flight.Insert(delay, AnimateIcon(*icon));
        // Apart from the icon's own tweens, so that a share is paid whatever becomes of its icon.
        flight.InsertCallback(delay + iconSeconds, [this, i] { Land(i); });
    }
    flight.OnComplete([this, finishCallback] { EndFlight(finishCallback); });
    flight.OnCutShort([this, cutShortCallback] { EndFlight(cutShortCallback); });
}

Ref<engine::Transform> CurrencyRewardSender::CreateIcon() const {
    if (!_animationConfig->itemTemplate || !_rootTransform || !_startPoint || !_targetPoint) return nullptr;
    engine::Object* icon = _animationConfig->itemTemplate.Instantiate(_rootTransform);

    if (!icon->GetComponent<engine::RectTransform>()) {
        icon->Destroy();
        return nullptr;
    }
    engine::Transform& transform = icon->GetTransform();
    transform.SetPosition(_startPoint->Position());
    // The random offset is added in local space, so the radius is measured in the container's
    // units.
    transform.SetLocalPosition(transform.LocalPosition() +
                               Vec3(Random::InsideUnitCircle() * _animationConfig->spawnRadius, 0));
    // Starts at nothing; the first tween of AnimateIcon scales it up.
    transform.SetLocalScale(Vec3(0));
    return &transform;
}

Tween CurrencyRewardSender::AnimateIcon(engine::Transform& icon) const {
    const CurrencySenderAnimationConfig& config = *_animationConfig;
    const Tween turn = tween::LocalSpin(icon, {0, 0, kFullTurn}, config.flightRotationTurnDuration);
    return tween::Sequence(&icon)
        .Append(tween::Scale(icon, config.targetStartScale, config.startScaleDuration).SetEase(config.startScaleCurve))
        .Append(tween::Move(icon, _targetPoint->Position(), config.flightDuration).SetEase(config.flightMoveCurve))
        .Join(tween::Scale(icon, config.targetFlightScale, config.flightDuration).SetEase(config.flightScaleCurve))
        .Join(turn.SetEase(config.flightRotationCurve).SetLoops(TurnsCount()));
}

int CurrencyRewardSender::TurnsCount() const {
    const float turn = _animationConfig->flightRotationTurnDuration;
    // nearbyint rounds ties to even.
    return turn > 0 ? std::max(static_cast<int>(std::nearbyint(_animationConfig->flightDuration / turn)), 1) : 1;
}

void CurrencyRewardSender::Land(std::size_t index) {
    SendableItemInfo& item = _sendableItems[index];
    // Marked before paying, so a share is paid once even if the action ends the flight and
    // EndFlight comes through here again.
    if (std::exchange(item.IsCompleted, true)) return;
    if (item.ObjectTransform) item.ObjectTransform->GetObject().Destroy();
    // A copy, since the action may end the flight.
    if (const auto apply = _applyRewardAction) apply(item.RewardValue);
}

void CurrencyRewardSender::EndFlight(const std::function<void()>& callback) {
    // After a full flight every item has landed and this does nothing; after a cut it pays what is
    // still owed.
    for (std::size_t i = 0; i < _sendableItems.size(); ++i) Land(i);
    _sendableItems.clear();
    _applyRewardAction = {};
    // Cleared before the callback, which may therefore create items and send again.
    _isAlreadySent = false;
    if (callback) callback();
}

}  // namespace keyhole::ui
