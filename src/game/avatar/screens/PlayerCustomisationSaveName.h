#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <string>

class Button;
class InputField;
class Label;
namespace Kelvane::Popup {
class Popup2Btn;
}
class ToggleGrayscaleGroup;

namespace Customization::View::Layout {

/// The name popup at the end of the onboarding (and the body of the name screen): the stored name, or "Robin"
/// without a close button when none is stored; OK stores the typed name and saves.
class PlayerCustomisationSaveName : public Component {
public:
    static inline const std::string DefaultName = "Robin";

    Ref<Object> wallpaper;
    Ref<InputField> nameInputField;
    Ref<Object> parentCenter;
    Ref<Button> okayBtn;
    Ref<ToggleGrayscaleGroup> grayscaleGroup;
    Ref<Kelvane::Popup::Popup2Btn> popup2Btn;
    float TopPos = 0.8f;
    Ref<Object> closeBtn;

    void SaveName();
    void OnValueChanged(std::string text);
    void OnEndEdit(std::string text);
    /// Whether OK takes a name: not empty and at least the game's minimum length.
    static bool IsAcceptable(const std::string& name, int minimumCharacterLimit);

    AUTHORED(PlayerCustomisationSaveName, wallpaper, nameInputField, parentCenter, okayBtn, grayscaleGroup, popup2Btn,
             TopPos, closeBtn)
    OPERATIONS(PlayerCustomisationSaveName, SaveName, OnValueChanged, OnEndEdit)

protected:
    void OnEnable() override;

private:
    void ApplyOkRule();
    std::string Name() const;
    Routine FocusLater();
    bool focusedOnce = false;
};

} // namespace Customization::View::Layout
