/*
 * Mirrors the local ad source on screen. Each frame asks the source whether an ad is running and
 * redraws the cover and countdown from its answer, while the buttons hand clicks and closing back
 * to it. No ad state is kept here.
 */
#include "meta/ads/house_ad_screen.h"

#include "engine/platform/local_ad_source.h"

namespace keyhole::meta {

using engine::LocalAdSource;

void HouseAdScreen::Fields(engine::FieldVisitor& field) {
    field.Required("cover", cover);
    field.Required("adButton", adButton);
    field.Required("closeButton", closeButton);
    field.Required("timeFill", timeFill);
    field.Required("secondsText", secondsText);
    field.Required("rewardNote", rewardNote);
}

void HouseAdScreen::OnCreated() {
    // An ad network brings its own screens.
    SetEnabled(LocalAdSource::Find() != nullptr);
    adButton->SetClickHandler([] { LocalAdSource::Find()->Click(); });
    closeButton->SetClickHandler([] { LocalAdSource::Find()->Close(); });
}

void HouseAdScreen::OnFrame() {
    // Dereferenced unchecked, which relies on OnCreated having disabled the component where there
    // is no local source.
    const LocalAdSource& source = *LocalAdSource::Find();
    cover->SetActive(source.Running().has_value());
    if (!source.Running()) return;
    rewardNote->SetActive(source.Running() == engine::AdFormat::Rewarded);
    timeFill->fillAmount = source.SecondsLeft() / LocalAdSource::kAdSeconds;
    // Rounded up, so 4.2 seconds left reads 5.
    secondsText->text = std::to_string(static_cast<int>(std::ceil(source.SecondsLeft())));
}

}  // namespace keyhole::meta
