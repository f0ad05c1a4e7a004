/*
 * Recomputes the saved story position from the player's furthest progress, and sets the fame of a
 * fully upgraded cuisine. The story path parses the level table, shifts its numbers, picks a
 * target entry with the lookup helpers, then writes episode, conversation and stars to the
 * narrative record and saves it. The shift comes before the lookups because they compare table
 * numbers with progress numbers directly. The fame path starts from the current cuisine and acts
 * only when its market is fully upgraded. Both read the player's state through
 * DataProvider::instance.
 */
#include "game/core/persistence/UserDataHandler.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/events/EventManager.h"
#include "game/meta/story/StoryManager.h"
#include "game/upgrades/market/MarketProgress.h"

namespace {

using Entry = UserDataHandler::Entry;
using Table = UserDataHandler::Table;

// Returns a copy of the first match in table order, so the result does not depend on the table's
// lifetime; nullopt when nothing matches.
template <class P>
std::optional<Entry> First(const Table& table, P pred) {
    for (const auto& e : table)
        if (pred(e)) return e;
    return std::nullopt;
}

// Compares the JSON text of both entries, so two separate rows with the same serialized content
// count as the same entry.
bool SameEntry(const Entry& a, const Entry& b) {
    return ToJson(a) == ToJson(b);
}

} // namespace

std::optional<CompletionData> UserDataHandler::GetMaxCompletionData() {
    try {
        auto progress = DataProvider::instance->progressionHandler->GetProgressionData();
        const auto& list = progress->completionData;
        // Without a list of completions, the single current completion stands in for the furthest
        // one.
        if (list.empty()) return progress->completion;
        int best = 0;
        // World and cuisine are folded into one rank: world 1, cuisine 2 gives 12 and beats world
        // 0, cuisine 4 with 4. This orders by world first as long as cuisine numbers stay below
        // 10. The strict comparison keeps the earliest of equal ranks.
        for (int i = 1; i < list.Count(); ++i)
            if (list[i].world * 10 + list[i].cuisine > list[best].world * 10 + list[best].cuisine) best = i;
        return list[best];
    } catch (const std::exception& error) {
        player_state_log::Error(Format("DummyCuisineLeveSetter : GetMaxCompletionData : {0}", error.what()));
        // An empty result makes the story sync stop before it changes the narrative record.
        return std::nullopt;
    }
}

bool UserDataHandler::IsUserPlayingAtMaxWorldCuisine(const CompletionData& maxLevelData) {
    const auto& current = DataProvider::instance->progressionHandler->GetProgressionData()->completion;
    return current.world == maxLevelData.world && current.cuisine == maxLevelData.cuisine;
}

// Returns 0 for a cuisine without entries as well as for one whose highest level is 0, so the
// result alone does not show that an entry exists.
int UserDataHandler::GetMaxCuisineLevel(const Table& narrativeDataList, int world, int cuisine) {
    int top = 0;
    bool any = false;
    for (const auto& e : narrativeDataList)
        if (e.world == world && e.cuisine == cuisine && (!any || e.levelnumber > top)) {
            top = e.levelnumber;
            any = true;
        }
    return top;
}

std::optional<Entry> UserDataHandler::GetNextCuisineData(const Table& narrativeDataList, int userMaxWorld,
                                                         int userMaxCuisine) {
    // The next cuisine of the same world is preferred; the next world is searched only when this
    // finds nothing.
    auto next = First(narrativeDataList, [&](const Entry& e) {
        return e.world == userMaxWorld && e.cuisine == userMaxCuisine + 1 && e.levelnumber == 1;
    });
    if (next) return next;
    return First(narrativeDataList,
                 [&](const Entry& e) { return e.world == userMaxWorld + 1 && e.cuisine == 1 && e.levelnumber == 1; });
}

std::optional<Entry> UserDataHandler::GetPreviousLevelData(const Table& narrativeDataList, int level, int world,
                                                           int cuisine, int episodeNumber) {
    std::optional<Entry> picked;
    for (const auto& e : narrativeDataList) {
        if (e.world != world || e.cuisine != cuisine || e.levelnumber != level - 1) continue;
        // Among the rows of the level before, the lowest episode wins, and within it the most
        // story points. From (episode 3, points 5), (2, 1) and (2, 4), taken in that order, the
        // last one is picked.
        if (!picked || e.episodenumber < picked->episodenumber ||
            (e.episodenumber == picked->episodenumber && e.storypoints > picked->storypoints))
            picked = e;
    }
    // Level 0 asks for level -1, so a cuisine's first level ends here with no previous entry.
    if (!picked) {
        player_state_log::Warning(Format("UserDeviceHandler : GetPreviousLevelFails : {0} , {1} , {2}, {3}", world,
                                         cuisine, level, episodeNumber));
        return std::nullopt;
    }
    // When the picked row belongs to another episode than the caller's, the first row two levels
    // back is returned instead, whatever its episode. For level 5 that means level 4 is searched
    // first, then level 3.
    if (picked->episodenumber == episodeNumber) return picked;
    return First(narrativeDataList, [&](const Entry& e) {
        return e.world == world && e.cuisine == cuisine && e.levelnumber == level - 2;
    });
}

bool UserDataHandler::IsNarrativePresentAtPreviousLevel(const Table& narrativeDataList, int level, int world,
                                                        int cuisine, const std::optional<Entry>& previousLevelData) {
    if (!previousLevelData) return false;
    auto atLevel = First(narrativeDataList, [&](const Entry& e) {
        return e.world == world && e.cuisine == cuisine && e.levelnumber == level;
    });
    // The previous entry needs at least the star count of the first row at this level: 3 against 3
    // passes, 2 against 3 does not.
    return atLevel && previousLevelData->starcount >= atLevel->starcount;
}

std::optional<Entry> UserDataHandler::CheckIfCurrentNarrationIsLastConversation(const Table& narrativeDataList,
                                                                                int level, int world, int cuisine,
                                                                                const Entry& currentTargetData) {
    // Rows are gathered in table order, because the last one is taken as the episode's closing
    // conversation.
    Table episode;
    for (const auto& e : narrativeDataList)
        if (e.world == world && e.cuisine == cuisine && e.episodenumber == currentTargetData.episodenumber)
            episode.Add(e);
    // back() needs at least one row. During the sync this exception ends in
    // SyncUserNarrativeData's log, before the story record has been touched.
    if (episode.empty()) throw InvalidOperationError("The story table has no entry of the target's episode");
    if (!SameEntry(episode.back(), currentTargetData)) return std::nullopt;
    // For a closing conversation, the row of the given level with the highest episode is returned;
    // the first of equal episodes stays, and a level without rows gives nullopt.
    std::optional<Entry> best;
    for (const auto& e : narrativeDataList)
        if (e.world == world && e.cuisine == cuisine && e.levelnumber == level &&
            (!best || e.episodenumber > best->episodenumber))
            best = e;
    return best;
}

void UserDataHandler::SyncUserNarrativeData(const std::string& allNarrativeJson) {
    try {
        SetUserMaxNarrativeData(allNarrativeJson);
    } catch (const std::exception& error) {
        player_state_log::Error(Format("DummyCuisineLeveSetter : SetUserMaxNarrativeData : {0}", error.what()));
    }
}

void UserDataHandler::SetUserMaxNarrativeData(const std::string& allNarrativeJson) {
    auto& facade = *DataProvider::instance;
    auto& story = *facade.newGameData.narrativeData;
    if (story.currentEpisodeNumber < 0) return;
    // Nothing is pending in the coming-soon episode: a flag left from an older launch must not take the player back
    // into the episode before it.
    bool pending = (story.isNarrativeStarted || story.isEpisodeNarrativeStarted) &&
                   !StoryModule::StoryManager::SavedInComingSoonEpisode();
    // The JSON arrives as a bare list, so it is wrapped in an object under the key that the record
    // type reads.
    auto table =
        FromJson<LevelJumpCheatManager::LevelCheatDataList>("{\"levelCheatDataList\":" + allNarrativeJson + "}")
            .levelCheatDataList;
    // Brings the 1-based table to the 0-based progress numbers: world 1, cuisine 3, level 12
    // become 0, 2, 11. Story points and star counts are amounts, not positions, and stay as they
    // are.
    for (auto& e : table) {
        --e.world;
        --e.cuisine;
        --e.levelnumber;
        --e.episodenumber;
    }
    auto max = GetMaxCompletionData();
    if (!max) {
        player_state_log::Warning("UserDataHandler : User Data Not Present ");
        return;
    }
    bool atMax = IsUserPlayingAtMaxWorldCuisine(*max);
    int topLevel = GetMaxCuisineLevel(table, max->world, max->cuisine);
    auto inCuisine = [&](int level) {
        return First(table, [&](const Entry& e) {
            return e.world == max->world && e.cuisine == max->cuisine && e.levelnumber == level;
        });
    };
    // The target is chosen in up to three steps: the row of the furthest level, then a row of the
    // next cuisine, then the row at this cuisine's highest listed level. The moved flag starts
    // true when the player is away from the furthest cuisine, is set by the second step and
    // cleared by the third; while it is true, a pending narrative is not resumed.
    std::optional<Entry> target = inCuisine(max->level);
    bool moved = !atMax;
    if (!target) {
        target = GetNextCuisineData(table, max->world, max->cuisine);
        moved = true;
    }
    if (!target) {
        target = inCuisine(topLevel);
        moved = false;
    }
    if (!target) {
        player_state_log::Warning(Format("UserDataHandler : User Target Data Null {0} {1}", max->world, max->cuisine));
        return;
    }
    player_state_log::Log(
        Format("UserDataHandler : Set : {0} {1} {2}", target->episodenumber, target->storypoints, target->starcount));
    // Searches behind the player's own level, but judges the episode by the chosen target's.
    auto previous = GetPreviousLevelData(table, max->level, max->world, max->cuisine, target->episodenumber);
    int cuisine = facade.cuisineNumber();
    int completed = facade.GetCompletedLevelsCount(cuisine);
    int levels = facade.GetMaxLevelsCount(cuisine);
    // A started narrative is resumed from the previous level's entry when that entry has enough
    // stars. The started flags are left as they were, and previouslyGivenStar ends at 1.
    if (pending && !moved && previous &&
        IsNarrativePresentAtPreviousLevel(table, max->level, max->world, max->cuisine, previous)) {
        story.previouslyGivenStar = 0;
        story.previouslyGivenStar += 1;
        target = previous;
    } else if (previous || completed > levels) {
        // This check can throw, so it runs before the flags are cleared. If the target closes its
        // episode, the row found for the player's level replaces it.
        auto last = CheckIfCurrentNarrationIsLastConversation(table, max->level, max->world, max->cuisine, *target);
        story.isNarrativeStarted = false;
        story.isEpisodeNarrativeStarted = false;
        story.previouslyGivenStar = 0;
        if (last) target = last;
    } else {
        // Reached when there is no previous entry and the completed count does not exceed the
        // cuisine's level count, as at a cuisine's first level.
        story.isNarrativeStarted = true;
        story.isEpisodeNarrativeStarted = true;
    }
    // All three values come from one entry, so episode, conversation and stars agree when they are
    // saved.
    story.currentEpisodeNumber = target->episodenumber;
    story.currentConversationNumber = target->storypoints;
    story.currentStars = target->starcount;
    facade.SaveGame(GameDataEnum::NARRATIVE_DATA);
}

void UserDataHandler::CheckUserFameData() {
    try {
        auto& facade = *DataProvider::instance;
        // Skipped inside a live event, where the facade's cuisine ids name the event instead of
        // the cuisine.
        if (!facade.remoteDataHandler->GetFunctionalityControls()->famePointResetFunctionality ||
            EventManager::IsInsideEvent())
            return;
        std::string cuisineId = facade.GetCurrentCuisineID();
        int world = 0, cuisine = 0;
        facade.ConvertGivenCuisineIDToNumber(cuisineId, world, cuisine);
        auto market = facade.GetUpgradeData(world, cuisine);
        // A cuisine without stored upgrade data gets a fresh record, so that FillUpgradeData has
        // one to work on.
        if (!market) market = MakeShared<UI::UpgradeData>();
        bool fullyUpgraded = UI::MarketProgress::FillUpgradeData(market);
        player_state_log::Log(Format("Is Cuisine Full Upgraded => {0}", fullyUpgraded ? "True" : "False"));
        if (fullyUpgraded) SetFameOfFullyUpgradedCuisine(cuisineId);
    } catch (const std::exception& error) {
        player_state_log::Error(std::string("Error while setting Fame Data => ") + error.what());
    }
}

void UserDataHandler::SetFameOfFullyUpgradedCuisine(const std::string& cuisineId) {
    try {
        auto& facade = *DataProvider::instance;
        int world = 0, cuisine = 0;
        facade.ConvertGivenCuisineIDToNumber(cuisineId, world, cuisine);
        auto thresholds = facade.FameThresholds(cuisineId);
        // back() needs at least one threshold. The exception is caught in this same method, so the
        // fame stays unchanged and only a log line results.
        if (!thresholds || thresholds->empty()) throw KeyError("No fame thresholds for " + cuisineId);
        // Taking the last entry as the top relies on thresholds listed in ascending order: 100,
        // 250, 600 gives 600.
        int top = thresholds->back();
        player_state_log::Log("Fame updated to --- " + ToText(top));
        facade.economy->SetFame(world, cuisine, top, false);
    } catch (const std::exception& error) {
        player_state_log::Error(std::string("Error while setting Fame Data => ") + error.what());
    }
}
