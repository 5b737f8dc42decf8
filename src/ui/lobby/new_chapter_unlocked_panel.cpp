/*
 * Fills the panel with a chapter's picture and name, and accepts the closing touch only after the
 * animation has ended.
 */
#include "ui/lobby/new_chapter_unlocked_panel.h"

#include "core/routines/wait_for_animation.h"
#include "engine/animation/animator.h"

namespace keyhole::ui {

void NewChapterUnlockedPanel::Fields(engine::FieldVisitor& field) {
    field.Required("chapterImage", chapterImage);
    field.Required("chapterNameText", chapterNameText);
}

void NewChapterUnlockedPanel::Load(const Sprite& chapterSprite, std::string_view chapterName) {
    chapterImage->sprite = chapterSprite;
    chapterNameText->text = fmt::format("{}<br>Unlocked!", chapterName);
}

Routine NewChapterUnlockedPanel::AllowClosing() {
    co_await core::WaitForAnimation(GetComponent<engine::Animator>());
    const Ref<engine::EventTrigger> trigger = GetComponent<engine::EventTrigger>();
    // Set after the wait, so this panel does not react to touches earlier. Destroying the object
    // ends the panel too, so pointers to it must not outlive the touch.
    trigger->SetClickHandler([this] { GetObject().Destroy(); });
}

}  // namespace keyhole::ui
