#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "engine/scene/Object.h"
#include "game/core/remote/localization/LanguageNames.h"

#include <functional>
#include <string>

class Button;
class CanvasGroup;
class Image;
class Label;
class Localize;
class Toggle;
class ToggleGroup;

/// A language's flag, as the popup authors it.
struct LanguageLogo {
    LanguageNames languageName = LanguageNames::English;
    std::string logo;
    RECORD(LanguageLogo, languageName, logo)
};

/// One row of the language list: the language's name with its code, its flag and its check box.
class LanguageTabController : public Component {
public:
    std::string languageTitle;
    std::string languageCode;
    Ref<Label> languageText;
    Ref<Image> flag;
    Ref<Image> checkBox;
    Ref<Toggle> toggle;

    /// Shows "title (code)" and the flag; an empty logo leaves the flag without a sprite.
    void Init(const std::string& title, const std::string& code, const std::string& logo);

    AUTHORED(LanguageTabController, languageText, flag, checkBox, toggle)
};

/// The language popup: one row for every language the localization manifest enables, the current one checked.
/// OK is live only while the checked language differs from the current one; it switches the game's language
/// and closes the popup once the switch has succeeded. Every showing builds the rows afresh.
class LanguageSelectPopupController : public Component {
public:
    Ref<Object> languageStripeParent;
    Ref<LanguageTabController> languageStripe;
    Ref<ToggleGroup> toggleGroup;
    Ref<Button> selectButton;
    Ref<Localize> languageSelectTitle;
    List<LanguageLogo> languageLogo;
    Color checkedColorCode{168 / 255.0f, 69 / 255.0f, 12 / 255.0f, 1};
    Color uncheckedColorCode{247 / 255.0f, 163 / 255.0f, 65 / 255.0f, 1};

    std::string currentLanguage;
    std::string currentLanguageCode;
    std::string checkedLanguage;
    std::string checkedLanguageCode;
    int totalLanguages = 0;

    void SetLanguageSelectScreen();
    void LanguageChecked(const std::string& code, const std::string& language);
    void OnValueChanged1(bool isOn, const Ref<LanguageTabController>& row);
    void EnableDisableOkButton();
    void LanguageSelected();
    void OnLanguageChangeCallback(bool result);
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void()> playAudio;

public:
    AUTHORED(LanguageSelectPopupController, languageStripeParent, languageStripe, toggleGroup, selectButton,
             languageSelectTitle, languageLogo, checkedColorCode, uncheckedColorCode)
    OPERATIONS(LanguageSelectPopupController, LanguageSelected, Close)
    FIELD_MARKS(LanguageSelectPopupController, Required(languageStripeParent), Required(languageStripe),
                Required(selectButton))
};
