#pragma once
#include "engine/scene/Object.h"

#include <optional>
#include <string>

class Button;
class InputField;

/// What the setter popups share: reading a numeric field and dimming an Enter button.
namespace CheatFields {
/// The whole number a field holds, or nothing for an empty field and for text that is not a whole number in range
/// (a lone minus sign, too many digits), which counts as empty.
std::optional<int> Read(const Ref<InputField>& field);
std::optional<int> Read(const std::string& text);
/// Interactable, at alpha 1; else not, at `dimmed`. The alpha goes to the canvas group on the button's object.
void Enable(const Ref<Button>& button, bool on, float dimmed = 0.5f);
/// The input field on the object that holds the input focus, if any.
Ref<InputField> Focused();
} // namespace CheatFields
