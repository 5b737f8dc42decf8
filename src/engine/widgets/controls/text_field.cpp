/*
 * Edits a line of UTF-8 text frame by frame while `_editing` is set, which a click does. OnFrame
 * builds the new text in a copy and hands it to SetText, so that a frame's typing raises
 * ValueChanged at most once, and EditEnded follows it.
 */
#include "engine/widgets/controls/text_field.h"

#include "engine/platform/input.h"

namespace keyhole::engine {

namespace {

bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a character: "é" is C3 A9, so dropping it removes A9 and
    // then C3.
    return (byte & 0xC0) != 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char dropped = text.back();
        text.pop_back();
        if (StartsCharacter(dropped)) return;
    }
}

}  // namespace

void TextField::Fields(FieldVisitor& field) {
    field("text", _text);
    field.Required("label", label);
    field("placeholder", placeholder);
    field("digitsOnly", digitsOnly);
    field("characterLimit", characterLimit);
    // The trimming loop in OnFrame relies on this: below zero, even an empty text would be too
    // long and the loop would not end.
    field.Check(characterLimit > 0, "needs a characterLimit above zero");
}

void TextField::SetText(std::string text) {
    const bool changed = _text != text;
    _text = std::move(text);
    ShowText();
    if (changed) ValueChanged.Raise(_text);
}

void TextField::OnPointerClick(const PointerEvent& /*event*/) {
    _editing = true;
    ShowText();
}

void TextField::OnFrame() {
    if (!_editing) return;
    const Input& input = GetInput();
    std::string text = _text;
    if (input.WasPressed(Key::Backspace)) DropLastCharacter(text);
    for (const char byte : input.TypedText()) {
        if (!digitsOnly || (byte >= '0' && byte <= '9')) text += byte;
    }
    while (std::ranges::count_if(text, StartsCharacter) > characterLimit) DropLastCharacter(text);

    const bool touchedElsewhere = input.WasPointerPressed() && !GetRect().Contains(input.PointerPosition());
    // Settled before SetText, whose ShowText then already leaves out the cursor bar.
    _editing = !touchedElsewhere && !input.WasPressed(Key::Enter) && !input.WasPressed(Key::Escape);
    SetText(std::move(text));
    if (!_editing) EditEnded.Raise(_text);
}

void TextField::ShowText() {
    label->text = _editing ? _text + '|' : _text;
    if (placeholder) placeholder->SetActive(!_editing && _text.empty());
}

}  // namespace keyhole::engine
