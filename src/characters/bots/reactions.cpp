/*
 * Shows one of several effects over a bot, skipping those it lacks. Attention and question exclude
 * each other, so each hides the other before it appears.
 */
#include "characters/bots/reactions.h"

#include "characters/effects/effect.h"
#include "engine/platform/input.h"

namespace keyhole::characters {

void Reactions::Fields(engine::FieldVisitor& field) {
    field("attention", attention);
    field("question", question);
    field("scared", scared);
}

void Reactions::ShowAttention() {
    if (question) question->Hide();
    if (attention) attention->Show();
}

void Reactions::ShowQuestion() {
    if (attention) attention->Hide();
    if (question) question->Show();
}

// Leaves the other two marks alone, so it can stand beside either of them.
void Reactions::ShowScared() {
    if (scared) scared->Show();
}

void Reactions::OnFrame() {
    if (!attention || !question) return;
    if (engine::GetInput().WasPressed(engine::Key::R)) ShowAttention();
    if (engine::GetInput().WasPressed(engine::Key::T)) ShowQuestion();
}

}  // namespace keyhole::characters
