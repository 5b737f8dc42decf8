/*
 * Shows one skin's model on a stage with its name, a short pop and a purchase effect. Show
 * replaces the model and restarts the pop, while OnFrame separately fits the camera to the
 * screen's shape.
 */
#include "meta/shop/shop_player_presentation.h"

#include <cctype>

#include "engine/platform/input.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/widgets/label.h"
#include "meta/skins/shop_config.h"

namespace keyhole::meta {

namespace {

constexpr float kPopSeconds = 0.35f;
constexpr float kPopFrom = 0.7f;

/// "DarkYellow2" reads as "Dark Yellow 2".
std::string InWords(std::string_view name) {
    std::string words;
    // Zero is not a lowercase letter, so no space is put before the first character. A space needs
    // a lowercase letter before it, so "Red12" becomes "Red 12" and its digits stay together.
    unsigned char previous = 0;
    for (const unsigned char letter : name) {
        if (std::islower(previous) && (std::isupper(letter) || std::isdigit(letter))) words += ' ';
        words += static_cast<char>(previous = letter);
    }
    return words;
}

}  // namespace

void ShopPlayerPresentation::Fields(engine::FieldVisitor& field) {
    field.Required("presentationPoint", presentationPoint);
    field.Required("purchaseEffect", purchaseEffect);
    field.Required("nameText", nameText);
    field.Required("eye", eye);
    field("viewWidth", viewWidth);
    field("viewHeight", viewHeight);
}

void ShopPlayerPresentation::Show(const ShopItemData& skin) {
    if (playerPresentation) playerPresentation->Destroy();
    playerPresentation = skin.presentationObject.Instantiate(presentationPoint->Position(),
                                                             presentationPoint->Rotation(), presentationPoint);
    nameText->text = InWords(skin.name);

    // A pop still running from the previous skin would fight over the same scale, so it is stopped
    // before the scale is reset.
    tween::Kill(presentationPoint);
    presentationPoint->SetLocalScale(Vec3(kPopFrom));
    tween::Scale(*presentationPoint, 1, kPopSeconds).SetEase(Ease::EaseOutBack);
}

void ShopPlayerPresentation::PlayPurchaseEffect() {
    purchaseEffect->SetActive(true);
    purchaseEffect->Restart();
}

void ShopPlayerPresentation::OnFrame() {
    const Vec2 screen = engine::ScreenSize();
    // Width decides on narrow screens. With the default 1 and 0.5, a 1920x1080 screen needs
    // 0.5625, about 31.4 degrees, while 2400x1080 would need 0.45 and is held at 0.5, about 28.1
    // degrees.
    const float height = std::max(viewHeight, viewWidth * screen.y / screen.x);
    eye->fieldOfView = 2 * std::atan(height / 2) * engine::kRadToDeg;
}

}  // namespace keyhole::meta
