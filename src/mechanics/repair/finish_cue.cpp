/*
 * Listens for finished repairs and, when the finished task shares this component's object, shows
 * the cue and hides the trouble.
 */
#include "mechanics/repair/finish_cue.h"

#include "core/events/gameplay_events.h"
#include "mechanics/repair/repair_item.h"

namespace keyhole::mechanics {

void FinishCue::Fields(engine::FieldVisitor& field) {
    field.Required("cue", cue);
    field("trouble", trouble);
}

void FinishCue::Inject(engine::Injector& inject) {
    core::GameplayEvents* events = nullptr;
    inject(events);
    if (!events) return;
    events->RepairFinished.Add(this, [this](RepairItem* item) {
        // Compares the objects, since the task is a different component from this one.
        if (&item->GetObject() != &GetObject()) return;
        cue->SetActive(true);
        if (trouble) trouble->SetActive(false);
    });
}

}  // namespace keyhole::mechanics
