/*
 * Turns key input into an edited line of text and draws it through a label. While the field is
 * focused, Update hands the frame's input to Type, which filters it and appends it at the end;
 * there is no cursor position. The text member holds the real value, and Show derives the masked,
 * escaped and careted string from it, so a change to text must be followed by Show. Focus begins
 * in OnSelect and ends in EndEdit, whichever way the edit is left.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/text/RichText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

#include <string_view>

REGISTER(InputField)

namespace {

bool Digit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool Letter(char32_t c) {
    // Anything beyond ASCII counts as a letter, so names in other scripts pass; callers that want
    // ASCII test for it themselves.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c > 0x7F;
}

/// Rich-text tags typed by the player are shown as typed, not applied.
std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s)
        out += c == '<' ? std::string("<\xE2\x80\x8B") : std::string(1, c);
    return out;
}

} // namespace

bool InputField::Allowed(char32_t c, const std::u32string& before) const {
    // Control characters never enter the text, so a line break or backspace within the typed
    // string is dropped here.
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password: return true;
    case ContentType::Pin: return Digit(c);
    case ContentType::IntegerNumber: return Digit(c) || (c == '-' && before.empty());
    case ContentType::DecimalNumber:
        // Since typing only appends, an empty `before` means the first place: "-1.5" passes, while
        // a second '.' or a later '-' is dropped.
        return Digit(c) || (c == '-' && before.empty()) || (c == '.' && before.find(U'.') == std::u32string::npos);
    case ContentType::Alphanumeric: return (Letter(c) && c < 0x80) || Digit(c);
    case ContentType::Name: return Letter(c) || c == ' ' || c == '\'' || c == '-';
    case ContentType::EmailAddress:
        return (c < 0x80 && (Letter(c) || Digit(c))) ||
               std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
    }
    return false;
}

void InputField::SetText(std::string value) {
    std::string before = text;
    SetTextWithoutNotify(std::move(value));
    if (text != before) onValueChanged.Invoke(*this, text);
}

void InputField::SetTextWithoutNotify(std::string value) {
    std::u32string kept;
    // The limit counts code points, not bytes: with a limit of 3, "héllo" keeps "hél", which is 4
    // bytes. The content type is not consulted for text set from code.
    for (char32_t c : text::DecodeUtf8(value)) {
        if (characterLimit > 0 && static_cast<int>(kept.size()) >= characterLimit) break;
        kept += c;
    }
    std::string next = EncodeUtf8(kept);
    if (next == text) return;
    text = std::move(next);
    Show();
}

void InputField::Type(std::string_view typed) {
    std::u32string current = text::DecodeUtf8(text);
    bool changed = false;
    for (char32_t c : text::DecodeUtf8(typed)) {
        if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) break;
        // A refused character is skipped and the rest still tried: "1a2" typed into a Pin field
        // gives "12".
        if (!Allowed(c, current)) continue;
        // Names get a capital at the start and after a space: "anna lee" becomes "Anna Lee".
        if (contentType == ContentType::Name && c < 0x80 && (current.empty() || current.back() == ' ') && c >= 'a' &&
            c <= 'z')
            c = c - 'a' + 'A';
        current += c;
        changed = true;
    }
    if (!changed) return;
    text = EncodeUtf8(current);
    Show();
    onValueChanged.Invoke(*this, text);
}

void InputField::Backspace() {
    std::u32string current = text::DecodeUtf8(text);
    if (current.empty()) return;
    // Decoding first removes a whole code point, never half of a multi-byte one.
    current.pop_back();
    text = EncodeUtf8(current);
    Show();
    onValueChanged.Invoke(*this, text);
}

void InputField::Show() {
    std::string shown = text;
    if (contentType == ContentType::Password || contentType == ContentType::Pin)
        shown = std::string(text::DecodeUtf8(text).size(), '*');
    shown = Escaped(shown);
    // The caret shows in even blink periods: at a rate of 0.85 it is on until 0.85 s, then off
    // until 1.7 s. A rate of 0 or less keeps it steady and avoids the division.
    bool caret = focused && (caretBlinkRate <= 0 || static_cast<int>(blinkClock / caretBlinkRate) % 2 == 0);
    if (caret) shown += "|";
    if (textComponent) textComponent->SetText(shown);
    if (placeholder) placeholder->object().SetActive(text.empty() && !focused);
}

void InputField::OnSelect() {
    if (!IsInteractable()) return;
    focused = true;
    blinkClock = 0;
    Input::SetTextInputActive(true);
    Show();
}

void InputField::OnDeselect() {
    if (focused) EndEdit();
}

void InputField::EndEdit() {
    // Cleared before the event, so listeners see the field unfocused and a later OnDeselect or
    // OnDisable does not end the edit twice.
    focused = false;
    Input::SetTextInputActive(false);
    Show();
    onEndEdit.Invoke(*this, text);
}

void InputField::Update() {
    Selectable::Update();
    if (!focused) return;
    blinkClock += Time::UnscaledDeltaTime();
    if (!Input::InputString().empty()) Type(Input::InputString());
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Escape)) {
        // If this object holds the selection, clearing that leaves the end of the edit to
        // OnDeselect. Escape keeps the typed text, as Return does.
        if (auto system = EventSystem::Current(); system && system->CurrentSelected() == ObjectRef())
            system->SetSelected({});
        else
            EndEdit();
        return;
    }
    // Redrawn each focused frame so that the caret blinks.
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused) EndEdit();
}
