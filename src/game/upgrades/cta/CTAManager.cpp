/*
 * Builds, merges, looks up and removes trees of badge nodes. CreateTrees runs the full rebuild: it
 * points the manager at the saved list, lets the wheel, support, mail, upgrade and achievement
 * checks add or remove trees, then saves. CreateTree and Remove work through the shared trees
 * pointer, so LoadSavedData has to run before changes that should reach the save. The two events
 * report a whole tree added or dropped, not a change inside one.
 */
#include "game/upgrades/cta/CTAManager.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/FacadeLevelProgress.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/core/remote/LevelProgress.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RUnlockRecords.h"
#include "game/online/inbox/InboxManager.h"
#include "game/online/services/support/SupportChatManager.h"
#include "game/ui/hub/ResturantScreenController.h"
#include "game/ui/hub/ToastNotification.h"
#include "game/upgrades/cta/CTASaveData.h"
#include "game/upgrades/market/UpgradeMarket.h"

namespace CTA {

CTAManager& CTAManager::Instance() {
    static CTAManager manager;
    return manager;
}

// Shares ownership of the record, then points trees into it, so later edits change the saved list
// in place. Badges made earlier in ownTrees are not carried over. Without a facade or handler the
// pointer stays where it was.
void CTAManager::LoadSavedData() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade || !facade->ctaSaveDataHandler) return;
    record = facade->ctaSaveDataHandler->GetSavedCTAForrest();
    if (record) trees = &record->CTAForrestData;
}

void CTAManager::SaveCTAData() {
    if (auto* facade = DataProvider::instance.TryGet()) facade->SaveAllGame();
}

void CTAManager::CreateTrees(bool worldSceneLoaded) {
    std::optional<DataProvider::HeldSaves> held;
    if (auto* facade = DataProvider::instance.TryGet()) held.emplace(*facade);
    LoadSavedData();
    if (auto timers = TimerFramework::TimerManager::instance;
        timers &&
        timers->CheckTimerDoesntExistOrOver(SpinTimerName, std::string(TimerFramework::TimerManager::SPIN_WHEEL_GROUP)))
        CreateTree(TreeType::Wheel, "", "", "", UpgradeType::None, "");
    CreateSupportTree();
    CreateNewMailTree();
    if (!worldSceneLoaded) UpgradeScan();
    if (auto hub = ResturantScreenController::resturant.TryGet();
        hub && hub->toastNotification && hub->toastNotification->GetNotificationsCount() > 0)
        CreateTree(TreeType::Achievement, "", "", "", UpgradeType::None, "");
    SaveCTAData();
}

void CTAManager::CreateSupportTree() {
    auto chat = SupportChatManager::Existing();
    if (!chat || !chat->hasNewMessage) {
        // The child goes first: if it is the root's only child, that empties the root and drops
        // the tree. The second call handles a tree read back from the save, which is a root
        // without children.
        Remove(CTAID::supportNewMessage);
        Remove(CTAID::support);
        return;
    }
    if (!CheckExists(CTAID::support)) CreateTree(TreeType::Support, "", "", "", UpgradeType::None, "");
    // Looked up after the creation, since adding to the list can move its elements. A root loaded
    // from the save gets its child back here.
    Tree* tree = GetTree(TreeType::Support);
    if (tree && !CheckExists(CTAID::supportNewMessage)) tree->AddChildToRoot(Node{CTAID::supportNewMessage});
    SaveCTAData();
}

void CTAManager::CreateNewMailTree() {
    if (!TarvoConnect::Inbox::InboxManager::pNewMessagesAvailable)
        Remove(CTAID::newMail);
    else if (!CheckExists(CTAID::newMail))
        CreateTree(TreeType::NewMail, "", "", "", UpgradeType::None, "");
}

// Builds a complete candidate tree, then looks for one with the same type and root id. If cuisine
// "Thai" has a Kitchen badge and an Interior item unlocks, both roots are "Thai_Upgrade", so
// "Thai_Interior" is added beside "Thai_Kitchen" and OnCreateTree does not fire.
void CTAManager::CreateTree(TreeType type, const std::string& worldId, const std::string& cuisineId,
                            const std::string& decorGroupId, UpgradeType upgradeType, const std::string& itemId) {
    Tree tree;
    switch (type) {
    case TreeType::Wheel: tree = GenericTree(type, CTAID::wheel, CTAID::freeSpin); break;
    case TreeType::Idle:
        tree = GenericTree(type, worldId + CTAID::worldSuffix, cuisineId + CTAID::idleEarningSuffix);
        break;
    case TreeType::Upgrade:
        switch (upgradeType) {
        case UpgradeType::Kitchen:
            tree = GenericUpgradeTree(type, upgradeType, cuisineId, itemId, CTAID::kitchenSuffix,
                                      CTAID::kitchenItemSuffix);
            break;
        case UpgradeType::Interior:
            tree = GenericUpgradeTree(type, upgradeType, cuisineId, itemId, CTAID::interiorSuffix,
                                      CTAID::interiorItemSuffix);
            break;
        case UpgradeType::Decor:
            tree = GenericUpgradeTree(type, upgradeType, cuisineId, decorGroupId, CTAID::decorSuffix,
                                      CTAID::decorGroupSuffix);
            break;
        case UpgradeType::None: return;
        default: throw ArgumentError("upgradeType is out of range");
        }
        break;
    case TreeType::DailyChallenge: tree = GenericTree(type, CTAID::dailyChallenge, ""); break;
    case TreeType::Achievement: tree = GenericTree(type, CTAID::achievement, ""); break;
    case TreeType::Support: tree = GenericTree(type, CTAID::support, ""); break;
    case TreeType::NewMail: tree = GenericTree(type, CTAID::newMail, ""); break;
    default: return;
    }
    int at = trees->FindIndex([&](const Tree& t) { return t.IfSameRoot(tree); });
    if (at < 0) {
        trees->Add(std::move(tree));
        OnCreateTree(type);
        return;
    }
    auto& found = (*trees)[at];
    // Upgrade and Idle candidates have a first child in every case, because their child ids end in
    // a non-empty suffix, so GetFirstChild has one to return. For other types the existing tree is
    // left as it is.
    if (type == TreeType::Upgrade)
        found.AddChildToRootUpgrade(tree.GetFirstChild());
    else if (type == TreeType::Idle)
        found.AddChildToRoot(tree.GetFirstChild());
}

bool CTAManager::CheckExists(const std::string& id) const {
    for (const auto& tree : *trees)
        if (tree.CheckExists(id)) return true;
    return false;
}

// Gives the first tree of the type, though there can be one upgrade tree per cuisine. The pointer
// leads into the list and must not be kept across a CreateTree or Remove.
Tree* CTAManager::GetTree(TreeType type) {
    int at = trees->FindIndex([&](const Tree& t) { return t.type == type; });
    return at < 0 ? nullptr : &(*trees)[at];
}

// False does not mean that nothing changed: a leaf with siblings is taken out, but its tree
// remains, nothing is saved and the search goes on through the other trees.
bool CTAManager::Remove(const std::string& id) {
    for (int i = trees->Count() - 1; i >= 0; --i) {
        auto& tree = (*trees)[i];
        if (!tree.CheckExists(id)) continue;
        // Copied because the reference no longer stands for this tree after the erase, while the
        // event still needs its type.
        TreeType type = tree.type;
        if (tree.Remove(id)) {
            trees->erase(trees->begin() + i);
            SaveCTAData();
            OnRemoveTree(type, id);
            return true;
        }
    }
    return false;
}

int CTAManager::GetDecorItemUnlockIndex(int group) const {
    // The list belongs to the cuisine scanned last; a group beyond it shows its first item.
    if (group < 0 || group >= decorUnlockList.Count()) return 0;
    return decorUnlockList[group];
}

void CTAManager::UpgradeScan() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade || !facade->uiSaveDataHandler) return;
    std::string worldId = facade->GetCurrentWorldID();
    std::string cuisineId = facade->GetCurrentCuisineID();
    int level = facade->levelNumber();
    auto& checks = facade->uiSaveDataHandler->uiSaveData->ctaUpgLevelCheckDataList;
    int at = checks.FindIndex([&](const SaveSpace::CTAUpgLevelCheckData& c) { return c.cuisineID == cuisineId; });
    if (at < 0) {
        checks.Add(SaveSpace::CTAUpgLevelCheckData(cuisineId));
        at = checks.Count() - 1;
        facade->SaveAllGame();
    }
    // The stored level is kept per cuisine, so a level is scanned once. With 7 stored, levels 6
    // and 7 stop here and leave decorUnlockList as it was; level 8 is stored and scanned.
    if (checks[at].level >= level) return;
    checks[at].level = level;
    facade->SaveAllGame();

    auto data = facade->GetUpgradeData();
    auto unlock = facade->remoteDataHandler ? facade->remoteDataHandler->GetCTAUnlockData() : nullptr;
    FacadeLevelProgress progress(*facade);
    auto on = [&](const std::string& levelId) { return unlock && unlock->CheckCTAUnlockID(levelId, progress); };
    std::string tree(EnumName(TreeType::Upgrade));
    // Takes the first item unlocked at exactly this level; further matches in the same list get no
    // badge.
    auto scanItems = [&](const List<UI::UpgradeItem>& items, UpgradeType type, const char* text, const char* suffix) {
        int i = items.FindIndex([&](const UI::UpgradeItem& item) { return item.unlockAtLevel == level; });
        if (i < 0) return;
        QelDebug::Log(Format(text, tree, cuisineId, i, suffix));
        CreateTree(TreeType::Upgrade, worldId, cuisineId, "", type, items[i].GetTimerID());
    };
    if (unlock && on(unlock->ctaUnlockIDForKitchen))
        scanItems(data->kitchenUpgradeItems, UpgradeType::Kitchen,
                  "CTA Kitchen Element Added-\n{0} Id - {1}Group{2}{3}", CTAID::kitchenItemSuffix);
    if (unlock && on(unlock->ctaUnlockIDForInterior))
        scanItems(data->interiorUpgradeItems, UpgradeType::Interior,
                  "CTA Interior Element Added -\n{0} Id - {1}Group{2}{3}", CTAID::interiorItemSuffix);
    // Cleared before the check so that, with decor badges off, GetDecorItemUnlockIndex finds no
    // entry and gives 0.
    decorUnlockList = {};
    if (!unlock || !on(unlock->ctaUnlockIDForDecor)) return;
    for (int g = 0; g < data->decorUpgradeGroups.Count(); ++g) {
        // One entry per group keeps list positions equal to group numbers. With three groups and a
        // match only at item 2 of group 1, the list ends as {0, 2, 0} and the badge id contains
        // "Group1".
        decorUnlockList.Add(0);
        const auto& items = data->decorUpgradeGroups[g].decorUpgrades;
        int i = items.FindIndex([&](const UI::DecorUpgrade& item) { return item.unlockAtLevel == level; });
        if (i < 0) continue;
        decorUnlockList[g] = i;
        QelDebug::Log(
            Format("CTA Decor Element Added -\n{0} Id - {1}Group{2}{3}", tree, cuisineId, g, CTAID::decorGroupSuffix));
        CreateTree(TreeType::Upgrade, worldId, cuisineId, "Group" + std::to_string(g), UpgradeType::Decor, "");
    }
}

} // namespace CTA
