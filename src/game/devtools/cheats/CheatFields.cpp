/*
 * Small helpers that read whole numbers from input fields, switch a button together with its
 * opacity, and find the input field in focus. Null references are accepted and give no result or
 * no action.
 */
#include "game/devtools/cheats/CheatFields.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"

#include <charconv>

namespace CheatFields {

std::optional<int> Read(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end is checked as well: "12a"
    // yields 12 but stops before the "a" and is refused. A leading blank or plus sign is refused
    // too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> Read(const Ref<InputField>& field) {
    if (!field) return std::nullopt;
    return Read(field->text);
}

void Enable(const Ref<Button>& button, bool on, float dimmed) {
    if (!button) return;
    button->SetInteractable(on);
    // A button whose object has no canvas group still changes its interactable state, without the
    // dimming.
    if (auto group = button->object().GetComponent<CanvasGroup>()) group->alpha = on ? 1.f : dimmed;
}

Ref<InputField> Focused() {
    auto events = EventSystem::Current();
    auto selected = events ? events->CurrentSelected() : Ref<Object>();
    return selected ? selected->GetComponent<InputField>() : Ref<InputField>();
}

} // namespace CheatFields
