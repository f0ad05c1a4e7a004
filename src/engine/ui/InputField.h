#pragma once
#include "engine/ui/ControlEvent.h"
#include "engine/ui/Selectable.h"

#include "engine/ui/Label.h"

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
ENUM_NAMES(ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin)

/// A line of text the player types into. A tap selects it and starts text input; Return or a tap
/// elsewhere ends the edit. Typed characters that the content type does not allow are dropped, and
/// nothing past `characterLimit` characters (0: no limit) is taken.
class InputField : public Selectable, public SelectHandler {
public:
    Ref<Label> textComponent;
    /// Shown while the text is empty and the field is not being edited.
    Ref<Graphic> placeholder;
    std::string text;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    float caretBlinkRate = 0.85f;
    ControlEvent<std::string> onValueChanged;
    ControlEvent<std::string> onEndEdit;

    InputField() { pressAnimation = false; }
    void SetText(std::string value);
    /// Sets the text without raising onValueChanged.
    void SetTextWithoutNotify(std::string value);
    bool IsFocused() const { return focused; }
    /// Takes typed text as if it came from the keyboard.
    void Type(std::string_view typed);
    void Backspace();

    void OnSelect() override;
    void OnDeselect() override;

    AUTHORED(InputField, textComponent, placeholder, text, characterLimit, contentType, caretBlinkRate, onValueChanged,
             onEndEdit)

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool Allowed(char32_t c, const std::u32string& before) const;
    void Show();
    void EndEdit();
    bool focused = false;
    float blinkClock = 0;
};
