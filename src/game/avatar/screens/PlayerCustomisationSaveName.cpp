/*
 * Runs the name popup: OnEnable puts the stored or default name into the field, edits re-check the
 * OK button, and SaveName writes the name to the player record, saves and closes. The field's own
 * text is the one source of the name, which Name reads for the checks and the save alike.
 * ApplyOkRule has to run after each change of that text.
 */
#include "game/avatar/screens/PlayerCustomisationSaveName.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/kitchen/level/GameManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/widgets/ToggleGrayscaleGroup.h"

#include <algorithm>

REGISTER(Customization::View::Layout::PlayerCustomisationSaveName)

namespace Customization::View::Layout {

namespace {
int MinimumLength() {
    auto game = GameManager::instance.TryGet();
    // The minimum is at least one letter whatever the game manager holds.
    return game ? std::max(1, game->minimumCharacterLimit) : 1;
}
} // namespace

// The limit is raised to at least 1, so a limit of 0 still refuses an empty name. With a limit of
// 3, "Al" is refused and "Ali" taken.
bool PlayerCustomisationSaveName::IsAcceptable(const std::string& name, int minimumCharacterLimit) {
    return !name.empty() && static_cast<int>(name.size()) >= std::max(1, minimumCharacterLimit);
}

std::string PlayerCustomisationSaveName::Name() const {
    return nameInputField ? nameInputField->text : std::string();
}

void PlayerCustomisationSaveName::OnEnable() {
    auto link = GameLink::instance.TryGet();
    auto player = link ? link->GetPlayerData() : Shared<PlayerData>();
    std::string stored = player ? player->playerName : std::string();
    // Setting the text without notifying keeps OnValueChanged, and its analytics event, for the
    // player's own edits. That is why ApplyOkRule is called by hand below.
    if (nameInputField) nameInputField->SetTextWithoutNotify(stored.empty() ? DefaultName : stored);
    if (closeBtn) closeBtn->SetActive(!stored.empty());
    if (auto provider = DataProvider::instance.TryGet(); wallpaper && provider)
        wallpaper->SetActive(provider->GetPlayer_PrefNew("pc_onboardState") > 0);
    ApplyOkRule();
    if (!focusedOnce) {
        focusedOnce = true;
        StartRoutine(FocusLater());
    }
}

Routine PlayerCustomisationSaveName::FocusLater() {
    // Real seconds pass even while game time is paused. The field is tested after the wait because
    // it may be gone by then.
    co_await WaitRealSeconds(1);
    if (!nameInputField) co_return;
    if (auto events = EventSystem::Current()) events->SetSelected(nameInputField->ObjectRef());
}

void PlayerCustomisationSaveName::ApplyOkRule() {
    bool ok = IsAcceptable(Name(), MinimumLength());
    if (okayBtn) okayBtn->SetInteractable(ok);
    if (grayscaleGroup) {
        if (ok)
            grayscaleGroup->GrayscaleOff();
        else
            grayscaleGroup->GrayscaleOn();
    }
}

// The argument is ignored: the rule and the event both read the field itself.
void PlayerCustomisationSaveName::OnValueChanged(std::string) {
    ApplyOkRule();
    AnalyticsMediator::FireEvent("Enter_name_popup_on_value_changed", AnalyticsMediator::Pairs{{"Name", Name()}});
}

void PlayerCustomisationSaveName::OnEndEdit(std::string) {
    ApplyOkRule();
}

void PlayerCustomisationSaveName::SaveName() {
    AnalyticsMediator::FireEvent("Enter_name_popup_save_trigger");
    std::string name = Name();
    // Only an empty name is refused here; the minimum length is kept by ApplyOkRule, which
    // disables the OK button.
    if (name.empty()) {
        AnalyticsMediator::FireEvent("Enter_name_popup_save_fails", AnalyticsMediator::Pairs{{"Name", "Empty"}});
        return;
    }
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    if (auto link = GameLink::instance.TryGet())
        if (auto player = link->GetPlayerData()) player->playerName = name;
    // The save follows the change of the record, otherwise the old name would be written.
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::PLAYER_DATA);
    if (popup2Btn) popup2Btn->CancelPopUp();
    AnalyticsMediator::FireEvent("Enter_name_popup_cancel", AnalyticsMediator::Pairs{{"Name", name}});
    AnalyticsMediator::FireEvent("Enter_name_popup_save_success", AnalyticsMediator::Pairs{{"Name", name}});
}

} // namespace Customization::View::Layout
