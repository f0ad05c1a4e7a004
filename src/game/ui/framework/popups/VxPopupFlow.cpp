/*
 * Builds one shared record for each row of a name table and links the popup handler to scene
 * loads, the last-screen event and the screen stack. Awake has to claim the single instance before
 * it fills the fields, because CreatePopUp reaches the dictionary through that instance; Start
 * adds the event handlers afterwards. The dictionary made on the way lets GetPopupEnum turn a
 * record back into its Popups value. Later, each open or close notice either moves a running
 * screen stack on or settles tooltips and restaurant barks.
 */
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/ScreenElement.h"
#include "game/ui/framework/screenflow/ScreenFlow.h"

#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/tooltips/Barks.h"
#include "game/ui/tooltips/TooltipManager.h"

namespace Kelvane::Popup {

REGISTER(VxPopupFlow)

namespace {
// Ties a record field to its popup's name, so that Awake and AllPopups can walk the same list
// instead of repeating it.
struct PopupRow {
    // A pointer to member holds no object; it is applied with `this->*`, so the one constant table
    // works for whichever instance runs Awake.
    Shared<Popup> VxPopupFlow::* field;
    // Goes to CreatePopUp unchanged, which makes it the record's name and also tries to read it as
    // a Popups value.
    const char* name;
};

// The names are not derived from the fields: DailyRewards goes by "DailyRewardsScreen" and
// SocialLoginConfirmationOnGuestPopUp by "SocialLoginPopUp". Changing a string can therefore
// change the Popups value a record is registered under, or leave it unregistered. A field without
// a row here is not filled by Awake and does not appear in AllPopups.
const PopupRow Rows[] = {{&VxPopupFlow::noAdsPopup, "noAdsPopup"},
                         {&VxPopupFlow::noInternetPopup, "noInternetPopup"},
                         {&VxPopupFlow::iapFailedPopup, "iapFailedPopup"},
                         {&VxPopupFlow::iapPendingPopup, "iapPendingPopup"},
                         {&VxPopupFlow::preRegisterPopup, "preRegisterPopup"},
                         {&VxPopupFlow::dummyAdCallbackPopup, "dummyAdCallback"},
                         {&VxPopupFlow::dummyPurchaseCallback, "dummyPurchaseCallback"},
                         {&VxPopupFlow::gemStorePopup, "gemStorePopup"},
                         {&VxPopupFlow::pausePopup, "pausePopup"},
                         {&VxPopupFlow::lowLifePopup, "lowLifePopup"},
                         {&VxPopupFlow::lowCoinsPopup, "lowCoinsPopup"},
                         {&VxPopupFlow::lowGemsPopup, "lowGemsPopup"},
                         {&VxPopupFlow::changeNamePopup, "changeNamePopup"},
                         {&VxPopupFlow::gemToCoinPopup, "gemToCoinPopup"},
                         {&VxPopupFlow::gameQuitPopup, "gameQuitPopup"},
                         {&VxPopupFlow::assetBundleDownloadFailedPopup, "assetBundleDownloadFailedPopup"},
                         {&VxPopupFlow::assetBundleDownloadSuccessPopup, "assetBundleDownloadSuccessPopup"},
                         {&VxPopupFlow::assetBundleDownloadProgressPopup, "assetBundleDownloadProgressPopup"},
                         {&VxPopupFlow::assetBundleCuisineInfoPopup, "assetBundleCuisineInfoPopup"},
                         {&VxPopupFlow::communityPopup, "communityPopup"},
                         {&VxPopupFlow::offerPackPannelPopup, "OfferPackPannelPopup"},
                         {&VxPopupFlow::leaderboardRewardPopup, "leaderboardRewardPopup"},
                         {&VxPopupFlow::popUpAdsTest2, "PopUpAdsTest2"},
                         {&VxPopupFlow::levelFailUpgradePopup, "levelFailUpgradePopup"},
                         {&VxPopupFlow::cloudDataComparePopup, "cloudDataComparePopup"},
                         {&VxPopupFlow::loadingPopup, "loadingPopup"},
                         {&VxPopupFlow::rateUsPopup, "rateUsPopup"},
                         {&VxPopupFlow::QuitWarningPopUp, "QuitWarningPopup"},
                         {&VxPopupFlow::ReplayWarningPopUp, "ReplayWarningPopup"},
                         {&VxPopupFlow::chefStreakPopup, "ChefStreakPopup"},
                         {&VxPopupFlow::chefStreakTeaserPopup, "ChefStreakTeaserPopup"},
                         {&VxPopupFlow::chefStreakGiveupPopup, "ChefStreakGiveupPopup"},
                         {&VxPopupFlow::chefStreakInfoPopup, "ChefStreakInfoPopup"},
                         {&VxPopupFlow::deliverySystemPopup, "DeliverySystemPopup"},
                         {&VxPopupFlow::simpleDeliveryPopup, "SimpleDeliveryPopup"},
                         {&VxPopupFlow::gdprPopup, "GdprPopup"},
                         {&VxPopupFlow::forceUpdatePopup, "ForceUpdatePopup"},
                         {&VxPopupFlow::powerUpInfoPopup, "powerUpInfoPopup"},
                         {&VxPopupFlow::pausePowerUpInfoPopup, "pausePowerUpInfoPopup"},
                         {&VxPopupFlow::purchasePowerUpPopup, "purchasePowerUpPopup"},
                         {&VxPopupFlow::DailyRewards, "DailyRewardsScreen"},
                         {&VxPopupFlow::userNotLoggedIn, "UserNotLoggedIn"},
                         {&VxPopupFlow::wheelPopUp, "WheelPopUp"},
                         {&VxPopupFlow::televisionWatchAdPopUp, "TelevisionWatchAdPopup"},
                         {&VxPopupFlow::livesBankPopUp, "LivesBankPopUp"},
                         {&VxPopupFlow::dialogBoxPopUp, "DialogBoxPopUp"},
                         {&VxPopupFlow::lowBankNotesPopup, "LowBankNotesPopup"},
                         {&VxPopupFlow::eventLaunchPopup, "EventLaunchPopup"},
                         {&VxPopupFlow::eventNotCompletePopup, "EventNotCompletePopup"},
                         {&VxPopupFlow::eventCompletePopup, "EventCompletePopup"},
                         {&VxPopupFlow::eventSpecialRewardPopup, "EventSpecialRewardPopup"},
                         {&VxPopupFlow::eventInfoPopup, "EventInfoPopup"},
                         {&VxPopupFlow::eventPassPurchasedPopup, "EventPassPurchasedPopup"},
                         {&VxPopupFlow::eventPassPurchasedRewardPopup, "EventPassPurchasedRewardPopup"},
                         {&VxPopupFlow::eventKeyRewardsPopup, "EventKeyRewardsPopup"},
                         {&VxPopupFlow::eventLevelRewardsPopup, "EventLevelRewardsPopup"},
                         {&VxPopupFlow::eventLevelRewardsPopupRevamp, "EventLevelRewardsPopupRevamp"},
                         {&VxPopupFlow::eventQuitWarningPopUp, "EventQuitWarningPopup"},
                         {&VxPopupFlow::eventReplayWarningPopUp, "EventReplayWarningPopup"},
                         {&VxPopupFlow::eventGoalNotMetPopup, "EventGoalNotMetPopup"},
                         {&VxPopupFlow::eventPassLevelRewardInfo, "EventPassLevelRewardInfo"},
                         {&VxPopupFlow::languageSelectPopup, "languageSelectPopup"},
                         {&VxPopupFlow::purchaseProcessingPopup, "PurchaseProcessingPopup"},
                         {&VxPopupFlow::storeFreeGemPopup, "StoreFreeGemsPopup"},
                         {&VxPopupFlow::inboxPopup, "InboxPopup"},
                         {&VxPopupFlow::settingsPopup, "SettingsPopup"},
                         {&VxPopupFlow::goalNotMetPopup, "GoalNotMetPopup"},
                         {&VxPopupFlow::facebookConnectPopup, "FacebookConnectPopup"},
                         {&VxPopupFlow::facebookPromotePopup, "FacebookPromotePopup"},
                         {&VxPopupFlow::facebookRewardPopup, "FacebookRewardPopup"},
                         {&VxPopupFlow::facebookLoginSuccessPopup, "FacebookLoginSuccessPopup"},
                         {&VxPopupFlow::facebookLogoutSuccessPopup, "FacebookLogoutSuccessPopup"},
                         {&VxPopupFlow::facebookLoginFailedPopup, "FacebookLoginFailedPopup"},
                         {&VxPopupFlow::cloudDataConflictConfirmationPopup, "CDCConfirmationPopup"},
                         {&VxPopupFlow::facebookLogoutConfirmationPopup, "FacebookLogoutConfirmationPopup"},
                         {&VxPopupFlow::facebookMultipleDevicePopup, "FacebookMultipleDevicePopup"},
                         {&VxPopupFlow::playerCoustomizationProfilePopup, "PlayerCoustomizationProfilePopup"},
                         {&VxPopupFlow::dailyLoginPopup, "DailyLoginPopup"},
                         {&VxPopupFlow::dailyQuestInfoPopup, "DailyQuestInfoPopup"},
                         {&VxPopupFlow::dailyQuestRewardPopup, "DailyQuestRewardPopup"},
                         {&VxPopupFlow::questReRollPopUp, "QuestReRollPopUp"},
                         {&VxPopupFlow::dailyLoginRewardPopup, "DailyLoginRewardPopup"},
                         {&VxPopupFlow::milestoneStatusPopup, "MilestoneStatusPopup"},
                         {&VxPopupFlow::milestoneRewardPopup, "MilestoneRewardPopup"},
                         {&VxPopupFlow::SocialLoginConfirmationOnGuestPopUp, "SocialLoginPopUp"},
                         {&VxPopupFlow::playerCustomisationInfoPopup, "PlayerCustomisationInfoPopup"},
                         {&VxPopupFlow::playerCustomisationNameSave, "PlayerCustomisationNameSave"},
                         {&VxPopupFlow::playerCustomisationNewItem, "PlayerCustomisationNewItem"},
                         {&VxPopupFlow::playerCustomisationWelcomeBack, "PlayerCustomisationWelcomeBack"},
                         {&VxPopupFlow::featureAnticipationPopup, "FeatureAnticipationPopup"},
                         {&VxPopupFlow::eventAnticipationPopup, "EventAnticipationPopup"},
                         {&VxPopupFlow::guildCompensationPopup, "GuildCompensationPopup"},
                         {&VxPopupFlow::leaderboardMainPopup, "LeaderboardMainPopup"},
                         {&VxPopupFlow::localizationNotAvailablePopup, "localizationNotAvailablePopup"},
                         {&VxPopupFlow::damagedSavePopup, "damagedSavePopup"}};
} // namespace

// The caller gets a record in every case; registration is a side effect that may not happen, and
// nothing reports that it didn't.
Shared<Popup> VxPopupFlow::CreatePopUp(const std::string& name) {
    auto record = MakeShared<Popup>(name);
    Popups value = Popups::None;
    // `emplace` keeps an entry that is already there. A second call with a known name thus returns
    // a new record while the dictionary still holds the first one; GetPopupEnum copes with that by
    // comparing names as well.
    if (TryParseEnum(name, value) && value != Popups::None && _instance)
        _instance->popupTriggerDictionary.emplace(value, record);
    return record;
}

// Fills the record fields here rather than in Start, so that other components can find them set by
// the time their own Start runs.
void VxPopupFlow::Awake() {
    // When the claim fails, this object leaves its fields null and does not touch the records of
    // the instance in charge.
    if (!ClaimSingleInstance(_instance, *this)) return;
    // Needed before the loop because `emplace` would not replace old entries: after a second Awake
    // the dictionary would still point to the earlier records while the fields held new ones.
    popupTriggerDictionary.clear();
    // Table order is creation order, and AllPopups returns the records in the same order.
    for (const auto& row : Rows)
        this->*row.field = CreatePopUp(row.name);
}

// Subscribes to events that belong to the handler itself and to the screen flow.
void VxPopupFlow::Start() {
    // An object that lost the claim in Awake must not subscribe, or one event would be answered
    // twice, with two quit popups for example.
    if (_instance.TryGet() != this) return;
    isAnyPopupOpenCallback.Add(this, &VxPopupFlow::PopupOpenClosedTriggerred);
    // The flow is looked up once, here. If there is none yet, the last-screen event stays
    // unconnected, as nothing below tries again.
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow) flow->isThisLastScreen.Add(this, &VxPopupFlow::IsThisLastScreen);
}

// Paired with OnDisable, so scene loads reach the handler only while it is enabled and enabling it
// again doesn't add a second subscription.
void VxPopupFlow::OnEnable() {
    SceneManager::SceneLoaded().Add(this, &VxPopupFlow::OnSceneLoaded);
}

void VxPopupFlow::OnDisable() {
    SceneManager::SceneLoaded().Remove(this, &VxPopupFlow::OnSceneLoaded);
}

// Neither the scene nor the load mode is looked at, so an additive load clears the popups just as
// a full one does.
void VxPopupFlow::OnSceneLoaded(Scene, LoadSceneMode) {
    Clear();
}

// Widens the base class's answer and never narrows it: a true from PopupHandler stands.
bool VxPopupFlow::IsSwitchOnTheWay() const {
    if (PopupHandler::IsSwitchOnTheWay()) return true;
    // Without a screen flow or a current screen there is nothing to compare, and the answer is
    // false.
    auto current = _screenFlow ? _screenFlow->currentScreen() : nullptr;
    return current && current->screenGroup == UI::SceneSwitch().assetLoaderSceneName;
}

// Once the dictionary is emptied GetPopupEnum answers None, although the record fields still hold
// their popups until the object itself is gone.
void VxPopupFlow::OnDestroy() {
    popupTriggerDictionary.clear();
    ReleaseSingleInstance(_instance, *this);
}

// Builds a new list on each call, so changing the list leaves the handler's fields alone, while
// the records in it are the shared ones. Before Awake it has its full length but holds null
// entries.
List<Shared<Popup>> VxPopupFlow::AllPopups() const {
    List<Shared<Popup>> all;
    for (const auto& row : Rows)
        all.push_back(this->*row.field);
    return all;
}

// Any value but playerCustomisationInfoPopup gives null, without a look at popupTriggerDictionary,
// so callers have to check the result.
Shared<Popup> VxPopupFlow::GetPopupFromPopUps(Popups popup) const {
    return popup == Popups::playerCustomisationInfoPopup ? playerCustomisationInfoPopup : nullptr;
}

// Null means the value has no popup here. The fields are set in Awake, so before that OFFER and
// COMMUNITY give null too.
Shared<Popup> VxPopupFlow::GetPopUpFromEnum(PopUpName popup) const {
    if (popup == PopUpName::OFFER) return iapFailedPopup;
    if (popup == PopUpName::COMMUNITY) return communityPopup;
    return nullptr;
}

// The reverse of the registration in CreatePopUp: walks the dictionary in the order of the enum
// values and returns the first match.
Popups VxPopupFlow::GetPopupEnum(const Shared<Popup>& popup) const {
    // The same record matches directly, and a different record matches by equal name, compared
    // exactly with case. The null check guards the name call on the argument; a null popup ends at
    // None, since registered records are not null.
    for (const auto& [value, record] : popupTriggerDictionary)
        if (record == popup || (popup && record->popupName() == popup->popupName())) {
            QelDebug::Log(std::string("PopupTrigger : enumKey") + std::string(EnumName(value)));
            return value;
        }
    // Also the answer for a popup whose name is no Popups value, as such a record was never
    // registered.
    return Popups::None;
}

// The event reports both ways; only a true asks whether to quit.
void VxPopupFlow::IsThisLastScreen(bool last) {
    if (!last) return;
    // The controller is an authored reference and may be unset; the handler then shows its own
    // gameQuitPopup record directly.
    if (_globalPopups)
        _globalPopups->ShowGameQuitPopup();
    else
        ShowPopup(gameQuitPopup);
}

// Runs on opening and on closing alike. The stack is dealt with first, because while it has steps
// left it decides what comes next and the tooltip and bark handling is skipped.
void VxPopupFlow::PopupOpenClosedTriggerred(bool allClosed) {
    auto manager = UI::ScreenStackManager::instance;
    // Each link is checked in turn, so a game without a stack manager goes straight on to the
    // tooltips.
    if (manager && manager->_updatedScreenStackManager && manager->_updatedScreenStackManager->isStackSystemActive) {
        auto& runner = *manager->_updatedScreenStackManager;
        if (!runner.IsStackFinished()) {
            // The flag swallows one notice: if it is set, this call only clears it, and the next
            // call runs the trigger.
            if (!runner.executedByStackScreen)
                runner.ExecuteStackTrigger();
            else
                runner.executedByStackScreen = false;
            // Leaves before the tooltip and bark code for both values of `allClosed`.
            return;
        }
        // The stack is finished: go back to the screen it was anchored to, if the flow knows that
        // screen. There is no return here, so the code below still runs, and its check of
        // currentActiveScreen comes after this switch was requested.
        if (auto flow = UI::VxScreenFlow::_sMyscreenFlow)
            if (auto anchored = flow->GetScreenElement(runner.GetAnchoredScreen())) flow->SwitchToScreen(anchored);
    }
    // A popup covers what a screen's tooltips point at, and they are drawn above it: they close when one opens. A
    // lesson's tooltip stays, as the lesson may point into the popup.
    if (!allClosed)
        if (auto tooltips = TooltipManager::instance) tooltips->HideScreenTooltips();
    // The restaurant keeps quiet under a popup and talks again once the last one has closed over the hub.
    if (!allClosed)
        GameSceneTooltipManager::StopRestaurantBarks();
    else if (auto flow = UI::VxScreenFlow::_sMyscreenFlow; flow && flow->currentActiveScreen == Screens::Resturant)
        GameSceneTooltipManager::StartRestaurantBarks();
}

} // namespace Kelvane::Popup
