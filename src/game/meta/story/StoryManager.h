#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/meta/story/StoryData.h"

#include <functional>
#include <map>
#include <string>

namespace StoryModule {

class ConversationPlayer;

/// The story's progress: which episode and conversation the player is at and the stars earned toward the next
/// one. Won levels leave stars pending in the save; GiveStars applies them and says whether the next
/// conversation has opened; the callers save with SaveStarProgress. It also starts the conversation the
/// narrative screen plays, story or miscellaneous.
class StoryManager : public Component {
public:
    static Ref<StoryManager> instance;

    /// The episode asset names in story order; the last one is the coming-soon episode.
    List<std::string> EpisodeIds;
    List<MiscConversation> miscConversations;

    Ref<ConversationPlayer> _convPlayer;
    /// The conversation last started; empty before the first.
    Conversation conv;
    bool hasConv = false;
    std::map<std::string, Episode> EpisodeDict;
    std::map<std::string, Conversation> MiscConversationDict;
    bool ifPlayingMiscConv = false;
    bool ifMiscConvInWorld = false;
    MiscConversation _miscConv;
    std::function<void()> _miscConvOver;
    int _episodeNumber = 0, _convNumber = 0;
    bool episodeUnlock = false;
    int currentStars = 0, currentConv = 0, currentEpisode = 0;

    Episode GetEpisode(int index);
    int GetEpisodeCount() const { return EpisodeIds.Count(); }
    /// The conversation asset of that name, by language; nullptr when neither list has it.
    const Conversation* GetConversation(const std::string& conversationID) const;
    /// The miscellaneous conversation asset of that name; nullptr when none has it.
    const Conversation* GetMiscConversation(const std::string& resourceID);
    void Init(const Ref<ConversationPlayer>& convPlayer);
    void StartConversation();
    void PlayMiscConversation(const std::string& miscConvID, std::function<void()> miscConvOver, bool ifWorld);
    void EndMiscConversation();
    bool GiveStars();
    /// False in the coming-soon episode, which never completes and pays nothing.
    bool IfEpisodeComplete();
    /// Read from the saved position: the save sync at start-up may move it away from the one held here.
    bool IfComingSoonEpisode() const;
    /// Whether the saved position is in the coming-soon episode; false without a story manager.
    static bool SavedInComingSoonEpisode();
    void GoNextEpisode(bool useSaveValue);
    void SaveStarProgress();
    void SaveStoryProgress();
    void DialogEventForAnalytics(int dialogNumber);
    void DialogEndEventForAnalytics(bool ifSkip);

    /// Story point ids: "E3S2" at the start, "E03S02" at the end.
    static std::string StartPointId(int episode, int conversation);
    static std::string EndPointId(int episode, int conversation);

    AUTHORED(StoryManager, EpisodeIds, miscConversations)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadFromSave();
    /// The conversation cannot be played: the screen ends it as after its last event.
    void EndUnplayable(const std::string& reason);
    Routine StartNextFrame();
    Routine CallBackNextFrame(std::function<void()> callback);
};

} // namespace StoryModule
