/*
 * Holds one set of first-person hands under a container and passes show, hide and glow requests on
 * to it. It owns that set: loading another destroys the old one.
 */
#include "characters/player/player_appearance.h"

#include "characters/body/character_points.h"
#include "characters/player/hands.h"
#include "core/extensions/component_extension.h"
#include "core/extensions/transform_extension.h"

namespace keyhole::characters {

void PlayerAppearance::Load(characters::Hands& hands) {
    // Loading the set already held must not destroy it.
    if (Hands != &hands) Clear();
    Hands = &hands;
    hands.GetTransform().SetParent(handsContainer);
    // Comes after the new parent is set, because local values are relative to the container.
    core::TransformExtension::ResetLocalWithScale(hands.GetTransform());
    core::ComponentExtension::GetComponentAndInitialize<CharacterPoints>(hands);
    HideGlow();
}

void PlayerAppearance::ShowHands() {
    if (Hands) Hands->SetActive(true);
}

void PlayerAppearance::HideHands() {
    if (Hands) Hands->SetActive(false);
}

void PlayerAppearance::ShowGlow() {
    if (Hands) Hands->EnableGlow();
}

void PlayerAppearance::HideGlow() {
    if (Hands) Hands->DisableGlow();
}

void PlayerAppearance::Clear() {
    if (Hands) Hands->GetObject().Destroy();
    Hands = nullptr;
}

}  // namespace keyhole::characters
