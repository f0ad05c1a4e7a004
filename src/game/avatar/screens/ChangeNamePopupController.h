#pragma once
#include "engine/scene/Object.h"

#include <string>

class InputField;
class ToggleGrayscaleGroup;

namespace Customization::View::Layout {

/// The settings' change-name popup: the field's placeholder shows the current name; OK takes the typed name
/// without the spaces around it, once it differs from the current one and is long enough.
class ChangeNamePopupController : public Component {
public:
    Ref<InputField> _nameInputField;
    Ref<Object> _okayBtn;
    Ref<ToggleGrayscaleGroup> grayscaleGroup;
    std::string _enteredText;

    void OnValueChanged(std::string text);
    void OnEndEdit(std::string text);
    void OnOkayBtnClicked();
    void OnCloseClicked();
    /// The text without white space at either end.
    static std::string Trim(const std::string& text);
    /// Whether the trimmed text can become the name: not the current name and at least the minimum length.
    static bool IsValid(const std::string& trimmed, const std::string& current, int minimumCharacterLimit);

    AUTHORED(ChangeNamePopupController, _nameInputField, _okayBtn, grayscaleGroup)
    OPERATIONS(ChangeNamePopupController, OnValueChanged, OnEndEdit, OnOkayBtnClicked, OnCloseClicked)

protected:
    void OnEnable() override;

private:
    void Validate();
};

} // namespace Customization::View::Layout
