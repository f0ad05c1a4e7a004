/*
 * Free functions shared by the level screens: access to the game's singletons, guarded setters for
 * labels, images and objects, and the popup and video ad calls. They keep no state of their own
 * and look the singletons up anew on each call. Flow and Link return references and therefore
 * throw when their object is missing, while the setters, sounds and popups quietly do nothing.
 * ShowVideoAd wraps the caller's callbacks so that they and their analytics stop once the owner is
 * gone.
 */
#include "game/ui/levelscreens/LevelScreenLinks.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/spritedirs/SpriteDirectory.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/online/backend/InternetChecker.h"
#include "game/store/ads/AdService.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

using com::tarvo::qel::server::core::InternetChecker;

namespace LevelScreens {

Ref<GameManager> Manager() {
    return GameManager::instance;
}

// Empty when there is no game manager, so callers have to test the result.
Ref<LevelDataHandler> Rules() {
    auto manager = Manager();
    return manager ? manager->levelDataHandler : Ref<LevelDataHandler>();
}

// The returned reference can be used without a check, since a missing flow throws here.
UI::VxScreenFlow& Flow() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (!flow) throw NullReferenceError("The screen flow is not there");
    return *flow;
}

bool InsideEvent() {
    return EventManager::IsInsideEvent();
}

GameLink& Link() {
    auto link = GameLink::instance;
    if (!link) throw NullReferenceError("The game link is not there");
    return *link;
}

// Outside a running level, with no manager, this answers false and the normal look is used.
bool IsHardLevel() {
    auto manager = Manager();
    return manager && manager->GetLevelDifficultyToSwitchUI() == UI::LevelDifficulty::EventName::Hard;
}

bool UnlimitedLivesOn() {
    auto timers = TimerFramework::TimerManager::instance;
    // The life manager is a component beside the timer manager; if either is missing, unlimited
    // lives count as off.
    auto unlimited = timers ? timers->GetComponent<UnlimitedLifeManager>() : Ref<UnlimitedLifeManager>();
    return unlimited && unlimited->_isUnlimitedLifeOn;
}

void ResetInGameBoosterStates() {
    if (auto kitchen = FindObjectOfType<KitchenScreenController>()) kitchen->ResetInGameBoosterStates();
}

std::string GoalSprite(GOALTYPE goal) {
    return GameLink::GetSpriteDirectory().GetGoalSprite(goal);
}

std::string WorldCoinRewardSprite() {
    return GameLink::GetCommonSpriteDirectory().GetWorldCoinRewardImage();
}

void SetSprite(const Ref<Image>& image, const std::string& sprite) {
    // An empty sprite name keeps the picture already shown instead of clearing it.
    if (image && !sprite.empty()) image->SetSprite(sprite);
}

void ShowGoalStatus(const Ref<Image>& status, bool complete) {
    // The marks of the sprite directory: 1 complete, 2 incomplete.
    SetSprite(status, GameLink::GetSpriteDirectory().GetLevelGoalStatusSprite(complete ? LevelGoalStatus::Complete
                                                                                       : LevelGoalStatus::Incomplete));
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void PlayClickSound() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

// The shortage event is sent first, so it is counted even when no popup can open. onReturn is
// handed on only with the shop popup; without popups or offline it is dropped and never called.
void ShowIAPPopup(const Lifetime& owner, std::function<void()> onReturn) {
    AnalyticsMediator::Fire_IAP_Shop_NotEnoughGems();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    auto global = popups ? popups->_globalPopups : Ref<Kelvane::Popup::GlobalPopupController>();
    if (!global) return;
    if (!InternetChecker::isInternetAvailable) {
        global->ShowNoInternetPopup();
        return;
    }
    QelDebug::Log("show iap pop up");
    global->ShowIapPopup(owner, std::move(onReturn));
}

void ShowAdFailedPopup() {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (popups && popups->_globalPopups) popups->_globalPopups->ShowAdFailedPopup();
}

// Needs all of it: ad data for this id, its visibility flag, the unlock level reached and a
// connection. A missing provider or remote data means no offer.
bool VideoOfferAvailable(const std::string& adId) {
    auto provider = DataProvider::instance;
    if (!provider || !provider->remoteDataHandler) return false;
    auto property = provider->remoteDataHandler->GetAdProperty(adId);
    return property && property->visibility && provider->CheckUnlockWithLevelID(property->UnlockAt) &&
           InternetChecker::isInternetAvailable;
}

void FireAdEvent(const std::string& eventName, Screens screen, PointName point) {
    auto provider = DataProvider::instance;
    // Level and cuisine are sent as 0 when there is no provider.
    AnalyticsMediator::FireEvent(eventName, std::string(EnumName(screen)), std::string(EnumName(point)),
                                 DataProvider::GetSessionNumber(), provider ? provider->levelNumber() : 0,
                                 provider ? provider->cuisineNumber() : 0);
}

void ShowVideoAd(Screens screen, PointName point, const Lifetime& owner, std::function<void()> closed,
                 std::function<void()> completed, std::function<void()> failed) {
    // The callbacks may come long after the call, when the screen that asked has been destroyed;
    // the token lets them find out without touching it.
    auto alive = owner.Token();
    // The failed popup shows before its event is sent; the other events go first.
    auto guard = [alive, screen, point](std::string eventName, std::function<void()> then, bool eventLast) {
        // The inner function holds its own copies of the name, callback and flags, because guard's
        // parameters are gone by the time the ad service calls back.
        return [alive, screen, point, eventName = std::move(eventName), then = std::move(then), eventLast] {
            // With the owner gone, both the callback and the analytics event are dropped.
            if (!alive.Alive()) return;
            if (!eventLast) FireAdEvent(eventName, screen, point);
            if (then) then();
            if (eventLast) FireAdEvent(eventName, screen, point);
        };
    };
    // A completed video on a live owner sends Video_Ad_Completed and then runs completed; a failed
    // one runs failed and then sends Video_Ad_Failed. An empty callback is skipped, but its event
    // is still sent.
    AdService::ShowVideoAd(screen, point, guard("Video_Ad_Closed", std::move(closed), false),
                           guard("Video_Ad_Completed", std::move(completed), false),
                           guard("Video_Ad_Failed", std::move(failed), true), "");
}

std::string Translate(const std::string& key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

} // namespace LevelScreens
