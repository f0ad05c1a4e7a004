/*
 * Takes numbers typed into two cheat popups and applies them to the balances or to the story and
 * level progress. In both, an edit first normalises the focused field and then runs Validate,
 * which enables an Enter button only while its field holds a readable number. An Enter handler
 * checks the value again, applies it and calls Done, which clears the field, updates the buttons
 * and refreshes the counters. That refresh also saves the economy data, so a handler that returns
 * early saves nothing.
 */
#include "game/devtools/cheats/DummyGemsCoinsSetter.h"

#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/avatar/screens/PrimaryLayoutView.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/devtools/cheats/CheatFields.h"
#include "game/kitchen/level/GameManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/hub/ResturantScreenController.h"
#include "game/upgrades/screen/UpgradeScreenController.h"

REGISTER(DummyGemsCoinsSetter)
REGISTER(DummyLevelStorySetter)

namespace {
/// Rewrites the focused plain field: a number below 1 as "0", any other as its plain decimal text.
void NormaliseFocused(bool belowOneEmpties) {
    // The focused field is the one being edited, so a single handler can serve a whole popup.
    // Empty or unreadable text is left as typed. Both callers pass false, so a number below 1
    // becomes "0" and the field is not emptied.
    auto field = CheatFields::Focused();
    if (!field || field->text.empty()) return;
    auto value = CheatFields::Read(field->text);
    if (!value) return;
    if (*value < 1)
        field->SetText(belowOneEmpties ? "" : "0");
    else
        field->SetText(ToText(*value));
}

void EmptyFocused() {
    if (auto field = CheatFields::Focused()) field->SetText("");
}

// Each screen is refreshed only if it exists at the moment. The save at the end does not depend on
// them, so a change is saved even when none of these counters is open.
void RefreshCounters(bool withAvatar) {
    if (auto* link = UILink::instance.TryGet())
        if (auto* hub = link->resturant.TryGet()) hub->RefreshHUD();
    if (auto upgrades = FindObjectOfType<UI::UpgradeScreenController>()) upgrades->RefreshHUD();
    if (auto* view = Customization::View::Layout::PrimaryLayoutView::current; view && withAvatar) view->RefreshHUD();
    if (auto provider = DataProvider::instance) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
}

void Clear(const Ref<InputField>& field) {
    if (field) field->SetText("");
}
} // namespace

// ---- Balances ----

void DummyGemsCoinsSetter::OnEnable() {
    Validate();
}

void DummyGemsCoinsSetter::OnValueChanged() {
    NormaliseFocused(false);
    Validate();
}

void DummyGemsCoinsSetter::OnValueEnd() {
    OnValueChanged();
}

// Selecting a field empties it, so typing starts from nothing. Validate then brings the buttons in
// line with the emptied field.
void DummyGemsCoinsSetter::OnValueSelected() {
    EmptyFocused();
    Validate();
}

void DummyGemsCoinsSetter::ResetAllInputText() {
    for (const auto& field : {gemsInputField, coinsInputField, bankNotesInputField, leaderboardScoreInputField})
        Clear(field);
}

// Tests only that a number can be read. Its range is left to the Enter handlers, which turn down
// negative values themselves.
void DummyGemsCoinsSetter::Validate() {
    CheatFields::Enable(gemsEnterBtn, CheatFields::Read(gemsInputField).has_value());
    CheatFields::Enable(coinsEnterBtn, CheatFields::Read(coinsInputField).has_value());
    CheatFields::Enable(bankNotesEnterBtn, CheatFields::Read(bankNotesInputField).has_value());
    CheatFields::Enable(leaderboardScoreEnterBtn, CheatFields::Read(leaderboardScoreInputField).has_value());
}

void DummyGemsCoinsSetter::Refresh() {
    RefreshCounters(true);
}

// The field is cleared before Validate so that its button is judged on the empty text. Refresh
// comes last and saves the new balance.
void DummyGemsCoinsSetter::Done(const Ref<InputField>& field) {
    Clear(field);
    Validate();
    Refresh();
}

// The balance is replaced by two additions: with 120 gems held and 50 typed, the calls are
// AddGem(-120) and AddGem(50). An unreadable or negative value, or a missing link, returns before
// Done and leaves the field as typed.
void DummyGemsCoinsSetter::OnGemsSet() {
    auto value = CheatFields::Read(gemsInputField);
    auto* link = GameLink::instance.TryGet();
    if (!value || *value < 0 || !link) return;
    link->AddGem(-link->GetGem());
    link->AddGem(*value);
    Done(gemsInputField);
}

// Works like OnGemsSet. A typed 0 is accepted and takes away the coins held without adding new
// ones.
void DummyGemsCoinsSetter::OnCoinsSet() {
    auto value = CheatFields::Read(coinsInputField);
    auto* link = GameLink::instance.TryGet();
    if (!value || *value < 0 || !link) return;
    link->AddCoin(-link->GetCoin());
    link->AddCoin(*value);
    Done(coinsInputField);
}

void DummyGemsCoinsSetter::OnBankNotesSet() {
    auto value = CheatFields::Read(bankNotesInputField);
    auto* link = GameLink::instance.TryGet();
    if (!value || *value < 0 || !link) return;
    link->AddBankNotes(-link->GetBankNotes());
    link->AddBankNotes(*value);
    Done(bankNotesInputField);
}

// Unlike the three balances, this value is added and does not replace the old one: entering 10
// twice passes 10 to AddCuisineHappyCustomer twice. It needs the provider and its economy handler,
// not the link.
void DummyGemsCoinsSetter::OnLeaderboardScoreSet() {
    auto value = CheatFields::Read(leaderboardScoreInputField);
    auto* provider = DataProvider::instance.TryGet();
    if (!value || *value < 0 || !provider || !provider->economy) return;
    provider->economy->AddCuisineHappyCustomer(*value);
    Done(leaderboardScoreInputField);
}

void DummyGemsCoinsSetter::LogTouchAlert() {
    QelDebug::Log("DummyGemsCoinsSetter : touch alert raised");
}

// ---- Story and level ----

void DummyLevelStorySetter::OnEnable() {
    Validate();
}

void DummyLevelStorySetter::OnValueChanged() {
    NormaliseFocused(false);
    Validate();
}

void DummyLevelStorySetter::OnValueEnd() {
    OnValueChanged();
}

void DummyLevelStorySetter::OnValueSelected() {
    EmptyFocused();
    Validate();
}

void DummyLevelStorySetter::ResetAllInputText() {
    Clear(storyInputField);
    Clear(levelInputField);
}

// Besides the buttons, this refreshes the labels for the current state. Stored numbers count from
// 0 and are shown one higher, so a stored episode of -1 appears as 0. A label keeps its text while
// its source is missing.
void DummyLevelStorySetter::Validate() {
    auto* link = GameLink::instance.TryGet();
    auto* provider = DataProvider::instance.TryGet();
    if (link && currentEpisodeText) currentEpisodeText->SetText(ToText(link->GetEpisodeNumber() + 1));
    if (link && currentStoryText) currentStoryText->SetText(ToText(link->GetConversationNumber() + 1));
    if (provider && currentLevelText) currentLevelText->SetText(ToText(provider->levelNumber() + 1));
    CheatFields::Enable(episodeEnterBtn, CheatFields::Read(episodeInputField).has_value());
    CheatFields::Enable(storyEnterBtn, CheatFields::Read(storyInputField).has_value());
    CheatFields::Enable(levelEnterBtn, CheatFields::Read(levelInputField).has_value());
}

// Passes false, so the avatar screen's counters are left out, but the save still takes place.
void DummyLevelStorySetter::Refresh() {
    RefreshCounters(false);
}

// The typed value goes into the label first, then Validate overwrites it with the stored number
// plus 1 if the source exists. The typed number therefore stays only when there is nothing to read
// back.
void DummyLevelStorySetter::Done(const Ref<InputField>& field, const Ref<Label>& label, int value) {
    if (label) label->SetText(ToText(value));
    Clear(field);
    Validate();
    Refresh();
}

void DummyLevelStorySetter::OnEpisodeSet() {
    auto value = CheatFields::Read(episodeInputField);
    auto* game = GameManager::instance.TryGet();
    if (!value || *value < 0 || !game) return;
    // 0 stores the no-episode value, -1.
    game->CheatForEpisodeProgression(*value - 1);
    Done(episodeInputField, currentEpisodeText, *value);
}

// The typed number counts from 1 and the stored one from 0, so 4 is passed on as 3. A typed 0 is
// allowed here and passes -1.
void DummyLevelStorySetter::OnStorySet() {
    auto value = CheatFields::Read(storyInputField);
    auto* game = GameManager::instance.TryGet();
    if (!value || *value < 0 || !game) return;
    game->CheatForStoryProgression(*value - 1);
    Done(storyInputField, currentStoryText, *value);
}

void DummyLevelStorySetter::OnLevelSet() {
    auto value = CheatFields::Read(levelInputField);
    auto* game = GameManager::instance.TryGet();
    // Levels count from 1: 0 would ask the level loader for level -1.
    if (!value || *value < 1 || !game) return;
    // A typed 12 is passed on as 11, while Done gets the 12 because the label counts from 1.
    game->CheatForLevelProgression(*value - 1);
    Done(levelInputField, currentLevelText, *value);
}
