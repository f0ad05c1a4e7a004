/*
 * Draws one daily challenge card and passes its taps on to the screen. FillData is the hub: it
 * takes a snapshot from the manager by slot index, then either shows the claimed state or hands
 * the snapshot to FillActiveQuest, which may replay progress through ReadySequence. The reward,
 * swap price and completeIn are kept from the last unclaimed fill, because Collect and Complete
 * hand them back to the screen on a later tap. Init has to run first, since it sets the slot index
 * and the screen that the other methods use.
 */
#include "base/Text.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/meta/challenges/daily/DailyChallengeScreen.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/store/rewards/RewardContainer.h"
#include "game/ui/framework/links/GameLink.h"

#include <algorithm>

namespace DailyChallengeSystem {

REGISTER(DailyChallengePanel)

namespace {

/// The developer buttons show only in a build that carries developer settings and turns them on.
bool DeveloperAids() {
    // Testing the instance first keeps Current() from being called when there are no settings.
    return DevSettings::instance && DevSettings::Current().ifDailyChallengeCheatOn;
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

std::string Translate(const std::string& key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

} // namespace

void DailyChallengePanel::Init(const Ref<DailyChallengeScreenController>& screen, int index) {
    _screenController = screen;
    // The index and the screen are stored before the fill, because FillData looks its slot up by
    // index and may start a replay on the screen.
    _index = index;
    Show(cheatButtons, DeveloperAids());
    FillData();
}

float DailyChallengePanel::Fill() const {
    return fillFGRectTrans ? fillFGRectTrans->fillAmount : 0.f;
}

void DailyChallengePanel::SetFill(float value) {
    // Below 0 shows as empty.
    if (fillFGRectTrans) fillFGRectTrans->fillAmount = std::clamp(value, 0.f, 1.f);
}

void DailyChallengePanel::FillData() {
    auto manager = DailyChallengeSystemManager::instance.TryGet();
    if (!manager) return;
    // A replay still waiting from an earlier fill would go on to animate old numbers over the new
    // ones, so it is stopped before anything is drawn.
    if (readySequence.IsRunning()) readySequence.Stop();
    auto data = manager->GetUIData(_index);
    _status = data.status;
    std::string category;
    // A slot past the end of the saved list leaves the category empty instead of reading out of
    // range.
    if (_index < manager->_dcSaveData->dcVars.Count()) category = manager->_dcSaveData->dcVars[_index].category;
    auto sprite = GameLink::GetCommonSpriteDirectory().GetDailyQuestCatogaryIcon(ParseCategory(category));
    // With no sprite for the category, both icons keep the picture they had.
    if (!sprite.empty()) {
        if (questSpecificIcon) questSpecificIcon->SetSprite(sprite);
        if (questSpecificIconTwo) questSpecificIconTwo->SetSprite(sprite);
    }
    // This branch returns before _reward is assigned. The screen's Collect holds a reference to
    // _reward while it refills this card, and gives the reward out afterwards, so a claimed fill
    // must leave that field alone.
    if (_status == DailyChallengeStatus::ClaimedAnimation || _status == DailyChallengeStatus::Claimed) {
        auto provider = DataProvider::instance.TryGet();
        auto player = provider ? provider->GetPlayerData() : nullptr;
        // Without player data the day counts as unfinished, and the card shows the challenge's own
        // name.
        bool dayDone =
            player && manager->_remoteData()->AreQuestsPerDayCompleted(player->dcm_Progression.completedQuestToday);
        if (completeTextLoc) completeTextLoc->SetText(Translate(dayDone ? "Quest_complete_longtext_qel" : data.name));
        Show(detailPanel, false);
        Show(comeLaterPanel, true);
        Show(TickMark, true);
        if (TickMark) {
            // The tick's scale is read before it is zeroed, because it is the end value of the
            // tween.
            Vec3 own = TickMark->transform().localScale;
            TickMark->transform().localScale = Vec3{0, 0, own.z};
            Tween::Scale(TickMark, own, 0.5f).SetUnscaled();
        }
        return;
    }
    FillActiveQuest(data);
    _rerollCost = data.rerollCost;
    ShowRerollCost();
    _reward = data.reward;
    if (rewardContainer) {
        rewardContainer->HideAllSlots();
        rewardContainer->SetSlots(_reward.list);
    }
    _completeIn = data.completeIn;
}

// Hides the three actions first and then shows those that fit the status, so a refilled card
// carries no button over from its former state. ReadyToClaim leads to the collect button, Active
// to the complete and swap buttons.
void DailyChallengePanel::FillActiveQuest(const DailyChallengeUIData& data) {
    Show(TickMark, false);
    Show(comeLaterPanel, false);
    Show(detailPanel, true);
    if (cheatText && DeveloperAids()) cheatText->SetText(data.name);
    if (nameLoc) nameLoc->SetText(Translate(data.name));
    Show(collectButtonGO, false);
    Show(completeButtonGO, false);
    Show(RerollObject, false);
    if (data.status == DailyChallengeStatus::ReadyToClaim) {
        // A nonzero Previouscount is progress still to be replayed: the collect button then stays
        // hidden until the replay's bar tween completes.
        if (data.Previouscount != 0) {
            // The screen may fill its cards while it is still coming in, before the cards count as shown: the
            // screen then runs the replay.
            if (!ObjectRef()->ActiveInHierarchy() && _screenController &&
                _screenController->ObjectRef()->ActiveInHierarchy())
                readySequence = _screenController->StartRoutine(ReadySequence(data));
            else
                readySequence = StartRoutine(ReadySequence(data));
            return;
        }
        SetFill(1);
        if (countText) countText->SetText(data.countText);
        Show(collectButtonGO, true);
    } else if (data.status == DailyChallengeStatus::Active) {
        if (countText) countText->SetText(data.countText);
        // An unfinished bar is drawn a tenth short of its real fill, so 0.6 shows as 0.5.
        SetFill(data.fill - 0.1f);
        Show(completeButtonGO, true);
        Show(RerollObject, true);
    }
}

// Replays the last Previouscount steps of progress. With count 5, Previouscount 2 and target 5 it
// starts at 3: the bar stands at 3/5 - 0.1 = 0.5 and the text reads "3/5". After a second the text
// counts up to 5 while the bar, half a second later, runs to data.fill and brings up the collect
// button. The data is taken by value because the routine outlives the fill that started it.
Routine DailyChallengePanel::ReadySequence(DailyChallengeUIData data) {
    int start = data.count - data.Previouscount;
    // At least 1, so that a target of 0 cannot divide by zero.
    float target = static_cast<float>(std::max(1, data.target));
    SetFill(static_cast<float>(start) / target - 0.1f);
    if (countText) countText->SetText(ToText(start) + "/" + ToText(data.target));
    co_await WaitSeconds(1.f);
    Ref<DailyChallengePanel> self(this);
    Tween::Float(Fill(), data.fill, 0.5f,
                 [self](float v) {
                     if (self) self->SetFill(v);
                 })
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete([self] {
            // The tween can outlast the card, so each callback checks the reference before
            // touching it.
            if (!self) return;
            Show(self->completeButtonGO, false);
            Show(self->collectButtonGO, true);
        });
    int target2 = data.target;
    std::string finalText = data.countText;
    // The cast drops the fraction, so 3.9 still reads 3; the completion step then writes the
    // snapshot's own text.
    Tween::Float(static_cast<float>(start), static_cast<float>(data.count), 0.7f, [self, target2](float v) {
        if (self && self->countText) self->countText->SetText(ToText(static_cast<int>(v)) + "/" + ToText(target2));
    }).OnComplete([self, finalText] {
        if (self && self->countText) self->countText->SetText(finalText);
    });
}

void DailyChallengePanel::ShowRerollCost() {
    bool video = _rerollCost.rerollCostType == RerollCostType::Ad;
    if (rerollCostLabel) {
        rerollCostLabel->SetText(video ? std::string() : ToText(_rerollCost.value));
        rerollCostLabel->object().SetActive(!video);
    }
    if (rerollCostIcon)
        rerollCostIcon->SetSprite(GameLink::GetCommonSpriteDirectory().GetRerollCostSprite(_rerollCost.rerollCostType));
    // The price sits in a pill centred under the swap's arrows: the video's sign alone in the middle of a short pill,
    // or a currency's icon followed by its number in a longer one.
    auto place = [](const Ref<Object>& part, float x, float width) {
        if (!part) return;
        if (auto rect = part->GetComponent<RectTransform>()) {
            rect->anchoredPosition.x = x;
            // A width of 0 means the part is moved without being resized, as for the icon and the
            // label.
            if (width > 0) rect->sizeDelta.x = width;
        }
    };
    if (rerollCostIcon) place(rerollCostIcon->object().Self(), video ? 0.0f : -24.0f, 0);
    if (rerollCostLabel) place(rerollCostLabel->object().Self(), 20.0f, 0);
    if (rerollCostBack) place(rerollCostBack->object().Self(), 0, video ? 56.0f : 112.0f);
}

// Sets the price by the swaps left: above 0 it is a video whatever the difficulty, otherwise the
// remote price for the difficulty. A name that matches none of the three, letter case included, or
// a missing manager keeps the former price.
void DailyChallengePanel::UpdateRerollCost(int rerollCount, const std::string& difficulty) {
    auto manager = DailyChallengeSystemManager::instance.TryGet();
    if (rerollCount > 0) {
        _rerollCost = {RerollCostType::Ad, 1};
    } else if (manager) {
        auto remote = manager->_remoteData();
        if (difficulty == "Easy")
            _rerollCost = remote->easyRerollCost;
        else if (difficulty == "Medium")
            _rerollCost = remote->mediumRerollCost;
        else if (difficulty == "Hard")
            _rerollCost = remote->hardRerollCost;
    }
    ShowRerollCost();
}

void DailyChallengePanel::Complete() {
    if (_screenController) _screenController->Complete(_index, _completeIn);
}

void DailyChallengePanel::Collect(bool isForced) {
    if (!_screenController) return;
    // The reward flies from the collect button, or from the card itself when there is no button.
    // The place is read before the claim refills the card.
    Vec3 at = collectButtonGO ? collectButtonGO->transform().Position() : ObjectRef()->transform().Position();
    _screenController->Collect(_index, _reward, at, isForced);
    com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
}

void DailyChallengePanel::Reroll() {
    if (_screenController) _screenController->TryRerollChallenge(_index);
}

void DailyChallengePanel::TryForceCollect() {
    // This is the status of the last fill; the screen checks the manager's status again before it
    // pays.
    if (_status == DailyChallengeStatus::ReadyToClaim) Collect(true);
}

void DailyChallengePanel::PlayChangeCardVFX() {
    if (cardVFX) cardVFX->Play();
}

void DailyChallengePanel::CheatAdd() {
    if (auto manager = DailyChallengeSystemManager::instance.TryGet()) manager->UpdateChallenge(_index, 1);
    // The card draws from a snapshot, so it has to be filled again to show the change.
    FillData();
}

void DailyChallengePanel::CheatReset() {
    if (auto manager = DailyChallengeSystemManager::instance.TryGet()) manager->ResetChallenge(_index);
    FillData();
}

} // namespace DailyChallengeSystem
