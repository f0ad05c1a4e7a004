#include "game/meta/streak/ChefStreakPopups.h"

#include "base/Text.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/localization/Localize.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/ResturantScreenController.h"
#include "game/ui/worldmap/CuisineSpriteData.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <exception>

REGISTER(ChefStreakPopup)
REGISTER(ChefStreakTeaserPopup)
REGISTER(ChefStreakInfoPopup)

namespace {

using Pref = GameManager::LevelPrefs;

std::string Key(Pref pref) {
    return GameManager::PrefKey(pref);
}

DataProvider* Provider() {
    return DataProvider::instance.TryGet();
}

/// An in-save counter when its key exists.
std::optional<int> Counter(Pref pref) {
    auto provider = Provider();
    if (!provider || !provider->KeyExists(Key(pref))) return std::nullopt;
    return provider->GetPlayer_PrefNew(Key(pref));
}

int DevicePref(const char* key) {
    auto provider = Provider();
    return provider ? provider->GetPlayerPref(key) : -1;
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void ClickSound() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

void ShowInfoPopup() {
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet()) popups->ShowPopup(popups->chefStreakInfoPopup);
}

std::string Translation(const char* key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

} // namespace

// ---- The streak popup ----

void ChefStreakPopup::OnEnable() {
    // The first opening after the unlock flies in from the hub's button; the popup's own entry plays meanwhile.
    OnAnimationComplete();
}

void ChefStreakPopup::OnAnimationComplete() {
    mChefStreak = ChefStreakManager::_instance;
    if (mChefStreak) mChefStreak->chefStreakPopup = Ref<Component>(this);
    StartRoutine(HideCloseButton());
    if (auto link = GameLink::instance.TryGet()) link->DisableCameraInput();
    OnEventComplete();
    ResetChefUI();
    if (mChefStreak) mChefStreak->isChefStreakPopupShownFirstTime = true;
}

void ChefStreakPopup::OnDisable() {
    if (auto link = GameLink::instance.TryGet()) link->EnableCameraInput(true);
}

void ChefStreakPopup::Update() {
    if (timerText && mChefStreak) timerText->SetText(mChefStreak->_timerResult);
}

Routine ChefStreakPopup::HideCloseButton() {
    Show(closeButtonRef, false);
    co_await WaitRealSeconds(1);
    Show(closeButtonRef, true);
}

void ChefStreakPopup::OnEventComplete() {
    chefStreakLayerCount = Counter(Pref::CHEFSTREAK_LAYERCOUNT).value_or(0);
    auto remote = mChefStreak ? mChefStreak->GetRemoteVariables() : nullptr;
    layerCount = remote ? static_cast<int>(remote->chefStreakLayers.size()) : 0;
    try {
        if (mChefStreak) milestonecount = static_cast<int>(mChefStreak->CurrentLayerMilestones().size());
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ChefStreakPopup.OnEventComplete Fails : {0}", e.what()));
    }
    if (DevicePref(ChefStreakManager::EventCompletionKey) == 1) {
        if (infoText) infoText->SetText(Translation("ChefStreakPopup_Congratulations"));
        Show(playButton, false);
        Show(okButton, true);
        isEventCompleted = true;
        Show(fillObject, true);
        if (loadingBar) loadingBar->SetValue(1);
    } else if (infoText) {
        infoText->SetText(Translation("ChefStreakPopup_InfoText"));
    }
}

void ChefStreakPopup::ResetChefUI() {
    mChefStreak = ChefStreakManager::_instance;
    if (!mChefStreak) return;
    if (layerNoText) layerNoText->SetText("Layer " + ToText(mChefStreak->ChefLayerCount()));
    StartRoutine(SetCakeSpineAnim());
    if (isEventCompleted) return;
    try {
        const auto& milestones = mChefStreak->CurrentLayerMilestones();
        milestonecount = static_cast<int>(milestones.size());
        multiplierMilestone = 1.f / static_cast<float>(milestones.back().noOflevel);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ChefStreakPopup.ResetChefUI Fails : {0}", e.what()));
        return;
    }
    if (auto streak = Counter(Pref::CHEFSTREAKCOUNT)) {
        currentStreak = *streak;
        if (currentStreak > 0) {
            Show(fillObject, true);
            SetScreenUI();
            return;
        }
    } else {
        currentStreak = 0;
    }
    Show(fillObject, false);
}

Routine ChefStreakPopup::SetCakeSpineAnim() {
    if (!mChefStreak) co_return;
    const int layer = mChefStreak->ChefLayerCount();
    co_await WaitEndOfFrame();
    if (!spineCakeTower || !spineCakeTower->Valid() || layer < 1 || layer > static_cast<int>(spineAnimationList.size()))
        co_return;
    const auto& names = spineAnimationList[layer - 1].CakeanimList;
    if (names.empty()) co_return;
    spineCakeTower->SetAnimation(0, names[0], true);
    try {
        const auto& milestones = mChefStreak->CurrentLayerMilestones();
        for (size_t k = 0; k < milestones.size(); ++k)
            if (milestones[k].noOflevel == currentStreak && k + 1 < names.size())
                spineCakeTower->SetAnimation(0, names[k + 1], true);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ChefStreakPopup.SetCakeSpineAnim Fails : {0}", e.what()));
    }
}

void ChefStreakPopup::SetScreenUI() {
    auto streak = Counter(Pref::CHEFSTREAKCOUNT);
    if (!streak) {
        currentStreak = 0;
        if (loadingBar) loadingBar->SetValue(0);
        return;
    }
    currentStreak = *streak;
    Show(fillObject, true);
    if (currentStreak <= 0) {
        if (loadingBar) loadingBar->SetValue(0);
        return;
    }
    const float f = multiplierMilestone * static_cast<float>(currentStreak);
    if (f > GameServices::Preferences().GetFloat(ChefStreakManager::FillKey)) {
        StartRoutine(TweenBar(f));
        return;
    }
    if (loadingBar) loadingBar->SetValue(f);
    if (mChefStreak && !mChefStreak->isPrevRewardsScreen) StartRoutine(RewardCheckLater());
}

void ChefStreakPopup::ShowButtons(bool on) {
    Show(playButton, on && !isEventCompleted);
    Show(closeButtonRef, on);
}

Routine ChefStreakPopup::TweenBar(float to) {
    ShowButtons(false);
    const float from = loadingBar ? loadingBar->value : 0.f;
    for (float t = 0; t < animationTime;) {
        co_await WaitFrame();
        t += Time::UnscaledDeltaTime();
        if (loadingBar) loadingBar->SetValue(from + (to - from) * std::min(1.f, t / animationTime));
    }
    GameServices::Preferences().SetFloat(ChefStreakManager::FillKey, to);
    ShowRewardScreen();
    ShowButtons(true);
}

Routine ChefStreakPopup::RewardCheckLater() {
    co_await WaitRealSeconds(1);
    ShowRewardScreen();
}

void ChefStreakPopup::ShowRewardScreen() {
    if (!mChefStreak) return;
    mChefStreak->isPrevRewardsScreen = true;
    auto provider = Provider();
    if (!provider) return;
    try {
        auto& milestones = mChefStreak->CurrentLayerMilestones();
        const int given = provider->GetPlayer_PrefNew(Key(Pref::CHEFSTREAK_REWARD_GIVEN));
        for (int d = 0; d < given && d < static_cast<int>(milestones.size()); ++d)
            milestones[d].isRewardGiven = true;
        const int pending = DevicePref(ChefStreakManager::PendingMilestoneKey);
        for (int d = 0; d < static_cast<int>(milestones.size()); ++d) {
            const auto& milestone = milestones[d];
            if (currentStreak == milestone.noOflevel && DevicePref(ChefStreakManager::EventRewardKey) == 0 &&
                !milestone.isRewardGiven) {
                provider->SetPlayer_PrefNew(Key(Pref::CHEFSTREAK_CURR_MILESTONECOUNT), 0);
                Show(rewardPanel, true);
            } else if (d == pending && !milestone.isRewardGiven) {
                Show(rewardPanel, true);
            }
        }
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ChefStreakPopup.ShowRewardScreen Fails : {0}", e.what()));
    }
}

void ChefStreakPopup::CheckFirstLaunchPopupShown() {
    auto& prefs = GameServices::Preferences();
    const std::string today = ChefStreakManager::TodayText();
    if (prefs.GetString(ChefStreakManager::StartDateKey) != today &&
        prefs.GetInt(ChefStreakManager::StartStatusKey) == 0) {
        prefs.SetString(ChefStreakManager::StartDateKey, today);
        prefs.SetInt(ChefStreakManager::StartStatusKey, 1);
    }
}

void ChefStreakPopup::OnClickInfoButton() {
    ClickSound();
    CheckFirstLaunchPopupShown();
    ShowInfoPopup();
}

void ChefStreakPopup::OnClickPlayButton() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    auto provider = Provider();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (!flow || !provider || !popups) return;
    if (flow->currentActiveScreen == Screens::Resturant) {
        if (provider->GetCurrentCuisineID() == provider->GetHighestUnlockedCuisineID()) {
            if (auto link = UILink::instance.TryGet()) link->cuisineJumpDestination = CuisineJumpDestination::Kitchen;
            popups->HidePopup(popups->chefStreakPopup);
            auto game = GameLink::instance.TryGet();
            const int lives = game ? game->GetLife(EventManager::CurrentEvent) : 0;
            auto unlimited = FindObjectOfType<UnlimitedLifeManager>();
            if (lives < 1 && !(unlimited && unlimited->_isUnlimitedLifeOn)) {
                if (auto hub = ResturantScreenController::resturant) hub->OpenAddHeartScreen();
                return;
            }
            QelDebug::Log("Lives full");
            if (mChefStreak) StartRoutine(mChefStreak->SameCuisineComplete());
            return;
        }
        SwitchToHighestCuisine();
        return;
    }
    if (mChefStreak) mChefStreak->isSwichedFromWorld = true;
    SwitchToHighestCuisine();
    if (auto top = popups->GetTopMostName()) QelDebug::Log("chef streak " + *top);
}

void ChefStreakPopup::SwitchToHighestCuisine() {
    if (auto link = UILink::instance.TryGet()) link->cuisineJumpDestination = CuisineJumpDestination::Kitchen;
    auto provider = Provider();
    if (provider) {
        int world = 0, cuisine = 0;
        if (provider->ConvertGivenCuisineIDToNumber(provider->GetHighestUnlockedCuisineID(), world, cuisine))
            provider->ChangeCurrentCuisine(world, cuisine);
    }
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet()) {
        Ref<ChefStreakPopup> self(this);
        popups->HidePopup(popups->chefStreakPopup, [self](int action) {
            if (self) self->HideCallback(action);
        });
    }
    UI::SceneSwitch::ifSwitchingToGameScene = true;
}

void ChefStreakPopup::HideCallback(int hideActionNum) {
    if (hideActionNum != -1) return;
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet()) flow->SwitchToScreen(flow->assetLoaderScreen);
    if (mChefStreak) StartRoutine(mChefStreak->SameCuisineComplete());
}

void ChefStreakPopup::PlaySfx() {
    ClickSound();
}

// ---- The teaser ----

void ChefStreakTeaserPopup::OnEnable() {
    mChefStreak = ChefStreakManager::_instance;
    if (mChefStreak) {
        mChefStreak->_timerUpdateCallback.Add(this, &ChefStreakTeaserPopup::UpdateChefStreakTimer);
        UpdateChefStreakTimer({}, 0);
    }
    OnAnimationComplete();
}

void ChefStreakTeaserPopup::OnAnimationComplete() {
    if (auto link = GameLink::instance.TryGet()) link->DisableCameraInput();
    if (mChefStreak) mChefStreak->isChefStreakPopupShownFirstTime = true;
}

void ChefStreakTeaserPopup::UpdateChefStreakTimer(const std::string&, float) {
    if (timerText && mChefStreak)
        timerText->Translate(List<Parameters>{Parameters("value1", mChefStreak->_timerResult)});
}

void ChefStreakTeaserPopup::OnClickInfoButton() {
    ClickSound();
    ShowInfoPopup();
}

void ChefStreakTeaserPopup::PlaySfx() {
    ClickSound();
}

void ChefStreakTeaserPopup::OnDisable() {
    if (auto link = GameLink::instance.TryGet()) link->EnableCameraInput(true);
    if (mChefStreak) mChefStreak->_timerUpdateCallback.Remove(this, &ChefStreakTeaserPopup::UpdateChefStreakTimer);
}

// ---- The rules ----

void ChefStreakInfoPopup::OnEnable() {
    auto provider = Provider();
    if (!cuisineInfoData || !provider) return;
    if (auto images = cuisineInfoData->GetInfoImages(provider->GetCurrentCuisineID()); images && _cuisineIcon)
        _cuisineIcon->SetSprite(images->popUpMainImage);
}

void ChefStreakInfoPopup::PlayTapSFX() {
    ClickSound();
}
