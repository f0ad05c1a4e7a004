/*
 * Lets the player type a new name and stores it in the player data. Each time the popup is enabled
 * or the field changes, Validate trims the text, compares it with the current name and sets the OK
 * button and its grey look to match. OK runs the same check again before it writes the name and
 * saves.
 */
#include "game/avatar/screens/ChangeNamePopupController.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/kitchen/level/GameManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/widgets/ToggleGrayscaleGroup.h"

#include <algorithm>

REGISTER(Customization::View::Layout::ChangeNamePopupController)

namespace Customization::View::Layout {

namespace {
// Empty when there is no game link or player data yet; any typed name then counts as different.
std::string CurrentName() {
    auto link = GameLink::instance.TryGet();
    auto player = link ? link->GetPlayerData() : Shared<PlayerData>();
    return player ? player->playerName : std::string();
}

// Never below 1, even with a limit of 0 or no game manager, so an empty name cannot pass.
int MinimumLength() {
    auto game = GameManager::instance.TryGet();
    return game ? std::max(1, game->minimumCharacterLimit) : 1;
}

void Click() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}
} // namespace

// Spaces, tabs and line ends go from both ends while inner ones stay: "  Ann Lee " becomes "Ann
// Lee". Text of nothing but these gives "".
std::string ChangeNamePopupController::Trim(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// With "Ana" as the current name and a minimum of 3, "Ana" and "Bo" are refused and "Anna" passes.
// The first argument must already be trimmed, or spaces would count towards the length.
bool ChangeNamePopupController::IsValid(const std::string& trimmed, const std::string& current,
                                        int minimumCharacterLimit) {
    return trimmed != current && static_cast<int>(trimmed.size()) >= std::max(1, minimumCharacterLimit);
}

void ChangeNamePopupController::OnEnable() {
    if (_nameInputField) {
        // Cleared without raising the change event; the Validate call below brings the button into
        // line, which for an empty field means off.
        _nameInputField->SetTextWithoutNotify("");
        if (_nameInputField->placeholder)
            if (auto label = _nameInputField->placeholder->GetComponent<Label>()) label->SetText(CurrentName());
    }
    Validate();
}

void ChangeNamePopupController::Validate() {
    _enteredText = Trim(_nameInputField ? _nameInputField->text : std::string());
    bool valid = IsValid(_enteredText, CurrentName(), MinimumLength());
    if (_okayBtn)
        if (auto button = _okayBtn->GetComponent<Button>()) button->SetInteractable(valid);
    if (grayscaleGroup) {
        if (valid)
            grayscaleGroup->GrayscaleOff();
        else
            grayscaleGroup->GrayscaleOn();
    }
}

void ChangeNamePopupController::OnValueChanged(std::string) {
    Validate();
}

void ChangeNamePopupController::OnEndEdit(std::string) {
    Validate();
}

void ChangeNamePopupController::OnOkayBtnClicked() {
    // Reads the field afresh, so the stored name is what stands there now and not what the last
    // event saw.
    Validate();
    if (!IsValid(_enteredText, CurrentName(), MinimumLength())) return;
    Click();
    // The name has to be in the player data before SaveGame, which is told only which data to
    // save.
    if (auto link = GameLink::instance.TryGet())
        if (auto player = link->GetPlayerData()) player->playerName = _enteredText;
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::PLAYER_DATA);
}

void ChangeNamePopupController::OnCloseClicked() {
    Click();
}

} // namespace Customization::View::Layout
