/*
 * Moves the player through episodes and conversations and starts the one the narrative screen
 * plays. The position lives twice: in the save, and in currentStars, currentConv and
 * currentEpisode, which LoadFromSave refreshes and the Go and Save methods write back. Init loads
 * it, and at the end of the frame StartConversation turns it into a conversation for the player. A
 * miscellaneous conversation uses the same StartConversation, after PlayMiscConversation has set
 * the flags; EndMiscConversation clears them and calls the requester back. GiveStars must run
 * before SaveStarProgress, because saving clears the pending stars.
 */
#include "game/meta/story/StoryManager.h"

#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/story/ConversationPlayer.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/ResturantScreenController.h"

#include <chrono>
#include <cstdio>

namespace StoryModule {

REGISTER(StoryManager)

Ref<StoryManager> StoryManager::instance;

namespace {

// Null when there is no data provider or it holds no narrative data, so callers must test it. The
// pointer leads into the provider's own data; changes made through it are stored only once
// SaveNarrative is called.
NarrativeData* Saved() {
    auto provider = DataProvider::instance.TryGet();
    return provider && provider->newGameData.narrativeData ? &*provider->newGameData.narrativeData : nullptr;
}

void SaveNarrative() {
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::NARRATIVE_DATA);
}

// Goes through GameLink when there is one and writes to the save directly only without it. Storing
// is left to the callers, which call SaveNarrative afterwards.
void WritePosition(int stars, int conversation, int episode) {
    if (auto link = GameLink::instance) {
        link->SetStars(stars);
        link->SetConversationNumber(conversation);
        link->SetEpisodeNumber(episode);
        return;
    }
    if (auto saved = Saved()) {
        saved->currentStars = stars;
        saved->currentConversationNumber = conversation;
        saved->currentEpisodeNumber = episode;
    }
}

// Two is the least width, not the most: 3 gives "03", and 123 stays "123".
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

void StoryManager::Awake() {
    ClaimSingleInstance(instance, *this);
}

void StoryManager::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

void StoryManager::LoadFromSave() {
    auto saved = Saved();
    if (!saved) return;
    currentStars = saved->currentStars;
    currentConv = saved->currentConversationNumber;
    currentEpisode = saved->currentEpisodeNumber;
}

// An index past the end is clamped to the last id: with 5 ids, 9 becomes 4. An empty id list, a
// negative index or an id without an asset is logged and answered with the library's first
// episode, or an empty one if it has none, so callers need not handle these errors.
Episode StoryManager::GetEpisode(int index) {
    const auto& library = StoryLibrary::Get();
    try {
        if (EpisodeIds.empty()) throw InvalidOperationError("the story has no episode ids");
        index = std::min(index, EpisodeIds.Count() - 1);
        if (index < 0) throw IndexError("the episode index is below 0");
        const auto& id = EpisodeIds[index];
        if (!EpisodeDict.contains(id)) {
            const Episode* found = nullptr;
            for (const auto& episode : library.cuisineEpisodes)
                if (episode.name == id) {
                    found = &episode;
                    break;
                }
            if (!found) throw KeyError("no episode asset named " + id);
            EpisodeDict[id] = *found;
        }
        return EpisodeDict[id];
    } catch (const std::exception& error) {
        auto saved = Saved();
        QelDebug::LogError(Format("Exception: {0} ::: Index: {1} ::: Current episode: {2}", error.what(), index,
                                  saved ? saved->currentEpisodeNumber : -1));
        return library.cuisineEpisodes.empty() ? Episode{} : library.cuisineEpisodes.front();
    }
}

const Conversation* StoryManager::GetConversation(const std::string& conversationID) const {
    const auto& library = StoryLibrary::Get();
    const Conversation* found = nullptr;
    // English tries its own list first and falls back to the shared one for ids it lacks, so the
    // English list need not be complete.
    if (LocalizationManager::GetLanguageCode(LocalizationManager::CurrentLanguageCode()) == LanguageCodes::en &&
        !library.newConversationsList.conversations.empty())
        found = library.newConversationsList.GetConversationByName(conversationID);
    if (!found) found = library.conversationsList.GetConversationByName(conversationID);
    if (!found) QelDebug::LogError("Data reference provider does not have conversation - " + conversationID);
    return found;
}

// The pointer leads to a copy kept in MiscConversationDict. A std::map leaves its elements in
// place when others are added, so pointers handed out earlier stay valid.
const Conversation* StoryManager::GetMiscConversation(const std::string& resourceID) {
    if (auto it = MiscConversationDict.find(resourceID); it != MiscConversationDict.end()) return &it->second;
    for (const auto& misc : StoryLibrary::Get().miscConversations)
        if (misc.name == resourceID) return &(MiscConversationDict[resourceID] = misc);
    return nullptr;
}

void StoryManager::Init(const Ref<ConversationPlayer>& convPlayer) {
    LoadFromSave();
    _convPlayer = convPlayer;
    StartRoutine(StartNextFrame());
}

Routine StoryManager::StartNextFrame() {
    co_await WaitEndOfFrame();
    StartConversation();
}

void StoryManager::EndUnplayable(const std::string& reason) {
    QelDebug::LogError("Story conversation cannot be played: " + reason);
    if (auto player = _convPlayer.TryGet()) player->EndAtOnce();
}

// A missing player stops neither the lookup nor the analytics; the conversation is just not played
// at the end.
void StoryManager::StartConversation() {
    auto player = _convPlayer.TryGet();
    if (player) player->Init();
    if (ifPlayingMiscConv) {
        auto found = GetMiscConversation(_miscConv.ResourceID);
        if (!found) {
            EndUnplayable("no miscellaneous conversation named " + _miscConv.ResourceID);
            return;
        }
        conv = *found;
        hasConv = true;
        if (_miscConv.misConvID == "C2_Unlock_Misc") AnalyticsMediator::C2_Enter_Narration();
    } else {
        // Kept apart from currentEpisode and currentConv, which GiveStars and GoNextEpisode move
        // on; the analytics for this conversation's dialogs and its end read these two.
        _episodeNumber = currentEpisode;
        _convNumber = currentConv;
        auto episode = GetEpisode(currentEpisode);
        // Outside the episode's range, the conversation held from an earlier start is played again
        // and reported under the saved position. With none held, the screen is ended instead.
        if (currentConv < 0 || currentConv >= episode.conversations.Count()) {
            QelDebug::LogError("Invalid Conversation Espisode: " + ToText(currentEpisode) + "  Coversation : " +
                               ToText(currentConv) + "___" + "the conversation index is outside the episode");
            if (auto saved = Saved()) {
                _episodeNumber = saved->currentEpisodeNumber;
                _convNumber = saved->currentConversationNumber;
            }
            if (!hasConv) {
                EndUnplayable("no conversation at that position and none held before");
                return;
            }
        } else {
            auto found = GetConversation(episode.conversations[currentConv].ConversationID);
            if (!found) {
                EndUnplayable("no conversation named " + episode.conversations[currentConv].ConversationID);
                return;
            }
            conv = *found;
            hasConv = true;
        }
        AnalyticsMediator::Fire_StoryPoint_Event("story_point_start", StartPointId(_episodeNumber, _convNumber),
                                                 conv.GetDialogCount());
        // The very first conversation also reports the game's load time, in whole seconds rounded
        // down (4.9 is sent as 4), when a GameManager is there to give the start time.
        if (_episodeNumber == 0 && _convNumber == 0) {
            AnalyticsMediator::FireEvent("FTUE_info_Story_Start");
            ResturantScreenController::FiredGameLoadedEvent = true;
            if (auto manager = GameManager::instance.TryGet()) {
                auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() -
                                                                                manager->startLoadTime)
                                   .count();
                AnalyticsMediator::FireGameLoaded(static_cast<int>(seconds));
            }
            AnalyticsMediator::FireUserInfoEvent();
        }
        if (_episodeNumber == 3 && _convNumber == 2) AnalyticsMediator::FireEvent("C2_First_Narration_start");
    }
    if (player) player->StartConversation(conv, 0);
}

void StoryManager::PlayMiscConversation(const std::string& miscConvID, std::function<void()> miscConvOver,
                                        bool ifWorld) {
    const MiscConversation* entry = nullptr;
    for (const auto& misc : miscConversations)
        if (misc.misConvID == miscConvID) {
            entry = &misc;
            break;
        }
    if (!entry) {
        // A requester waits for its callback: it gets it in the next frame, and nothing else changes.
        QelDebug::LogError("No miscellaneous conversation with the id " + miscConvID);
        if (miscConvOver) StartRoutine(CallBackNextFrame(std::move(miscConvOver)));
        return;
    }
    // All of this has to be in place before the screen switch, because StartConversation reads the
    // flag and _miscConv to choose what to play. Only one request is held at a time.
    ifPlayingMiscConv = true;
    ifMiscConvInWorld = ifWorld;
    _miscConv = *entry;
    _miscConvOver = std::move(miscConvOver);
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet())
        flow->SwitchToScreen(ifWorld ? flow->narrativeScreenWorld : flow->narrativeScreenMainMenu);
}

// Takes the callback by value so that the routine owns it across the wait; a reference could
// dangle by the next frame.
Routine StoryManager::CallBackNextFrame(std::function<void()> callback) {
    co_await WaitFrame();
    callback();
}

void StoryManager::EndMiscConversation() {
    // The callback is moved out and the state cleared before it is called, so that it may request
    // another miscellaneous conversation. Clearing afterwards would wipe that new request.
    auto callback = std::move(_miscConvOver);
    _miscConvOver = nullptr;
    _miscConv = {};
    ifPlayingMiscConv = false;
    ifMiscConvInWorld = false;
    if (callback) callback();
}

// Reloads the saved position first, so a second call without a save in between does not count the
// pending stars twice. With 1 saved star, 2 pending and starsForNextConv 3, the sum is 3: the next
// conversation opens and the count restarts at 0. With 1 pending the sum is 2: it returns false
// and leaves 2 in currentStars for SaveStarProgress.
bool StoryManager::GiveStars() {
    AnalyticsMediator::StoryPointEarned_Fire_Event("Story_Point_Earned", DataProvider::GetSessionNumber(),
                                                   DataProvider::instance ? DataProvider::instance->levelNumber() : 0,
                                                   DataProvider::instance ? DataProvider::instance->cuisineNumber()
                                                                          : 0);
    LoadFromSave();
    QelDebug::Log(Format("<color=red>Loaded__CurrentStars= {0} currentConv= {1} currentEpisode= {2}</color>",
                         currentStars, currentConv, currentEpisode));
    // No stars are applied in the coming-soon episode. With an empty id list the limit is -1, so
    // this also returns before an episode is looked up.
    if (currentEpisode >= GetEpisodeCount() - 1) return false;
    // Outside the episode list, or at the episode's last conversation (the episode reward moves the player on from
    // there), there is no next conversation to open: the stars stay pending.
    if (currentEpisode < 0 || currentConv < 0) return false;
    auto episode = GetEpisode(currentEpisode);
    if (currentConv >= episode.conversations.Count() - 1) return false;
    int need = episode.conversations[currentConv].starsForNextConv;
    if (auto saved = Saved()) currentStars += saved->previouslyGivenStar;
    if (currentStars < need) return false;
    currentConv += 1;
    // Surplus stars are not carried over: 5 against a need of 3 leaves 0 as well.
    currentStars = 0;
    return true;
}

// Complete means standing at the last conversation: index 3 of 4. An episode without conversations
// is complete at index 0, since 0 >= -1. Nothing in this class sets episodeUnlock back to false.
bool StoryManager::IfEpisodeComplete() {
    if (IfComingSoonEpisode()) return false;
    auto episode = GetEpisode(currentEpisode);
    bool complete = currentConv >= episode.conversations.Count() - 1;
    if (complete) episodeUnlock = true;
    return complete;
}

bool StoryManager::IfComingSoonEpisode() const {
    auto saved = Saved();
    return (saved ? saved->currentEpisodeNumber : currentEpisode) >= GetEpisodeCount() - 1;
}

bool StoryManager::SavedInComingSoonEpisode() {
    auto story = instance.TryGet();
    return story && story->IfComingSoonEpisode();
}

// useSaveValue chooses which episode is counted up, the saved one or the one held here. The number
// has no upper limit here; GetEpisode clamps it. Pending stars stay in the save for a later
// GiveStars.
void StoryManager::GoNextEpisode(bool useSaveValue) {
    if (useSaveValue) LoadFromSave();
    currentStars = 0;
    currentConv = 0;
    currentEpisode += 1;
    WritePosition(0, 0, currentEpisode);
    SaveNarrative();
}

// GiveStars has already added the pending stars to currentStars, so the pending count is zeroed
// along with the write; left in place, it would be added again next time.
void StoryManager::SaveStarProgress() {
    WritePosition(currentStars, currentConv, currentEpisode);
    if (auto saved = Saved()) saved->previouslyGivenStar = 0;
    SaveNarrative();
}

// Does the work of SaveStarProgress and also resets the two narrative-started flags, which must
// happen before SaveNarrative stores the data.
void StoryManager::SaveStoryProgress() {
    QelDebug::Log(Format("Save__CurrentStars= {0} currentConv= {1} currentEpisode= {2}", currentStars, currentConv,
                         currentEpisode));
    if (auto saved = Saved()) saved->previouslyGivenStar = 0;
    WritePosition(currentStars, currentConv, currentEpisode);
    if (auto saved = Saved()) {
        saved->isNarrativeStarted = false;
        saved->isEpisodeNarrativeStarted = false;
    }
    SaveNarrative();
}

// Reports only the first seven dialogs of the very first conversation, numbered from 1: dialog 0
// sends FTUE_Dialogue1 and dialog 6 sends FTUE_Dialogue7.
void StoryManager::DialogEventForAnalytics(int dialogNumber) {
    if (_episodeNumber != 0 || _convNumber != 0 || dialogNumber < 0 || dialogNumber > 6) return;
    AnalyticsMediator::FireEvent("FTUE_Dialogue" + ToText(dialogNumber + 1));
}

// A finished conversation is reported with 0, a skipped one with the count remaining at the
// current dialog. Without a player the index stays 0. A skip before any conversation has started
// sends nothing, as conv is still empty then.
void StoryManager::DialogEndEventForAnalytics(bool ifSkip) {
    std::string id = EndPointId(_episodeNumber, _convNumber);
    bool first = _episodeNumber == 0 && _convNumber == 0;
    bool secondCuisine = _episodeNumber == 3 && _convNumber == 2;
    if (!ifSkip) {
        AnalyticsMediator::Fire_StoryPoint_Event("story_point_completed", id, 0);
        if (first) AnalyticsMediator::FireEvent("FTUE_info_Story_Complete");
        if (secondCuisine) AnalyticsMediator::FireEvent("C2_First_Narration_complete");
        return;
    }
    if (!hasConv) return;
    int index = 0;
    if (auto player = _convPlayer.TryGet()) index = player->GetCurrentDialogIndex();
    AnalyticsMediator::Fire_StoryPoint_Event("story_point_skipped", id, conv.GetRemainingDialogCount(index));
    if (first) AnalyticsMediator::FireEvent("FTUE_info_Story_Skip");
    if (secondCuisine) AnalyticsMediator::FireEvent("C2_First_Narration_skipped");
}

std::string StoryManager::StartPointId(int episode, int conversation) {
    return "E" + ToText(episode) + "S" + ToText(conversation);
}

std::string StoryManager::EndPointId(int episode, int conversation) {
    return "E" + TwoDigits(episode) + "S" + TwoDigits(conversation);
}

} // namespace StoryModule
