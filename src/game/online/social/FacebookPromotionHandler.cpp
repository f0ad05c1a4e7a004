/*
 * Offers guests the Facebook login in a popup at a quiet moment. The static ShowPromotion event
 * starts a routine that waits for screen animations and open popups to end, then asks DecideToShow
 * for the final word. Two preferences carry the state between runs: a counter compared with the
 * remote setting and a flag for having shown the popup.
 */
#include "game/online/social/FacebookPromotionHandler.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "game/core/foundation/GameServices.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/social/FacebookMain.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "platform/prefs/Preferences.h"

namespace FacebookLoginSystem {

REGISTER(FacebookPromotionHandler)

using com::tarvo::qel::server::core::CloudSaveController;
using com::tarvo::qel::server::login::LoginType;

namespace {

Shared<GameRemoteData::RSocialLoginConfig> Config() {
    auto provider = DataProvider::instance;
    if (!provider || !provider->remoteDataHandler) return nullptr;
    return provider->remoteDataHandler->GetSocialLoginConfig();
}

bool Unlocked(const GameRemoteData::RSocialLoginConfig& config) {
    // Uses the provider unchecked, so call it only with a config from Config(), which returns one
    // only when the provider exists.
    return DataProvider::instance->CheckUnlockWithLevelID(config.socialUnlockLvl);
}

} // namespace

void FacebookPromotionHandler::Awake() {
    auto& prefs = GameServices::Preferences();
    // Seeds missing keys only, so values from earlier runs survive.
    if (!prefs.HasKey(FrequencyKey)) prefs.SetInt(FrequencyKey, 0);
    if (!prefs.HasKey(ShownKey)) prefs.SetInt(ShownKey, 0);
}

void FacebookPromotionHandler::OnEnable() {
    listener = ShowPromotion.Add(*this, [this] { OnShowPromotion(); });
}

void FacebookPromotionHandler::OnDisable() {
    ShowPromotion.Remove(listener);
    // Without the stop, a pending wait could open the popup after this component was disabled.
    waiting.Stop();
}

void FacebookPromotionHandler::OnShowPromotion() {
    auto config = Config();
    if (!FacebookMain::IsFeatureEnabledForAndroid() || !config || !config->isFBSignInEnabledForAndroid ||
        !Unlocked(*config))
        return;
    // An event during a wait is ignored, so repeated events cannot queue several popups.
    if (waiting) return;
    waiting = StartRoutine(WaitAndShow());
}

Routine FacebookPromotionHandler::WaitAndShow() {
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        return flow && flow->isSwitchAnimPending;
    });
    // A tour or popup that starts within these three frames is still seen by the checks below.
    for (int i = 0; i < 3; ++i)
        co_await WaitEndOfFrame();
    // A running tour ends the attempt, whereas an open popup is merely waited out.
    if (UITutorialManager::TourActive()) co_return;
    co_await WaitWhile([] {
        auto popups = Kelvane::Popup::VxPopupFlow::Instance();
        return popups && popups->mActivePopupUIRef();
    });
    // Decided last because a yes also sets the shown flag, and because login or reward may have
    // changed during the wait.
    if (!DecideToShow()) co_return;
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance()) popups->ShowPopup(popups->facebookPromotePopup);
}

bool FacebookPromotionHandler::DecideToShow() {
    auto config = Config();
    auto provider = DataProvider::instance;
    if (!config || CloudSaveController::LastLoginType() != LoginType::Guest || !Unlocked(*config)) return false;
    auto player = provider->GetPlayerData();
    if (!player || player->FBLoginRewardGiven) return false;
    auto& prefs = GameServices::Preferences();
    // The counter must match exactly: with a setting of 3, a stored 2 or 4 is refused.
    if (prefs.GetInt(ShownKey, 0) != 0 || prefs.GetInt(FrequencyKey, 0) != config->socialPromoFreq) return false;
    prefs.SetInt(ShownKey, 1);
    return true;
}

} // namespace FacebookLoginSystem
