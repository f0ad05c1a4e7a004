/*
 * Answers how far the player got, what that unlocks and which decor is owned or in use, and
 * changes the records behind those answers. Progress questions walk the completion list:
 * CheckUnlockAbove settles a query from the entries alone, and its two callers compare levels or
 * fame only when it cannot. Decor calls go through DataProvider::instance to inventory and
 * selection, and to the view controllers that exist at that moment. Decor and upgrade methods that
 * take no world and cuisine use the facade's current pair, so the facade must be set before they
 * run. The one save requested here is for a newly opened world.
 */
#include "game/core/persistence/ProgressionHandler.h"

#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/InventoryHandler.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/upgrades/decor/DecorController.h"
#include "game/upgrades/decor/DecorHandler.h"
#include "game/upgrades/decor/DecorSlot.h"
#include "game/upgrades/decor/LayoutController.h"

#include <algorithm>

ProgressionHandler::ProgressionHandler(Shared<SaveSpace::ProgressionData> record) : progressionData(record) {
    // Refused here because the other methods dereference the record without testing it.
    if (!progressionData) throw ArgumentError("A progression handler needs its record", "record");
}

int ProgressionHandler::GetCompletedLevels(int world, int cuisine) const {
    for (const auto& entry : progressionData->completionData)
        if (entry.world == world && entry.cuisine == cuisine) return entry.level;
    return -1;
}

// The level replaces the stored one even when it is lower. With only (0, 0, 5) listed, adding (0,
// 1, 0) appends an entry without saving, while adding (1, 0, 0) appends one and saves, since world
// 1 had no entry.
void ProgressionHandler::AddCompletionData(int world, int cuisine, int level) {
    player_state_log::Log("Add complition data");
    auto& list = progressionData->completionData;
    bool matched = false;
    // Runs on after a match so that duplicate entries stay equal; GetCompletedLevels reads only
    // the first of them.
    for (auto& entry : list)
        if (entry.world == world && entry.cuisine == cuisine) {
            entry.level = level;
            matched = true;
        }
    if (matched) return;
    // Must be worked out before the append, after which the world would be found every time and no
    // new world would be saved.
    bool worldPresent =
        std::any_of(list.begin(), list.end(), [&](const CompletionData& e) { return e.world == world; });
    list.Add(CompletionData{world, cuisine, level});
    if (worldPresent) {
        player_state_log::Log("OLD WORLD WITH NEW CUISINE AND LEVEL");
        return;
    }
    player_state_log::Log("NEW WORLD WITH NEW CUISINE AND LEVEL");
    if (world > 0) {
        player_state_log::Log("Saving game for new world");
        DataProvider::instance->SaveGame(GameDataEnum::PROGRESSION_DATA);
    }
}

// Leaves `decided` false only when the cuisine has an entry and nothing later is listed; the
// answer then means nothing and the caller compares within the cuisine. With (0, 0, 10) and (0, 1,
// 3) listed, cuisine (0, 0) is open because a later one exists, (0, 2) and (1, 0) are closed for
// want of an entry, and (0, 1) is undecided.
bool ProgressionHandler::CheckUnlockAbove(int world, int cuisine, bool& decided) const {
    const auto& list = progressionData->completionData;
    decided = true;
    if (list.empty()) return world == 0 && cuisine == 0;
    auto any = [&](auto pred) { return std::any_of(list.begin(), list.end(), pred); };
    // Later worlds are tested before the world's own entries, so a world that was skipped and has
    // no entry still counts as open.
    if (any([&](const CompletionData& e) { return e.world > world; })) return true;
    if (!any([&](const CompletionData& e) { return e.world == world; })) return false;
    if (any([&](const CompletionData& e) { return e.world == world && e.cuisine > cuisine; })) return true;
    if (!any([&](const CompletionData& e) { return e.world == world && e.cuisine == cuisine; })) return false;
    decided = false;
    return false;
}

bool ProgressionHandler::CheckUnlock(int world, int cuisine, int level) const {
    // Tested before CheckUnlockAbove, which knows no level and would open every level of cuisine
    // (0, 0) on an empty list.
    if (progressionData->completionData.empty()) return world == 0 && cuisine == 0 && level == 0;
    bool decided = false;
    bool answer = CheckUnlockAbove(world, cuisine, decided);
    // With (0, 1, 3) as the furthest entry, level 3 is open (3 >= 3) and level 4 is not.
    return decided ? answer : GetCompletedLevels(world, cuisine) >= level;
}

bool ProgressionHandler::CheckFameLevel(int world, int cuisine, int fameLevel) const {
    if (progressionData->completionData.empty()) return world == 0 && cuisine == 0 && fameLevel == 0;
    bool decided = false;
    bool answer = CheckUnlockAbove(world, cuisine, decided);
    if (decided) return answer;
    // Reached only for a listed cuisine with nothing later, so fame is looked up just where it can
    // change the answer.
    return DataProvider::instance->ThresholdsReachedByOwnId(world, cuisine) >= fameLevel;
}

bool ProgressionHandler::HasCompletedLevel() const {
    const auto& list = progressionData->completionData;
    return std::any_of(list.begin(), list.end(), [](const CompletionData& e) { return e.level > 0; });
}

// Answers a reference into the list, so writing through it changes the record.
CompletionData& ProgressionHandler::GetMaxReachedProgressCuisine() {
    auto& list = progressionData->completionData;
    if (list.empty()) {
        static thread_local CompletionData none;
        // Cleared on each call, so what a caller wrote into the placeholder does not show up in
        // the next answer; such writes never reach the record.
        none = CompletionData{};
        return none;
    }
    int best = 0;
    for (int i = 1; i < list.Count(); ++i) {
        const auto& e = list[i];
        const auto& b = list[best];
        if (e.world > b.world || (e.world == b.world && e.cuisine > b.cuisine)) best = i;
    }
    return list[best];
}

// Answers a copy and ignores the cuisine: for (1, 0, 4) followed by (1, 2, 1) it gives (1, 0, 4),
// where GetMaxReachedProgressCuisine gives (1, 2, 1).
CompletionData ProgressionHandler::GetMaxReachedProgress() const {
    const auto& list = progressionData->completionData;
    if (list.empty()) return {};
    int best = 0;
    for (int i = 1; i < list.Count(); ++i)
        if (list[i].world > list[best].world) best = i;
    return list[best];
}

// Adds the stored levels as they are, endless ones included, and counts a cuisine listed twice
// both times.
int ProgressionHandler::GetTotalLevelPlayed() const {
    int total = 0;
    for (const auto& e : progressionData->completionData)
        total += e.level;
    return total;
}

int ProgressionHandler::GetTotalPlayedLevelWithoutEndless(int world) const {
    int total = 0;
    for (const auto& e : progressionData->completionData)
        if (e.world == world) total += DataProvider::instance->PlayedRegularLevels(e);
    return total;
}

// Answers 0 for a cuisine without an entry, unlike GetCompletedLevels, whose -1 tells it apart
// from one with no completed level.
int ProgressionHandler::GetTotalPlayedLevelWithoutEndless(int world, int cuisine) const {
    int total = 0;
    for (const auto& e : progressionData->completionData)
        if (e.world == world && e.cuisine == cuisine) total += DataProvider::instance->PlayedRegularLevels(e);
    return total;
}

// The entry's level is a count of completed levels and is passed on unchanged as the level number.
std::string ProgressionHandler::GetLastPlayerLevelID() {
    if (progressionData->completionData.empty()) return "W01_C01_L001";
    const auto& e = GetMaxReachedProgressCuisine();
    return DataProvider::instance->ConvertLevelNumberToLevelID(e.world, e.cuisine, e.level);
}

// The record changes before analytics is told; a change made directly on the record skips that
// call.
void ProgressionHandler::AddPowerUp(POWERUP pw, int count) {
    progressionData->powerUpData.AddPowerUp(pw, count);
    AnalyticsMediator::SetPowerUps();
}

void ProgressionHandler::AddInGamePowerUp(BOOSTER pw, int count) {
    progressionData->inGamepowerUpData.AddPowerUp(pw, count);
    AnalyticsMediator::SetPowerUps();
}

void ProgressionHandler::AddUpgrade(const std::string& name, Stations station, int stationLevel, int foodLevel) {
    auto& facade = *DataProvider::instance;
    progressionData->upgradeData.SetUpgrade(facade.worldNumber(), facade.cuisineNumber(),
                                            SaveSpace::Upgrade{name, station, stationLevel, foodLevel, false});
}

bool ProgressionHandler::GetInteriorData(const std::string& item, INVENTORYTYPE kind) const {
    auto& facade = *DataProvider::instance;
    return GetInteriorData(item, kind, facade.worldNumber(), facade.cuisineNumber());
}

// Asks about ownership alone; whether the item is also selected takes GetDecorData.
bool ProgressionHandler::GetInteriorData(const std::string& item, INVENTORYTYPE kind, int world, int cuisine) const {
    return DataProvider::instance->inventory->GetInventoryData(world, cuisine, kind).Contains(item);
}

// Selection is tested before ownership, so a selected item counts as in use even when `owned` does
// not list it.
int ProgressionHandler::DecorState(const std::string& item, const List<std::string>& owned, INVENTORYTYPE kind,
                                   int world, int cuisine) const {
    auto& selection = *DataProvider::instance->selectionData;
    // A per-slot kind is in use when any of its slots holds the item; a whole kind looks at its first slot.
    int places = 1;
    // Without a handler or a controller for the kind only place 0 is compared, so the answer can
    // depend on whether the restaurant's decor is present. The lower bound of 1 keeps place 0 in
    // the search for a controller with no slots.
    if (auto handler = DecorHandler::Current())
        if (auto controller = handler->GetControllerFor(kind); controller && !controller->isConsistent)
            places = std::max(1, controller->SlotCount());
    // With A, B, A selected in three separate slots, B is found at place 1 and is in use; for a
    // consistent kind only the first A is looked at.
    for (int place = 0; place < places; ++place)
        if (selection.GetSelectedItem(world, cuisine, kind, place) == item) return DecorInUse;
    return owned.Contains(item) ? DecorOwned : DecorNotOwned;
}

int ProgressionHandler::GetDecorData(const std::string& item, INVENTORYTYPE kind) const {
    auto& facade = *DataProvider::instance;
    return GetDecorData(item, kind, facade.worldNumber(), facade.cuisineNumber());
}

int ProgressionHandler::GetDecorData(const std::string& item, INVENTORYTYPE kind, int world, int cuisine) const {
    return DecorState(item, DataProvider::instance->inventory->GetInventoryData(world, cuisine, kind), kind, world,
                      cuisine);
}

// Ownership comes from the global list but use from the current cuisine, so one item can be in use
// in one cuisine and merely owned in another.
int ProgressionHandler::GetGlobalInventoryData(const std::string& item, INVENTORYTYPE kind) const {
    auto& facade = *DataProvider::instance;
    return DecorState(item, facade.inventory->GetGlobalInventoryData(INVENTORYCATEGORY::GLOBAL), kind,
                      facade.worldNumber(), facade.cuisineNumber());
}

// Adds ownership only; the selection and the view stay as they are, unlike in AddInteriorData.
void ProgressionHandler::AddDecorData(const std::string& item, INVENTORYTYPE kind) {
    auto& facade = *DataProvider::instance;
    facade.inventory->AddInventoryData(facade.worldNumber(), facade.cuisineNumber(), kind, item);
}

void ProgressionHandler::AddGlobalInventoryData(const std::string& item) {
    DataProvider::instance->inventory->AddGlobalInventoryData(INVENTORYCATEGORY::GLOBAL, item);
}

void ProgressionHandler::AddInteriorData(const std::string& item, INVENTORYTYPE kind) {
    auto& facade = *DataProvider::instance;
    facade.inventory->AddInventoryData(facade.worldNumber(), facade.cuisineNumber(), kind, item);
    facade.selectionData->ChangeSelectionData(facade.worldNumber(), facade.cuisineNumber(), kind, 0, item);
    if (auto handler = DecorHandler::Current())
        if (auto controller = handler->GetControllerFor(kind)) controller->SetDecor(0, item);
}

// Neither checks nor grants ownership. A missing layout, handler or controller skips just the
// display, and the selection is still written. `playAnim` matters for floors and walls only.
void ProgressionHandler::ApplyDecorData(const std::string& item, INVENTORYTYPE kind, bool playAnim, int slot,
                                        bool preview) {
    auto& facade = *DataProvider::instance;
    if (kind == INVENTORYTYPE::FLOOR || kind == INVENTORYTYPE::WALL) {
        if (auto layout = RestaurantView::LayoutController::Current())
            kind == INVENTORYTYPE::FLOOR ? layout->ChangeFloor(item, playAnim) : layout->ChangeWall(item, playAnim);
    } else if (auto handler = DecorHandler::Current()) {
        if (auto controller = handler->GetControllerFor(kind)) controller->SetDecor(slot, item);
    }
    QelDebug::Log("ApplyDecorData " + item);
    if (preview)
        facade.selectionData->PreviewSelectionData(facade.worldNumber(), facade.cuisineNumber(), kind, slot, item);
    else
        facade.selectionData->ChangeSelectionData(facade.worldNumber(), facade.cuisineNumber(), kind, slot, item);
}

// Example: a vertical poster at slot 0 has slot 2 as its partner. A call for slot 2 caches the
// poster under 0 and puts the default there. A later call for slot 3 puts it back at 0 and drops
// it from the cache, since it does not reach slot 3.
void ProgressionHandler::EraseAdjSlotForSinglePoster(int slotIndex, const std::string& defaultPosterId, bool preview) {
    auto handler = DecorHandler::Current();
    auto posters = handler ? handler->GetControllerFor(INVENTORYTYPE::POSTER) : Ref<DecorController>();
    if (!posters) return;
    // Tells whether the poster now selected at `anchor` also fills `slot`: its orientation picks
    // the partner slot from the anchor's helper, and any other orientation has no partner. The
    // answer follows the current selection, so it can change after each ApplyDecorData.
    auto covers = [&](int anchor, int slot) {
        if (anchor < 0 || anchor >= posters->SlotCount() || !posters->decorPositionList[anchor]) return false;
        auto helper = posters->decorPositionList[anchor]->GetComponent<DecorPosterHelper>();
        if (!helper) return false;
        int shape = posters->GetPosterOrientation(posters->GetSelectedID(anchor));
        const Ref<DecorSlot>& partner =
            shape == static_cast<int>(POSTER_ORIENTATION::VERTICAL)     ? helper->verticalPosterObject
            : shape == static_cast<int>(POSTER_ORIENTATION::HORIZONTAL) ? helper->horizontalPosterObject
                                                                        : Ref<DecorSlot>();
        return partner && posters->IndexOf(partner.TryGet()) == slot;
    };
    // The posters taken down for another slot go back up.
    List<int> restored;
    for (const auto& [index, id] : deletedPostersCache)
        if (index != slotIndex && !covers(index, slotIndex)) {
            ApplyDecorData(id, INVENTORYTYPE::POSTER, false, index, preview);
            restored.Add(index);
        }
    // Removed after the walk, since erasing from the cache while iterating over it would disturb
    // the loop. It also has to precede the next loop, which can then cache a restored poster
    // afresh if that one covers the slot.
    for (int index : restored)
        deletedPostersCache.Remove(index);
    for (int i = 0; i < posters->SlotCount(); ++i) {
        if (!posters->decorPositionList[i]) continue;
        if (!posters->decorPositionList[i]->GetComponent<DecorPosterHelper>()) {
            QelDebug::Log("Poster Helper Not Found");
            continue;
        }
        if (!covers(i, slotIndex)) continue;
        // An id cached earlier for this anchor is kept, and it is read before the default poster
        // replaces the selection.
        if (!deletedPostersCache.Contains(i)) deletedPostersCache.Add(i, posters->GetSelectedID(i));
        ApplyDecorData(defaultPosterId, INVENTORYTYPE::POSTER, false, i, preview);
    }
}
