#pragma once

#include <map>

#include "core/pool/pool_object.h"
#include "engine/widgets/sprite.h"

namespace keyhole::engine {
class Image;
class Label;
}  // namespace keyhole::engine

namespace keyhole::mechanics {
class PowerUp;
enum class PowerUpType;
}  // namespace keyhole::mechanics

namespace keyhole::ui {

/// The badge of one running power-up.
class PowerUpTimer : public core::PoolObject {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Setup(engine::Sprite icon, const std::string& time);
    void UpdateTime(const std::string& time);

    Ref<engine::Image> iconImage;
    Ref<engine::Label> timerText;
};

/// The badges of the running power-ups, at most one of each type.
class PowerUpView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Initialize() { _timers.clear(); }
    void Activate(mechanics::PowerUpType type, const std::string& time, engine::Sprite iconSprite);
    void SetTime(mechanics::PowerUpType type, const std::string& value);
    void Deactivate(const mechanics::PowerUp& powerUp);

    Template<PowerUpTimer> powerUpTimerTemplate;
    Ref<engine::Transform> container;

private:
    std::map<mechanics::PowerUpType, Ref<PowerUpTimer>> _timers;
};

}  // namespace keyhole::ui
