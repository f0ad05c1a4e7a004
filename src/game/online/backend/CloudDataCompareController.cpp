/*
 * Fills the two columns of the save comparison and turns a pressed button into a decision. The
 * local column reads the live game data, and the cloud column reads the copy that
 * CloudDataCompare::Decide stored before it showed the popup. A choice passes through Confirm and
 * BindConfirmation, which open a second popup and hang the outcome on its success callback. That
 * callback hides the comparison first and then calls CloudDataCompare with the login controller,
 * so no save changes while this popup is still up.
 */
#include "game/online/backend/CloudDataCompareController.h"

#include "base/Json.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/AvatarMigration.h"
#include "game/avatar/AvatarSkin.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/GamePrefHandler.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/online/backend/CloudDataCompare.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/CloudSaveDataProvider.h"
#include "game/store/common/PlayerReach.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/SmallPopups.h"
#include "game/ui/framework/popups/VxPopupFlow.h"

namespace com::tarvo::qel::server::core {

REGISTER(CloudDataCompareController)

namespace {

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// An index outside the list gives an empty name instead of reading past the end: with two images,
// world 1 gives the second one and world 2 gives an empty string.
std::string CoinImage(int world) {
    const auto all = StoreReach::Sprites().GetAllCoinImage();
    return world >= 0 && world < static_cast<int>(all.size()) ? all[static_cast<size_t>(world)] : std::string();
}

} // namespace

// Both columns are read again at every enabling, so a reopened popup shows the balances of that
// moment and the latest copy.
void CloudDataCompareController::OnEnable() {
    FillLocal();
    FillCloud();
}

void CloudDataCompareController::FillLocal() {
    auto& provider = *DataProvider::instance;
    const int world = provider.worldNumber();
    SetText(localuserName, provider.GetPlayerData() ? provider.GetPlayerData()->playerName : "");
    SetText(localgemValue, std::to_string(provider.economy->GetGems()));
    SetText(localBankNotesValue, std::to_string(provider.economy->GetWorldBankNotes()));
    SetText(locallevelCompleted, std::to_string(provider.GetTotalLevelsPlayed()));
    // These are the coins of the current world alone, whereas SendChoiceAnalytics adds up several
    // worlds, so the two figures can differ.
    SetText(localCoinsValue, std::to_string(provider.GetCurrency(world)));
    if (localCoinsImage) localCoinsImage->sprite = CoinImage(world);
    if (provider.prefHandler)
        ShowAvatar(*provider.prefHandler, false, localavatarDataApplier, localCustomisationLoader);
}

void CloudDataCompareController::FillCloud() {
    auto copy = CloudSaveDataProvider::Instance;
    // Without a downloaded copy the cloud column is left untouched; the lines below go straight
    // into the copy's data.
    if (!copy || !copy->HasData()) return;
    // The world the copy plays in now, as the local column shows the world this device plays in.
    const int world = copy->Data().progressionData->completion.world;
    SetText(clouduserName, copy->GetPlayerName());
    SetText(cloudgemValue, std::to_string(copy->GetGems()));
    SetText(cloudBankNotesValue, std::to_string(copy->GetBankNotes()));
    SetText(cloudlevelCompleted, std::to_string(copy->GetTotalLevelsPlayed()));
    SetText(cloudCoinsValue, std::to_string(copy->GetWorldCoins(world)));
    if (cloudCoinsImage) cloudCoinsImage->sprite = CoinImage(world);
    SetText(cloudlastTimeActive, copy->GetTimestamp());
    ShowAvatar(copy->GetPrefHandler(), true, cloudavatarDataApplier, cloudCustomisationLoader);
}

// Works in two strands from the same preferences: the colours are parsed and scheduled first, then
// the face items. A bad colour text therefore costs the colours alone, and the face is still
// dressed.
void CloudDataCompareController::ShowAvatar(GamePrefHandler& prefs, bool convert,
                                            const Ref<Customization::AvatarDataApplier>& applier,
                                            const Ref<Object>& loader) {
    using namespace Customization;
    if (loader) loader->SetActive(true);
    std::string items = prefs.GetString("pc_avatarData");
    std::string colors = prefs.GetString("pc_avatarColorData");
    if (convert) {
        // A copy saved by an older version keeps its avatar in the old form: convert it first, keeping the text when
        // the conversion gives nothing.
        try {
            std::string converted = AvatarMigration::MigrationDataDressData(
                items, AssetBundleDataHandler::Instance().allCustomizationData());
            if (!converted.empty()) items = converted;
            converted = AvatarMigration::MigrateColorData(colors);
            if (!converted.empty()) colors = converted;
        } catch (const std::exception& e) {
            // Either conversion may have thrown, perhaps after the items were already replaced.
            // Both texts are dropped, so that a converted half is not combined with an unconverted
            // one.
            QelDebug::LogError(Format("Customization migration failed - {0}", e.what()));
            items.clear();
            colors.clear();
        }
    }
    std::vector<ColorItem> colorItems;
    try {
        // An empty text means that the save has no colours; it skips the parser, which would
        // otherwise report it as damaged.
        if (!colors.empty())
            for (const auto& c : FromJson<std::vector<ColorItemForSaving>>(colors))
                colorItems.push_back(
                    {static_cast<PC_SubCategoryEnum>(c.subCategoryEnum), Color::FromHex("#" + c.slotColorInString)});
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("customization parse colour data error - {0} :: data -> {1}", e.what(), colors));
        // Drops the entries added before the failure, so the face gets the full colour list or
        // none of it.
        colorItems.clear();
    }
    // This pass also serves a save that has colours but no items, as it is scheduled before the
    // return below. With items, the colours are applied again 0.11 s after the images are reported
    // set.
    if (!colorItems.empty())
        Tween::Delay(0.11f, [applier, colorItems] {
            if (applier) applier->SetColorBasedOnList(colorItems);
        }).SetUnscaled();
    if (items.empty() || !applier) return;
    std::vector<AvatarItem> face;
    try {
        for (const auto& item : FromJson<std::vector<AvatarItem>>(items)) {
            int value = static_cast<int>(item.subCategoryEnum);
            // Keeps the face parts and leaves out the rest of the outfit. The test relies on the
            // enum's order: a new face category must lie between HeadShape and Nose to be shown
            // here.
            if (value >= static_cast<int>(PC_SubCategoryEnum::HeadShape) &&
                value <= static_cast<int>(PC_SubCategoryEnum::Nose))
                face.push_back(item);
        }
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("customization parse pref data error - {0} :: data -> {1}", e.what(), items));
        return;
    }
    // The delayed calls run after this method has returned, so they hold their own copies of the
    // lists and references, and test the references again before use.
    Tween::Delay(0.1f, [applier, loader, face, colorItems] {
        if (!applier) return;
        applier->SetImagesDataFromListOfItems(face, [applier, loader, colorItems] {
            if (loader) loader->SetActive(false);
            if (colorItems.empty()) return;
            Tween::Delay(0.11f, [applier, colorItems] {
                if (applier) applier->SetColorBasedOnList(colorItems);
            }).SetUnscaled();
        });
    }).SetUnscaled();
}

void CloudDataCompareController::ChooseLocal() {
    CloudDataCompare::SendChoiceAnalytics("Local");
    Confirm(true);
}

void CloudDataCompareController::ChooseCloud() {
    CloudDataCompare::SendChoiceAnalytics("Cloud");
    Confirm(false);
}

// Takes the same path as ChooseLocal but sends no choice analytics.
void CloudDataCompareController::GiveReward() {
    Confirm(true);
}

// Nothing is decided here: a player who does not confirm leaves both saves as they are, and
// CloudDataCompare goes on waiting for a choice.
void CloudDataCompareController::Confirm(bool local) {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups) return;
    popups->ShowPopup(popups->cloudDataConflictConfirmationPopup);
    StartRoutine(BindConfirmation(local));
}

// The confirmation opens in a later frame; its confirm then hides this popup, and the chosen save wins once the
// popup has gone.
Routine CloudDataCompareController::BindConfirmation(bool local) {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    auto record = popups->cloudDataConflictConfirmationPopup;
    // ShowPopup has merely asked for the popup; its callback cannot be set until the object
    // exists.
    co_await WaitUntil([record] { return static_cast<bool>(record->popupObject); });
    auto confirmation = record->popupObject->GetComponent<Kelvane::Popup::ConfirmationPopup>();
    if (!confirmation) co_return;
    // Captures the choice alone and looks everything up again when it runs, because this popup is
    // being hidden by then.
    confirmation->successCallback = [local] {
        auto flow = Kelvane::Popup::VxPopupFlow::Instance();
        if (!flow || !flow->_globalPopups) return;
        flow->_globalPopups->HideCloudSaveComparisionPopup([local](int) {
            auto cloud = CloudSaveController::Instance;
            if (!cloud) return;
            if (local)
                CloudDataCompare::ChooseLocal(cloud->LoginController());
            else
                CloudDataCompare::ChooseCloud(cloud->LoginController());
        });
    };
}

} // namespace com::tarvo::qel::server::core
