#pragma once

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

namespace keyhole::engine {
class Animator;
}

namespace keyhole::flow {

/// A settings pop-up that its animator folds out and in, by the states OpenSettings and CloseSettings.
class SettingsUi : public engine::Component {
public:
    struct ButtonInfo {
        void Fields(engine::FieldVisitor& field);
        void Show(bool active) const { Image->sprite = Icons[active ? 0 : 1]; }

        Ref<engine::Image> Image;
        std::array<Sprite, 2> Icons;  ///< On and off.
    };

    void Fields(engine::FieldVisitor& field) override;

    void Initialize();
    /// Turns a running fold around where it is.
    void SettingsClick();
    void UpdateSound(bool active) const { _soundButtonInfo.Show(active); }
    void UpdateTaptic(bool active) const { _vibrationButtonInfo.Show(active); }
    void ToMenu();

private:
    ButtonInfo _soundButtonInfo;
    ButtonInfo _vibrationButtonInfo;
    Ref<engine::Animator> _animator;
    bool _isActive = false;
};

}  // namespace keyhole::flow
