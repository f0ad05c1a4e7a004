/*
 * Plays newly gained fame onto a level bar. Enabling builds the progress and queues an exit event;
 * after a short wait the show callbacks are set and the event stack is fired. Fame that lands
 * feeds the progress and runs the bar, which stops at a pending level-up until its chest is
 * collected. Once the exit event has come and the bar has nothing left to run, the closing routine
 * saves and switches to the restaurant. The flags isShowLevelUp, barRunning, showsEnded and
 * finished decide which of these overlapping routines may go on.
 */
#include "game/upgrades/delivery/DeliveryScreenController.h"

#include "game/analytics/AnalyticsMediator.h"

#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/assets/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/store/rewards/RewardContainer.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/store/rewards/RewardManager.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/upgrades/delivery/EventStackManager.h"
#include "game/upgrades/delivery/UpgradeTimerManager.h"
#include "game/upgrades/fame/FameGains.h"
#include "game/upgrades/fame/PendingLevelUp.h"

#include <algorithm>

REGISTER(UI::DeliveryScreenController)

namespace UI {

namespace {

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

/// The fame of the step an item's show stands for: the step below its saved level.
int DeliveredFame(const UpgradeItem& item, UpgradeTab tab) {
    // The clamp below needs at least one step, as its upper bound would otherwise be -1, below its
    // lower bound.
    if (item.upgrades.empty()) return 0;
    int step =
        std::clamp(TimerFramework::UpgradeTimerManager::SavedItemLevel(item, tab) - 1, 0, item.upgrades.Count() - 1);
    return item.upgrades[step].fame;
}

GameEventData::EventStackManager* Stack() {
    return DataProvider::instance ? DataProvider::instance->eventStackManager.TryGet() : nullptr;
}

/// The kitchen scene's stations handler, which presents every kind of delivery; none outside the kitchen scene.
Ref<StationsHandler> Handler() {
    return GameManager::instance ? GameManager::instance->stationsHandler : Ref<StationsHandler>();
}

} // namespace

std::string DeliveryScreenController::Translate(const std::string& key) const {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

void DeliveryScreenController::OnEnable() {
    // The same component can be enabled again, so the flags of the last visit are cleared before
    // any routine reads them.
    isShowLevelUp = false;
    barRunning = false;
    showsEnded = false;
    finished = false;
    Show(levelUpPage, false);
    Show(collectButton, false);
    if (addFameParent) addFameParent->SetActive(false);
    if (auto handler = GameManager::instance ? GameManager::instance->stationsHandler : Ref<StationsHandler>())
        handler->PauseResumeAllStationAnimation(false);
    if (auto flow = VxScreenFlow::_sMyscreenFlow.TryGet()) flow->backScreenElement = nullptr;
    SetDataOnStart();
    // Queued before OpeningRoutine fires the stack 0.7 seconds later, so the exit callback is
    // already in place when the shows start.
    QueueExit();
    StartRoutine(OpeningRoutine());
}

void DeliveryScreenController::OnDisable() {
    // The bar tween is found by its id. Left alone, it could go on stepping the bar and start
    // follow-up routines after the screen has closed.
    Tweens::Kill("FameProgressCustomTween");
    if (auto handler = GameManager::instance ? GameManager::instance->stationsHandler : Ref<StationsHandler>())
        handler->PauseResumeAllStationAnimation(true);
}

void DeliveryScreenController::SetDataOnStart() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade) return;
    auto thresholds = facade->FameThresholds(facade->GetCurrentCuisineID()).value_or(List<int>{});
    auto entry = PendingLevelUp::Read();
    progress.reset();
    increases = {};
    // A stored entry is used only while shouldShowFameScreen is unset. If FromEntry yields
    // nothing, the cached values below serve instead.
    if (!facade->shouldShowFameScreen && entry) {
        // A level-up left by an earlier launch: the bar runs on from what was shown then. The entry stays until
        // its chest is paid.
        progress = FameProgress::FromEntry(thresholds, *entry);
        if (progress) facade->shouldShowFameScreen = true;
    }
    if (!progress) {
        // With no gains pending, the cache is refreshed and the increases emptied, so the bar
        // stands at the current fame. With gains pending the cache must stay as it is, because the
        // bar starts from those older values.
        if (!FameGains::Pending()) {
            facade->CacheFameData();
            facade->increaseFameToValue = {};
        }
        progress =
            FameProgress(thresholds, facade->cachedCurrentFame, facade->cachedFameLevel, facade->cachedRequiredFame);
        increases = facade->increaseFameToValue;
    }
    shownFame = progress->Fame();
    ShowBar();
    // The descriptions are laid out four to a world: world 1, cuisine 2 reads entry 6. An index
    // outside the list passes an empty key.
    int index = facade->worldNumber() * 4 + facade->cuisineNumber();
    if (kitchenSpecificDescription)
        kitchenSpecificDescription->SetText(
            Translate(index >= 0 && index < keyforDescription.Count() ? keyforDescription[index] : std::string()));
}

void DeliveryScreenController::QueueExit() {
    auto* stack = Stack();
    if (!stack) return;
    auto exit = std::make_shared<GameEventData::BaseEventData>(GameEventData::EventIdentifier::EXIT);
    // The stack may run this after the screen is gone, so the callback holds a reference and tests
    // it before use.
    exit->OnExit = [self = Ref(this)] {
        if (self) self->FameRewardFireEventsCompleted();
    };
    stack->AddEvent(std::make_shared<GameEventData::BaseGameEvent>(exit));
}

Routine DeliveryScreenController::OpeningRoutine() {
    co_await WaitSeconds(0.7f);
    // The kitchen's presentations fly their fame to the bar's badge, and each landing shows one gain.
    if (auto handler = Handler()) {
        auto self = Ref(this);
        handler->InitVFX(fameVFXTarget, [self] {
            if (self) self->UpdateFameData();
        });
    }
    SetShows();
    // Fame that the progress already has left to show starts the bar at once, without waiting for
    // a landing.
    if (progress && progress->Target() > progress->Fame()) RunBar(0.5f);
    if (auto* stack = Stack()) stack->FireEvent();
}

void DeliveryScreenController::SetShows() {
    auto* stack = Stack();
    if (!stack) return;
    // In these callbacks done is either handed on or called on the spot, even when the screen or
    // the handler is gone, so that the show is still reported as ended.
    auto self = Ref(this);
    stack->shows.OnKitchenItemUpgraded = [self](const GameEventData::KitchenUpgradeData& data,
                                                std::function<void()> done) {
        if (self)
            self->KitchenShow(data, std::move(done));
        else if (done)
            done();
    };
    // The delivered interior item and the bought decor item show in their places in the restaurant and fly their
    // fame from there.
    stack->shows.OnInteriorItemUpgraded = [self](const GameEventData::KitchenUpgradeData& data,
                                                 std::function<void()> done) {
        if (auto handler = Handler()) {
            handler->OnInteriorItemUpgraded(data.item.itemID, std::move(done));
            return;
        }
        if (self) self->FlyFame(DeliveredFame(data.item, UpgradeTab::Interior));
        if (done) done();
    };
    stack->shows.OnDecorItemUpgraded = [self](const GameEventData::DecorUpgradeData& data, std::function<void()> done) {
        if (auto handler = Handler()) {
            handler->OnDecorItemUpgraded(data.item.inventoryType, std::move(done));
            return;
        }
        if (self) self->FlyFame(data.item.fame);
        if (done) done();
    };
}

void DeliveryScreenController::KitchenShow(const GameEventData::KitchenUpgradeData& data, std::function<void()> done) {
    // The stations handler pans to the delivered stations, jumps them and flies their fame to the bar.
    if (auto handler = Handler()) {
        handler->OnKitchenItemUpgraded(data.item.itemID, data.item.isSubStation, std::move(done));
        return;
    }
    // Without a handler the fame flies straight to the bar, and done is called while it is still
    // in the air. The 2.5-second wait in CloseAfterShows outlasts the 0.6-second flight, so the
    // landing is counted before the screen decides to close.
    FlyFame(DeliveredFame(data.item, UpgradeTab::Kitchen));
    if (done) done();
}

void DeliveryScreenController::FlyFame(int fame) {
    if (fame <= 0) return;
    auto origin = fameVFXOrigin ? fameVFXOrigin : ObjectRef();
    auto flight = SceneLoader::Instantiate(fameFlyTemplate, ObjectRef());
    // When the flight can't be shown, the gain lands at once, so the bar still receives it.
    if (!flight || !fameVFXTarget) {
        UpdateFameData();
        return;
    }
    flight->SetActive(true);
    flight->transform().SetPosition(origin->transform().Position());
    auto self = Ref(this);
    Tween::Move(flight, fameVFXTarget->transform().Position(), 0.6f).SetEase(Ease::InQuad).OnComplete([self, flight] {
        if (flight) Destroy(flight);
        if (self) self->UpdateFameData();
    });
}

void DeliveryScreenController::UpdateFameData() {
    if (!progress) return;
    if (auto audio = AudioController::instance; audio && !fameFillAudio.empty()) audio->PlaySFX(fameFillAudio, 1);
    // Land works out the gain of this landing from the increases. Zero leaves the label and the
    // bar as they are.
    int gain = progress->Land(increases);
    if (gain == 0) return;
    ShowFloatingGain(gain);
    // While the level-up page is open the bar stays put. The gain is already in the progress, and
    // AfterCollect runs the bar on to it.
    if (!isShowLevelUp) RunBar(barSeconds);
}

void DeliveryScreenController::ShowFloatingGain(int gain) {
    if (!addFameParent || !fameIcon) return;
    auto label = Instantiate(addFameParent, fameIcon);
    label->SetActive(true);
    if (auto text = label->GetComponent<Label>()) text->SetText("+" + std::to_string(gain));
    // The fade takes 3 seconds and the rise 2; the copy is destroyed when the fade is over.
    Tween::Fade(label, 0, 3);
    Tween::MoveY(label, label->transform().Position().y + addFameRise, 2);
    Destroy(label, 3);
}

// Runs the bar from the fame on display to the progress's run end, replacing a run already under
// way. If the bar shows 120 on its way to 150 and a landing moves the end to 180, the new run
// starts at 120, so the bar doesn't jump.
void DeliveryScreenController::RunBar(float seconds) {
    if (!progress) return;
    Tweens::Kill("FameProgressCustomTween");
    int end = progress->RunEnd();
    auto self = Ref(this);
    // Stays set when a run is replaced and is cleared on arrival; until then CloseAfterShows steps
    // back.
    barRunning = true;
    Tween::Float(float(shownFame), float(end), seconds,
                 [self](float value) {
                     if (!self || !self->progress) return;
                     self->shownFame = int(std::lround(value));
                     self->ShowBar();
                 })
        .SetId("FameProgressCustomTween")
        .OnComplete([self] {
            if (self) self->OnBarArrived();
        });
}

// The bar runs only with a progress, and the progress, once set at the start, is never emptied again.
void DeliveryScreenController::OnBarArrived() {
    barRunning = false;
    // NOLINTBEGIN(bugprone-unchecked-optional-access): see above
    progress->Arrive();
    // Read after Arrive, so the display takes the progress's own value instead of the tween's last
    // one.
    shownFame = progress->Fame();
    ShowBar();
    // A pending level-up comes first, because its chest must be collected before the bar goes on.
    // Fame left to show comes next. Closing follows only when neither holds and the exit event has
    // come.
    if (progress->LevelUpPending() && !isShowLevelUp) {
        isShowLevelUp = true;
        StartRoutine(OpenLevelUpPage());
    } else if (progress->RunEnd() > progress->Fame()) {
        // NOLINTEND(bugprone-unchecked-optional-access)
        RunBar(barSeconds);
    } else if (showsEnded) {
        StartRoutine(CloseAfterShows());
    }
}

void DeliveryScreenController::ShowBar() {
    if (!progress) return;
    if (fameLevel) fameLevel->SetText(std::to_string(progress->Level()));
    float ratio = 1;
    if (progress->Full()) {
        if (fameCountRatio) fameCountRatio->SetText(Translate("Full"));
    } else {
        // The lower bound of 1 keeps the division valid. With 45 of 60 shown, the text is 45/60
        // and the bar is filled to 0.75; a full progress skips this and keeps the ratio at 1.
        int required = std::max(1, progress->Required());
        ratio = std::clamp(float(shownFame) / float(required), 0.0f, 1.0f);
        if (fameCountRatio) fameCountRatio->SetText(std::to_string(shownFame) + "/" + std::to_string(required));
    }
    if (lightFameFg) lightFameFg->fillAmount = ratio;
    if (fameFg) fameFg->fillAmount = ratio;
}

// Builds the page in steps: it appears after 1 second, the prize text at 2 and the collect button
// at 2.5. The button comes last because OnCollectButtonClick refuses a tap while it is hidden, and
// by then chestName is set.
Routine DeliveryScreenController::OpenLevelUpPage() {
    co_await WaitSeconds(1);
    auto* facade = DataProvider::instance.TryGet();
    // Tested after the wait, since the data provider may have gone in the meantime.
    if (!facade || !progress) co_return;
    // The chest is named for the level being left.
    chestName = facade->GetCurrentCuisineID() + "_Fame_Level" + std::to_string(progress->Level());
    Show(levelUpPage, true);
    if (blackBarBg) Tween::Fade(blackBarBg, 0.5f, 1);
    // The progress still stands at the old level until Collect, hence the added one: leaving level
    // 2 opens the chest ending in Level2 and announces level 3.
    if (levelUpTitle) levelUpTitle->SetText(Format(Translate("Delivery_FameLevelReached"), progress->Level() + 1));
    if (rewardsPageFameValue)
        rewardsPageFameValue->SetText(std::to_string(progress->Required()) + "/" +
                                      std::to_string(progress->Required()));
    // The currency bars wait off screen until the chest is collected.
    if (fameRewardsContainer) fameRewardsContainer->SetHUD();
    Show(yourPrizeText, false);
    auto* rewards = RewardFramework::RewardManager::instance
                        ? RewardFramework::RewardManager::instance->GetRewardCollection(chestName, true)
                        : nullptr;
    // A chest without a reward collection leaves the slots unfilled, but the page still opens and
    // can be collected, so the player isn't held here.
    if (fameRewardsContainer && rewards) {
        fameRewardsContainer->SetSlotsWithoutAnimation(rewards->list, {});
    }
    co_await WaitSeconds(1);
    Show(yourPrizeText, true);
    co_await WaitSeconds(0.5f);
    Show(collectButton, true);
}

void DeliveryScreenController::OnCollectButtonClick() {
    if (!isShowLevelUp || !progress || !progress->LevelUpPending() || !collectButton || !collectButton->ActiveSelf())
        return;
    // Hidden before anything is paid: a second tap then fails the check above and can't grant the
    // chest twice.
    Show(collectButton, false);
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    auto* rewards = RewardFramework::RewardManager::instance
                        ? RewardFramework::RewardManager::instance->GetRewardCollection(chestName, true)
                        : nullptr;
    // Must come before SavePending, which builds the stored entry from the progress as it stands
    // after the collection.
    progress->Collect();
    // The entry is rewritten or deleted before the grant, whose save then holds both.
    SavePending();
    if (rewards) {
        RewardFramework::RewardHandler::GiveRewardsReported(*rewards, "location_fame", "type_reward", "fame_rewards");
        SendRewardAnalyticsData(rewards->list);
    } else if (auto* facade = DataProvider::instance.TryGet()) {
        // With no rewards there is no grant to save the game, so the changed entry is saved here.
        facade->SaveAllGame();
    }
    auto self = Ref(this);
    // The page closes when the collect sequence reports its end. Without a container or rewards no
    // such report would come, so AfterCollect starts directly.
    if (fameRewardsContainer && rewards)
        fameRewardsContainer->StartCollectSequence([self] {
            if (self) self->StartRoutine(self->AfterCollect());
        });
    else
        StartRoutine(AfterCollect());
}

// Totals the coins and gems and lists them as text; other reward types are left out. A list of 100
// coins, then 5 gems gives "Coin, Gem" and "100, 5".
void DeliveryScreenController::SendRewardAnalyticsData(const List<RewardFramework::RewardItem>& rewards) {
    int coins = 0, gems = 0;
    std::string types, quantities;
    for (const auto& reward : rewards) {
        if (reward.type == RewardFramework::RewardType::Coin) {
            coins += reward.val1;
            types += "Coin";
            quantities += std::to_string(reward.val1);
        } else if (reward.type == RewardFramework::RewardType::Gem) {
            gems += reward.val1;
            types += ", Gem";
            quantities += ", " + std::to_string(reward.val1);
        }
    }
    AnalyticsMediator::FireChestCollectedEvent("Restaurant", gems, coins, types, quantities);
    AnalyticsMediator::Fire_Fame_Reward_Event("Fame_Rewards");
}

void DeliveryScreenController::SavePending() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade || !progress) return;
    // What the bar has still to show reaches at least the cuisine's real fame.
    progress->RunTo(facade->GetFame());
    // An entry is kept only while the bar's level is behind the cuisine's real one. With the bar
    // at level 2 and the cuisine at 4 it is written, so a later launch can go on from there; once
    // the levels match it is cleared.
    if (auto entry = progress->PendingEntry();
        entry && !progress->Full() &&
        progress->Level() < facade->GetFameLevel(facade->worldNumber(), facade->cuisineNumber()))
        PendingLevelUp::Write(*entry);
    else
        PendingLevelUp::Clear();
    if (progress->Level() >= facade->GetFameLevel(facade->worldNumber(), facade->cuisineNumber()))
        facade->shouldShowFameScreen = false;
}

Routine DeliveryScreenController::AfterCollect() {
    if (blackBarBg) Tween::Fade(blackBarBg, 0, 1);
    Show(levelUpPage, false);
    // Cleared before the bar or the closing routine starts again: CloseAfterShows gives up while
    // it is set, and OnBarArrived wouldn't open the page for a further level.
    isShowLevelUp = false;
    // NOLINTBEGIN(bugprone-unchecked-optional-access): a collect needs a progress, which is never emptied again
    shownFame = progress->Fame();
    ShowBar();
    co_await WaitSeconds(1);
    // Fame beyond the level just paid runs the bar on, and its arrival may open the next page.
    // Several levels gained together are thus paid one chest at a time.
    if (progress->RunEnd() > progress->Fame())
        // NOLINTEND(bugprone-unchecked-optional-access)
        RunBar(1);
    else if (showsEnded)
        StartRoutine(CloseAfterShows());
}

void DeliveryScreenController::FameRewardFireEventsCompleted() {
    // The shows run on after a visit that a queued screen change cut short; the screen that came ends it, and
    // a later visit plays the fame that is left.
    if (!IsActiveAndEnabled()) return;
    // Remembered because the bar may still be running or a chest waiting. OnBarArrived and
    // AfterCollect read it later to start the closing themselves.
    showsEnded = true;
    StartRoutine(CloseAfterShows());
}

Routine DeliveryScreenController::CloseAfterShows() {
    co_await WaitSeconds(2.5f);
    // Several of these routines can be waiting at once, so the state is tested after the wait, not
    // before. Giving up here loses nothing: a running bar leads back through OnBarArrived and an
    // open page through AfterCollect, while finished stops a second closing.
    if (finished || isShowLevelUp || barRunning || !progress) co_return;
    // A show that landed no fame effect must not leave the bar short of the real fame, or the player stuck.
    if (auto* facade = DataProvider::instance.TryGet(); facade && facade->GetFame() > progress->Target()) {
        // The target is raised to the real fame and the bar run once more; showsEnded is already
        // set, so the arrival leads back to this routine or to a level-up page.
        progress->RunTo(facade->GetFame());
        RunBar(1);
        co_return;
    }
    if (progress->RunEnd() > progress->Fame()) {
        RunBar(1);
        co_return;
    }
    Finish();
}

void DeliveryScreenController::Finish() {
    // Set first, so that another CloseAfterShows still in its wait ends without closing a second
    // time.
    finished = true;
    FameGains::MarkShown();
    if (auto* facade = DataProvider::instance.TryGet()) {
        // The increases are emptied and the flag settled before the save, so that gains already
        // shown aren't kept for the next visit.
        facade->increaseFameToValue = {};
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the shows end only with a progress, never emptied
        if (!progress->LevelUpPending()) facade->shouldShowFameScreen = false;
        facade->SaveAllGame();
    }
    if (GameManager::instance) GameManager::instance->SetCameraToRestaurant();
    if (auto flow = VxScreenFlow::_sMyscreenFlow.TryGet(); flow && flow->resturantScreen)
        flow->SwitchToScreen(flow->resturantScreen);
    if (auto link = PopupLink::instance) link->IsItemDeliveryVFXPending = false;
}

} // namespace UI
