/*
 * Builds the language list, tracks which row is checked and asks the localization manager for the
 * switch. Two pairs of values drive it: the current language, read when the popup opens, and the
 * checked one, changed by taps on the rows. Both the first check and later taps pass through
 * LanguageChecked, which updates the rows and then the OK button. The popup hides itself only from
 * the callback of a successful switch.
 */
#include "game/ui/settings/LanguageSelectPopupController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/localization/Localize.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

#include <exception>

REGISTER(LanguageTabController)
REGISTER(LanguageSelectPopupController)

void LanguageTabController::Init(const std::string& title, const std::string& code, const std::string& logo) {
    // The title is kept in its enum form, not as displayed, because LanguageChecked and the
    // language switch are later given this value.
    languageTitle = title;
    languageCode = code;
    // The row names its language as its speakers write it, whatever the game's language is now.
    LanguageNames language{};
    // A title that is not a known language name is shown as it was passed.
    std::string shown = TryParseEnum(title, language) ? std::string(OwnName(language)) : title;
    if (languageText) languageText->SetText(shown + " (" + code + ")");
    if (flag) flag->SetSprite(logo);
}

void LanguageSelectPopupController::OnEnable() {
    currentLanguage = LocalizationManager::CurrentLanguage();
    // The code takes the same route through GetLanguageCode and EnumName as the codes of the rows,
    // so the two can be compared as text.
    currentLanguageCode =
        std::string(EnumName(LocalizationManager::GetLanguageCode(LocalizationManager::CurrentLanguageCode())));
    if (languageSelectTitle) languageSelectTitle->Translate("LanguageSelectPopup_Title");
    SetLanguageSelectScreen();
    // Set only after the rows are built: while it is empty OnValueChanged1 makes no sound, so
    // checking the current language on opening is silent.
    if (AudioController::instance)
        playAudio = [] {
            if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
        };
    // A failure in analytics is logged and must not keep the popup from opening.
    try {
        AnalyticsMediator::FireLanguageTabOpened(currentLanguage);
    } catch (const std::exception&) {
        QelDebug::LogError("failed to fire current language analytics");
    }
}

void LanguageSelectPopupController::OnDisable() {
    playAudio = nullptr;
}

void LanguageSelectPopupController::SetLanguageSelectScreen() {
    auto languages = LocalizationManager::GetAllLanguages();
    totalLanguages = static_cast<int>(languages.size());
    for (auto language : languages) {
        std::string title(EnumName(language));
        std::string code(EnumName(LocalizationManager::GetLanguageCode(language)));
        std::string logo;
        // The first matching entry wins; a language without an entry passes an empty logo to its
        // row.
        for (const auto& entry : languageLogo)
            if (entry.languageName == language) {
                logo = entry.logo;
                break;
            }
        auto row = Instantiate(languageStripe, languageStripeParent);
        // Each row is named by its language, so that it can be found (and tapped) by name.
        row->object().SetName("Row_" + code);
        row->object().transform().localPosition = {};
        row->object().transform().localScale = Vec3::One();
        row->object().SetActive(true);
        row->Init(title, code, logo);
        if (row->toggle) {
            row->toggle->SetGroup(toggleGroup);
            // The toggle is cleared before the listener is added and without notifying, so
            // building the list does not count as a choice.
            row->toggle->SetIsOnWithoutNotify(false);
            row->toggle->onValueChanged.Add(*this, [this, row](bool isOn) { OnValueChanged1(isOn, row); });
        }
    }
    LanguageChecked(currentLanguageCode, currentLanguage);
}

void LanguageSelectPopupController::OnValueChanged1(bool isOn, const Ref<LanguageTabController>& row) {
    // Checking one row unchecks another, and that row reports as well; only the row turned on is a
    // choice.
    if (!isOn || !row) return;
    if (playAudio) playAudio();
    LanguageChecked(row->languageCode, row->languageTitle);
}

void LanguageSelectPopupController::LanguageChecked(const std::string& code, const std::string& language) {
    // Setting a toggle below can lead back here through OnValueChanged1. Because the checked
    // language is stored before the loop, that nested call returns at once.
    if (checkedLanguage == language) return;
    checkedLanguage = language;
    checkedLanguageCode = code;
    auto rows = languageStripeParent->Children();
    // Bounded by both counts, so a parent with fewer children than there are languages is not read
    // past its end.
    for (int i = 0; i < totalLanguages && i < rows.Count(); ++i) {
        auto row = rows[i]->GetComponent<LanguageTabController>();
        if (!row) continue;
        bool checked = row->languageCode == code;
        if (row->toggle) row->toggle->SetIsOn(checked);
        if (row->checkBox) row->checkBox->SetColor(checked ? checkedColorCode : uncheckedColorCode);
    }
    EnableDisableOkButton();
}

void LanguageSelectPopupController::EnableDisableOkButton() {
    // Checking another language gives an active button at full opacity; going back to the current
    // one disables it and dims it to 0.7.
    bool differs = currentLanguageCode != checkedLanguageCode;
    selectButton->interactable = differs;
    if (auto group = selectButton->GetComponent<CanvasGroup>()) group->alpha = differs ? 1.0f : 0.7f;
}

void LanguageSelectPopupController::LanguageSelected() {
    if (playAudio) playAudio();
    // The result may arrive after the popup has been destroyed, so the callback holds a handle and
    // tests it.
    LocalizationManager::OnLanguageChanged(checkedLanguage, [self = Ref(this)](bool result) {
        if (self) self->OnLanguageChangeCallback(result);
    });
}

void LanguageSelectPopupController::OnLanguageChangeCallback(bool result) {
    // After a failed switch the popup stays open with the choice still checked, and the player can
    // try again.
    if (!result) return;
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
        if (auto global = popups->_globalPopups.TryGet()) global->HideLanguageSelectPopup();
    try {
        AnalyticsMediator::FireLanguageChanged(checkedLanguage);
    } catch (const std::exception&) {
        QelDebug::LogError("Language analytics failed to fire");
    }
}

// Plays the click only; the popup is not hidden here. It asks the audio controller directly and so
// does not depend on `playAudio`.
void LanguageSelectPopupController::Close() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}
