/*
 * Shows a drawn set of streak rewards as a row of cards and grants one card's reward for each
 * completed video. The progress is the AdVideoPlayer's watch count, from which Refresh derives the
 * look of each card. StartSequence loads the set, counts down any running cooldown and then, if a
 * finished cycle left its flag in the save, draws a new set. OnVideoComplete grants the reward
 * and, when the cycle is over, sets that flag and restarts the sequence. The set's name and the
 * flag are both saved, so leaving the screen loses neither.
 */
#include "game/store/ads/RewardStreakAdScreenController.h"

#include "base/Maths.h"
#include "base/Random.h"
#include "base/Text.h"
#include "base/time/TimerUtility.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RAdRecords.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/store/ads/AdVideoPlayer.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <algorithm>
#include <cctype>

REGISTER(Pantrova::StreakReward)
REGISTER(Pantrova::RewardStreakAdScreenController)

namespace Pantrova {

namespace {
using RewardFramework::RewardType;
constexpr float TweenTime = 0.5f;

// The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
// The casts are needed since std::tolower is undefined for negative char values.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha, bool tween) {
    if (!group) return;
    if (tween)
        Tween::Fade(Ref<Component>(group), alpha, TweenTime);
    else
        group->alpha = alpha;
}

void SetScale(const Ref<Object>& object, float scale, bool tween) {
    if (!object) return;
    if (tween)
        Tween::Scale(object, scale, TweenTime);
    else
        object->transform().localScale = Vec3(scale, scale, scale);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The label is taken by value so that the coroutine owns its Ref across the wait, and it is tested
// afterwards because the screen may have closed meanwhile.
Routine DelayedIncreamenter(Ref<Label> label, int amount, float duration) {
    co_await WaitSeconds(0.75f);
    if (label) GenericUtilities::ShowIncrementEffect(label, amount, duration, false);
}
} // namespace

void RewardStreakAdScreenController::OnEnable() {
    if (coinText) coinText->SetText(ToText(StoreReach::Coins()));
    if (gemText) gemText->SetText(ToText(StoreReach::Gems()));
    if (bankNotesText) bankNotesText->SetText(ToText(StoreReach::BankNotes()));
    if (coinIcon) coinIcon->SetSprite(StoreReach::Sprites().GetWorldCoinHUDImage());
    // Paired with OnDisable, which hands over the same object and method to end the registration.
    lifeListener = StoreReach::Lives()->RegisterLifeUpdate(
        LifeManager::LifeUpdate(this, &RewardStreakAdScreenController::LifeUpdate));
}

void RewardStreakAdScreenController::OnDisable() {
    // Goes through the timer service step by step, so that closing the screen still works when the
    // service or its LifeManager is already gone.
    auto timers = TimerFramework::TimerManager::instance;
    if (auto lives = timers ? timers->GetComponent<LifeManager>() : Ref<LifeManager>())
        lives->UnRegisterLifeUpdate(LifeManager::LifeUpdate(this, &RewardStreakAdScreenController::LifeUpdate));
}

void RewardStreakAdScreenController::LifeUpdate(const std::string& life, const std::string& timerText,
                                                bool isUnlimitedLifeOn, const std::string& unlimitedTimerText) {
    Show(unlimitedLifeSymbol, isUnlimitedLifeOn);
    // Unlimited lives blank the number, as the symbol takes its place, and the timer line switches
    // to the time left of the unlimited period.
    if (lifeText) lifeText->SetText(isUnlimitedLifeOn ? std::string() : life);
    if (lifeTimerText) lifeTimerText->SetText(isUnlimitedLifeOn ? unlimitedTimerText : timerText);
}

void RewardStreakAdScreenController::Start() {
    // The handle is kept so that OnVideoComplete can stop this run before it starts another.
    sequence = StartRoutine(StartSequence());
}

Routine RewardStreakAdScreenController::StartSequence() {
    float remaining = 0;
    // Called only for the time it writes to `remaining`; the result is not used. Without a running
    // cycle timer that time is 0 and the countdown is skipped.
    if (adVideoPlayer) adVideoPlayer->IsAdAvailable(remaining);
    streakAdReward = GetStreakAdRewards();
    Refresh(false);
    Show(statusObject, true);
    // Counts on its own from the value read once: 2.5 seconds show as 2.5, 1.5 and 0.5, then the
    // loop ends after three waits.
    while (remaining > 0) {
        SetStatus(remaining);
        remaining -= 1;
        co_await WaitSeconds(1);
    }
    Show(statusObject, false);
    auto& facade = *DataProvider::instance;
    // Tested only after the countdown, so the finished set stays on show with its earned cards
    // until the cooldown is over.
    if (facade.KeyExists(rewardResetKey) && facade.GetPlayer_PrefNew(rewardResetKey) == 1) {
        facade.SetPlayer_PrefNew(rewardResetKey, 0);
        // An empty name makes GetStreakAdRewards draw a new set.
        facade.SetPlayer_PrefString(rewardSetKey, "");
        streakAdReward = GetStreakAdRewards();
        Refresh(true);
    }
}

void RewardStreakAdScreenController::SetStatus(float remainingTime) {
    if (statusText) statusText->SetText(TimerUtility::GetFormattedTime(remainingTime, false));
}

// Returns a copy of the stored set, or nothing when the remote list is empty, in which case
// Refresh hides the cards. Names are compared without regard to case.
std::optional<GameRemoteData::StreakAdReward> RewardStreakAdScreenController::GetStreakAdRewards() {
    auto& facade = *DataProvider::instance;
    const auto& sets = facade.remoteDataHandler->GetStreakAdRewards()->streakRewards;
    if (sets.empty()) return std::nullopt;
    std::string name = facade.KeyExists(rewardSetKey) ? facade.GetPlayer_PrefString(rewardSetKey) : std::string();
    auto find = [&](const std::string& wanted) -> const GameRemoteData::StreakAdReward* {
        for (const auto& set : sets)
            if (SameIgnoringCase(set.name, wanted)) return &set;
        return nullptr;
    };
    // A stored name the remote list no longer holds is replaced by a new draw, as an empty one is.
    if (name.empty() || !find(name)) {
        name = sets[Random::Range(0, sets.Count())].name;
        // Saved as soon as it is drawn, so that reopening the screen shows the same set instead of
        // drawing again.
        facade.SetPlayer_PrefString(rewardSetKey, name);
        com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
    }
    // Cannot miss: the name was either found above or just taken from the list.
    return *find(name);
}

// The remote cap sets the length when it is at least 1; otherwise the number of cards does.
int RewardStreakAdScreenController::CycleLength() const {
    const auto* entry = adVideoPlayer ? adVideoPlayer->pADProperty() : nullptr;
    if (entry && entry->maxAdsPerCycle >= 1) return entry->maxAdsPerCycle;
    return StreakRewards.Count();
}

// A full cycle counts as all cards, even when the cap is smaller than the row: with a cap of 3 and
// four cards, 2 watched gives 2, but 3 watched gives 4.
int RewardStreakAdScreenController::ShownCount() const {
    int watched = adVideoPlayer ? adVideoPlayer->pWatchCount() : 0;
    return watched < CycleLength() ? watched : StreakRewards.Count();
}

void RewardStreakAdScreenController::Refresh(bool performTween) {
    if (!streakAdReward) {
        // Nothing to lay out: no card and no button.
        for (const auto& card : StreakRewards)
            if (card) card->ObjectRef()->SetActive(false);
        if (adVideoPlayer) adVideoPlayer->SetActive(false);
        return;
    }
    int count = ShownCount();
    if (progressionScrollbar) {
        // The bar spans the steps between cards: counts 1, 2, 3 and 4 give 0, 0.33, 0.66 and 0.99.
        // A count of 0 would give -0.33 and is clamped to 0.
        float size = Clamp((static_cast<float>(count) - 1) * 0.33f, 0.0f, 1.0f);
        if (performTween) {
            // The tween outlives this call, so it holds its own Ref and tests it on each step.
            Ref<Slider> bar = progressionScrollbar;
            Tween::Float(bar->value, size, TweenTime, [bar](float v) {
                if (bar) bar->SetValue(v);
            });
        } else {
            progressionScrollbar->SetValue(size);
        }
    }
    const auto& rewards = streakAdReward->rewards;
    for (int j = 0; j < StreakRewards.Count(); ++j) {
        const auto& card = StreakRewards[j];
        // Cards beyond the rewards of the set are left as they are.
        if (!card || j >= rewards.Count()) continue;
        const auto& reward = rewards[j];
        // Only the next card to earn loses its lock.
        if (j < locks.Count()) Show(locks[j], j != count);
        auto icon = StoreReach::RewardSprite(static_cast<int>(reward.type), reward.val2);
        if (card->Icon) card->Icon->SetSprite(icon);
        if (card->Image) {
            // Gems and coins can have their own art on the card. Without a gem sprite, or with a
            // world beyond the coin list, the common icon is used.
            if (reward.type == RewardType::Gem && !gemSprite.empty())
                card->Image->SetSprite(gemSprite);
            else if (reward.type == RewardType::Coin && StoreReach::World() < worldCoins.Count())
                card->Image->SetSprite(worldCoins[StoreReach::World()]);
            else
                card->Image->SetSprite(icon);
        }
        if (card->Count) card->Count->SetText("x" + ToText(reward.val1));
        // `count` is also the index of the next card. With 2 watched, cards 0 and 1 are earned,
        // card 2 is enlarged and offers WatchNow, and card 3 shows Watch. When all are earned no
        // index matches and none is enlarged.
        SetScale(card->ObjectRef(), j == count ? 1.15f : 1.0f, performTween);
        bool earned = j < count;
        SetAlpha(card->CompletedState, earned ? 1.0f : 0.0f, performTween);
        if (j < CompletedMileStones.Count()) SetAlpha(CompletedMileStones[j], earned ? 1.0f : 0.0f, performTween);
        Show(card->Watch, !earned && j != count);
        Show(card->WatchNow, !earned && j == count);
    }
}

void RewardStreakAdScreenController::FireAdEvent(const std::string& eventName) {
    auto& facade = *DataProvider::instance;
    AnalyticsMediator::FireEvent(eventName, "StreakAdReward", "STREAKREWARDSCREEN", DataProvider::GetSessionNumber(),
                                 facade.levelNumber(), facade.cuisineNumber());
}

// Expects the count to include the video just watched, which holds when AdVideoPlayer raises its
// completion event, as it writes the count first.
void RewardStreakAdScreenController::OnVideoComplete() {
    if (!streakAdReward || !adVideoPlayer) return;
    int watched = adVideoPlayer->pWatchCount();
    bool cycleEnds = watched == 0 || watched >= CycleLength();
    // One watched video gives index 0 and four give index 3. A count of 0 after a completed video
    // means that none is kept or that it was already cleared; it is taken as the fourth card and
    // ends the cycle.
    int index = watched == 0 ? 3 : watched - 1;
    // A failure in analytics is only logged, so the reward below is still given.
    if (!Try("video ad completed analytics", [&] { FireAdEvent("Video_Ad_Completed"); }))
        QelDebug::LogError("video ad completed analytics failed");
    const auto& rewards = streakAdReward->rewards;
    if (index < rewards.Count()) {
        // Given before FlyVFX, which reads the balances for its counters.
        RewardFramework::RewardHandler::GiveRewardReported(rewards[index], "Streak_Ad", "type_reward",
                                                           "Streak_Ad_rewards");
        FlyVFX(index);
    } else {
        QelDebug::LogError(Format("The streak set {0} has no reward {1}", streakAdReward->name, index));
    }
    if (!cycleEnds) {
        Refresh(true);
        return;
    }
    auto& facade = *DataProvider::instance;
    // A placement without a cap never resets its count itself.
    const auto* entry = adVideoPlayer->pADProperty();
    if (entry && !entry->isCappingAd && !adVideoPlayer->countID.empty())
        facade.SetPlayer_PrefNew(adVideoPlayer->countID, 0);
    // The flag is saved before the countdown starts, so a player who leaves during the cooldown
    // still gets a new set on a later visit.
    facade.SetPlayer_PrefNew(rewardResetKey, 1);
    facade.SaveGame(GameDataEnum::PREF_STORAGE);
    // The earlier sequence may still be counting down, and two of them would both write the status
    // text.
    StopRoutine(sequence);
    sequence = StartRoutine(StartSequence());
}

void RewardStreakAdScreenController::OnVideoClosed() {
    FireAdEvent("Video_Ad_Closed");
}

// The popup needs the popup flow, but the event is sent with or without it.
void RewardStreakAdScreenController::OnVideoFailed() {
    if (auto flow = Kelvane::Popup::VxPopupFlow::Instance()) flow->_globalPopups->ShowAdFailedPopup();
    FireAdEvent("Video_Ad_Failed");
}

void RewardStreakAdScreenController::Close() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    if (auto link = GameLink::instance) link->EnableCameraInput(true);
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow) flow->GoBack();
}

// `index` must be valid for the reward set; the row of cards is checked here. Without a card image
// there is no starting point, so the sound and the counter are skipped as well.
void RewardStreakAdScreenController::FlyVFX(int index) {
    if (index >= StreakRewards.Count() || !StreakRewards[index] || !StreakRewards[index]->Image) return;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the one caller checks it
    const auto& reward = streakAdReward->rewards[index];
    VFX::FlyVFXSettings flight;
    flight.ifStraight = false;
    flight.ease = Ease::InOutBack;
    flight.deviation = -1;
    Ref<Object> destination;
    Ref<Label> counter;
    int amount = 0;
    switch (reward.type) {
    case RewardType::Coin:
        flight.flyVFXPrefabType = VFX::VFXPrefabType::GoldCoinTrailUI;
        destination = coinTarget;
        counter = coinText;
        amount = StoreReach::Coins();
        break;
    case RewardType::Gem:
        flight.flyVFXPrefabType = VFX::VFXPrefabType::GemWithTrail;
        destination = gemTarget;
        counter = gemText;
        amount = StoreReach::Gems();
        break;
    case RewardType::Life:
    case RewardType::Infinite_Life:
        flight.flyVFXPrefabType = VFX::VFXPrefabType::LivesWithTrail;
        destination = lifeTarget;
        counter = lifeText;
        // Without an economy the counter is given 0.
        amount = DataProvider::instance->economy ? DataProvider::instance->economy->GetLife() : 0;
        break;
    case RewardType::Powerup:
        // Powerups have no balance label here, so `counter` stays empty and only the flight is
        // played.
        flight.flyVFXPrefabType = VFX::VFXPrefabType::NoBurn;
        destination = powerupTarget;
        break;
    case RewardType::Bank_Cash:
        flight.flyVFXPrefabType = VFX::VFXPrefabType::BankNotesWithTrail;
        destination = bankNotesTarget;
        counter = bankNotesText;
        amount = StoreReach::BankNotes();
        break;
    // Other reward types have been granted already and simply get no flight.
    default: return;
    }
    if (auto audio = AudioController::instance) {
        const std::string& trail = reward.type == RewardType::Coin  ? audio->coinVfxTrailAudio
                                   : reward.type == RewardType::Gem ? audio->gemVfxTrailAudio
                                                                    : audio->banknotesVfxTrailAudio;
        // Coins and gems start their trail sound twice, bank notes once. Lives and powerups get 0
        // plays, so the bank note trail picked for them above is not heard.
        int plays = reward.type == RewardType::Coin || reward.type == RewardType::Gem ? 2
                    : reward.type == RewardType::Bank_Cash                            ? 1
                                                                                      : 0;
        for (int i = 0; i < plays; ++i)
            audio->PlaySFX(trail, 1);
    }
    // Started before the destination is checked, so the number still counts up when there is no
    // target to fly to.
    if (counter) StartRoutine(DelayedIncreamenter(counter, amount, 1.25f));
    if (!destination) return;
    // Both ends are set before CalcPath works out the path between them.
    flight.originPos = StreakRewards[index]->Image->object().transform().Position();
    flight.destinationPos = destination->transform().Position();
    flight.CalcPath();
    StoreReach::Fly(flight, false);
}

} // namespace Pantrova
