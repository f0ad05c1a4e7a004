#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "base/Reflect.h"
#include "game/core/foundation/layout/LinearInterpolationData.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/tutorials/triggers/TriggerList.h"
#include "game/ui/framework/presentation/vfx/FlyVFXTypes.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <map>
#include <string>

// The story's authored content: episodes of conversations, each conversation a list of dialog events, the story's
// characters, and the lists the game looks them up in. The game only reads it; progress lives in the save.
namespace StoryModule {

enum class DialogEventType { None = 0, Dialog = 1, Character = 2, Camera = 3, Events = 4, FlyVFX = 5, Narration = 6 };
ENUM_NAMES(DialogEventType, None, Dialog, Character, Camera, Events, FlyVFX, Narration)

enum class ScreenSide { None = 0, Right = 1, Left = 2 };
ENUM_NAMES(ScreenSide, None, Right, Left)

enum class CharacterMovement {
    None = 0,
    RightStay = 1,
    LeftStay = 2,
    RightIn = 3,
    RightOut = 4,
    LeftIn = 5,
    LeftOut = 6,
    ShrinkInRight = 7,
    ShrinkOutRight = 9,
    ShrinkInLeft = 10,
    ShrinkOutLeft = 11,
};
ENUM_NAMES(CharacterMovement, None, RightStay, LeftStay, RightIn, RightOut, LeftIn, LeftOut, ShrinkInRight,
           ShrinkOutRight, ShrinkInLeft, ShrinkOutLeft)

enum class TriggerEventType {
    None = 0,
    SFX = 1,
    VFX = 2,
    BackgroundImage = 3,
    FlashbackImageIn = 4,
    FlashbackImageChange = 5,
    FlashbackImageOut = 6,
    OverlayBGImage = 7,
    DialogueBoxImage = 8,
};
ENUM_NAMES(TriggerEventType, None, SFX, VFX, BackgroundImage, FlashbackImageIn, FlashbackImageChange, FlashbackImageOut,
           OverlayBGImage, DialogueBoxImage)

enum class TriggerDialogueBoxType { DialogueTextBox = 0, InfoTextBox = 1, ThinkingTextBox = 2, RomanticTextBox = 3 };
ENUM_NAMES(TriggerDialogueBoxType, DialogueTextBox, InfoTextBox, ThinkingTextBox, RomanticTextBox)

/// The name of an expression is also the name of its animation in every story character's clips.
enum class ExpressionType {
    Angry_Nar,
    Arrogant_Nar,
    Assertive_Nar,
    Blushing_Nar,
    Confused_Nar,
    Curious_Nar,
    Determined_Nar,
    Dreamy_Nar,
    Elated_Nar,
    Excited_Nar,
    Happy_Nar,
    Idle_Nar,
    Laughing_Nar,
    Neutral_Nar,
    PointingOutside_Nar,
    PointingTowards_Nar,
    Relishing_Nar,
    Sad_Nar,
    Simpering_Nar,
    Surprise_Nar,
    Worried_Nar,
    Serious_Nar,
    HappyHandsWide_Nar,
    Happy1_Nar,
    Cut_Nar,
    Action_Nar,
    Concerned_Nar,
    Furious_Nar,
    Nervous_Nar,
    PleasantSurprise_Nar,
    VeryWorried_Nar,
    Wondering_Nar,
    Awkward_Nar,
    Disgusted_Nar,
    Firm_Nar,
    AirQuotes_Nar,
    CoolHand_Nar,
    Shrug_Nar,
    Mesmerized_Nar,
    Sarcastic_Nar,
    Evil_Nar,
    Flirty1_Nar,
    Flirty2_Nar,
    Flirty3_Nar,
    CharPose_Nar,
    HappyTears_Nar,
    Encouraging_Nar,
    Angry1_Nar,
    Confident_Nar,
    Curious1_Nar,
    Determined1_Nar,
    Determined2_Nar,
    Elated1_Nar,
    Frustrated_Nar,
    Happy2_Nar,
    SeriousPointing_Nar,
    Thinking_Nar,
    HappyApplause_Nar,
    Urging_Nar,
    Worried1_Nar,
    Rushing_Nar,
    Suspicious_Nar,
    Arrogant1_Nar,
    Agitated_Nar,
    Freaked_Nar,
    Freaked1_Nar,
    Innocent_Nar,
    Wait_Nar,
    Firm1_Nar,
    Firm2_Nar,
    Angry2_Nar,
    Attitude_Nar,
    Calling_Nar,
    Callingidle_Nar,
};
ENUM_NAMES(ExpressionType, Angry_Nar, Arrogant_Nar, Assertive_Nar, Blushing_Nar, Confused_Nar, Curious_Nar,
           Determined_Nar, Dreamy_Nar, Elated_Nar, Excited_Nar, Happy_Nar, Idle_Nar, Laughing_Nar, Neutral_Nar,
           PointingOutside_Nar, PointingTowards_Nar, Relishing_Nar, Sad_Nar, Simpering_Nar, Surprise_Nar, Worried_Nar,
           Serious_Nar, HappyHandsWide_Nar, Happy1_Nar, Cut_Nar, Action_Nar, Concerned_Nar, Furious_Nar, Nervous_Nar,
           PleasantSurprise_Nar, VeryWorried_Nar, Wondering_Nar, Awkward_Nar, Disgusted_Nar, Firm_Nar, AirQuotes_Nar,
           CoolHand_Nar, Shrug_Nar, Mesmerized_Nar, Sarcastic_Nar, Evil_Nar, Flirty1_Nar, Flirty2_Nar, Flirty3_Nar,
           CharPose_Nar, HappyTears_Nar, Encouraging_Nar, Angry1_Nar, Confident_Nar, Curious1_Nar, Determined1_Nar,
           Determined2_Nar, Elated1_Nar, Frustrated_Nar, Happy2_Nar, SeriousPointing_Nar, Thinking_Nar,
           HappyApplause_Nar, Urging_Nar, Worried1_Nar, Rushing_Nar, Suspicious_Nar, Arrogant1_Nar, Agitated_Nar,
           Freaked_Nar, Freaked1_Nar, Innocent_Nar, Wait_Nar, Firm1_Nar, Firm2_Nar, Angry2_Nar, Attitude_Nar,
           Calling_Nar, Callingidle_Nar)

/// A character's skeletal art: the rig, the clip files that hold its expression animations, and the face
/// sprite each expression shows.
struct SkeletonArt {
    std::string rig;
    List<std::string> clipFiles;
    /// Expression name to face sprite; "default" for the expressions not listed.
    std::map<std::string, std::string> faces;
    RECORD(SkeletonArt, rig, clipFiles, faces)
    bool Empty() const { return rig.empty(); }
    std::string FaceFor(const std::string& expression) const;
};

/// One story character.
struct Character {
    std::string name;
    bool isPlayer = false;
    std::string characterNameKey;
    SkeletonArt skeletonData;
    /// The player character's art for a player who is not female.
    SkeletonArt alternateSkeletonData;
    RECORD(Character, name, isPlayer, characterNameKey, skeletonData, alternateSkeletonData)

    /// The art to draw with: a player character who is not female gets the alternate art.
    const SkeletonArt& Skeleton() const;
    const SkeletonArt& Skeleton(PLAYERGENDER gender) const;
};

/// One event of a conversation; its type says which of the other fields count.
struct DialogEvent {
    std::string name;
    DialogEventType eventType = DialogEventType::None;
    float delay = 0;
    int orderNo = 0;
    bool ifMinimized = false;
    /// The name of a story character.
    std::string character;
    bool sameCharacterContinuesNext = false;
    ScreenSide screenSide = ScreenSide::None;
    std::string maleDialogKey;
    std::string femaleDialogKey;
    TriggerDialogueBoxType dialogueBoxType = TriggerDialogueBoxType::DialogueTextBox;
    CharacterMovement characterMovement = CharacterMovement::None;
    ExpressionType expressionType = ExpressionType::Angry_Nar;
    bool ifZoom = false;
    Vec3 targetValue;
    TriggerEventType triggerEventType = TriggerEventType::None;
    /// A sprite name for the picture events.
    std::string parameter;
    VFX::VFXPrefabType prefabType = VFX::VFXPrefabType::None;
    std::string narrationTextKey;
    TriggerDialogueBoxType narrationDialogueBoxType = TriggerDialogueBoxType::DialogueTextBox;
    RECORD(DialogEvent, name, eventType, delay, orderNo, ifMinimized, character, sameCharacterContinuesNext, screenSide,
           maleDialogKey, femaleDialogKey, dialogueBoxType, characterMovement, expressionType, ifZoom, targetValue,
           triggerEventType, parameter, prefabType, narrationTextKey, narrationDialogueBoxType)
};

/// One conversation: its events in play order. The editing operations keep orderNo equal to the index.
struct Conversation {
    std::string name;
    List<DialogEvent> dialogEvents;
    RECORD(Conversation, name, dialogEvents)

    void Add();
    void Add(int index);
    void Add(const DialogEvent& dialogEvent);
    void MoveUp(int index);
    void MoveDown(int index);
    void Remove();
    void RemoteAt(int index);
    void RemoveAll();
    void Duplicate(int index);
    void ReassignOrder();
    int GetDialogCount() const;
    int GetRemainingDialogCount(int index) const;
    /// -1 when playable, else the index of the first event that is not (characters are checked by name
    /// against `characters` when it is given).
    int Verify(const List<Character>* characters = nullptr) const;
    void SlideToShrink();
};

struct ConversationAndStars {
    std::string ConversationID;
    int starsForNextConv = 1;
    RECORD(ConversationAndStars, ConversationID, starsForNextConv)
};

/// One episode: its conversations, each with the stars that open the next one. The completion figures are
/// fractions of the episode's total stars; an episode whose stars add up to 0 has none and reads 0.
struct Episode {
    std::string name;
    int episodeNumber = 0;
    std::string titleKey;
    std::string synopsisKey;
    std::string episodeCoverArt;
    std::string episodeIcon;
    std::string episodeUnlockSFX, episodeEndSFX;
    List<ConversationAndStars> conversations;
    RECORD(Episode, name, episodeNumber, titleKey, synopsisKey, episodeCoverArt, episodeIcon, episodeUnlockSFX,
           episodeEndSFX, conversations)

    float GetCompletion(int convNumber, int stars) const;
    float GetNextCompletion(int convNumber, int stars) const;
    float GetProgressionDeltaPerStar() const;
    int GetTotalStars() const;
    int GetCurrentCompletionStars(int convNumber) const;
    float GetEpisodeProgression(int convNumber, int stars, int deltaStar) const;
};

struct EpisodesList {
    List<Episode> episodes;
    RECORD(EpisodesList, episodes)
    int GetTotalEpisodes() const { return episodes.Count(); }
    const Episode* GetEpisodeByName(const std::string& episodeID) const;
};

struct ConversationsList {
    List<Conversation> conversations;
    RECORD(ConversationsList, conversations)
    const Conversation* GetConversationByName(const std::string& conversationID) const;
};

/// A miscellaneous conversation's id as callers name it, and the conversation asset it plays.
struct MiscConversation {
    std::string misConvID;
    std::string ResourceID;
    RECORD(MiscConversation, misConvID, ResourceID)
};

struct Expression {
    ExpressionType expressionType = ExpressionType::Idle_Nar;
    std::string skeletonAnimName;
    RECORD(Expression, expressionType, skeletonAnimName)
};

/// Everything the story ships: characters, episodes, the conversation lists and the miscellaneous conversations.
struct StoryLibrary {
    List<Character> characters;
    List<Episode> cuisineEpisodes;
    ConversationsList conversationsList;
    /// Variants preferred while the game is in English; empty when English has none of its own.
    ConversationsList newConversationsList;
    List<Conversation> miscConversations;
    RECORD(StoryLibrary, characters, cuisineEpisodes, conversationsList, newConversationsList, miscConversations)

    const Character* FindCharacter(const std::string& name) const;

    /// The library the game reads, loaded from the content folder on first use.
    static const StoryLibrary& Get();
    /// Replaces the library (tests, and the developer story tester).
    static void Set(StoryLibrary library);
    /// Reads the story files of a content folder; the missing or broken ones are logged and left empty.
    static StoryLibrary Load(const std::string& contentFolder);
};

/// A data asset holding one cuisine's upgrade market content.
struct UpgradeDataHolder {
    UI::UpgradeData upgradeData;
    RECORD(UpgradeDataHolder, upgradeData)
};

/// A data asset holding a list of trigger rules.
struct TriggerDataHolder {
    Trigger::TriggerList triggers;
    RECORD(TriggerDataHolder, triggers)
};

/// The story's helper: fallback player data of the story scenes, values shared by level screens while the game
/// runs, and the label tables of the conversation import.
class Helper {
public:
    static inline int levelFailedCount = 0;
    static inline bool playerIsMale = false;
    static inline std::string playerName = "Robin";
    static inline int kitchenRecommendationIndex = 0;
    static inline int interiorRecommendationIndex = 0;
    /// Fallback data for scenes that run without the game's own: upgrade data as JSON text and as an asset, the
    /// icon of an upgrade that has none, the time-to-gem table and a trigger list.
    static inline std::string upgradeDataJson;
    static inline UpgradeDataHolder upgradeDataHolder;
    static inline std::string upgradeIconSprite;
    static inline LinearInterpolationDataHolder timeToGemData;
    static inline TriggerDataHolder triggerDataHolder;

    static PLAYERGENDER playerGender() { return playerIsMale ? PLAYERGENDER::MALE : PLAYERGENDER::FEMALE; }
    static int GetLevelFailedCount() { return levelFailedCount; }
    static void IncrementLevelFailedCount() { ++levelFailedCount; }
    /// A random level from 0 to 3.
    static int GetUpgradeLevel(const std::string& itemID);
    /// The fallback upgrade data read from its JSON text; throws when the text is no such document.
    static UI::UpgradeData GetUpgradeData();
    static const UI::UpgradeData& GetUpgradeDataSO() { return upgradeDataHolder.upgradeData; }
    static const LinearInterpolationData& GetTimToGemData() { return timeToGemData.data; }
    /// The same icon for every item and level.
    static const std::string& GetUpgradeIcon(const std::string& itemID, int currentLevel);
    static const Trigger::TriggerList& GetTriggerList() { return triggerDataHolder.triggers; }
    /// Logs the four values joined by ", ".
    static void Temp(const std::string& s1, const std::string& s2, const std::string& date, bool flag);

    static TriggerDialogueBoxType GetBoxTypeEnum(const std::string& s);
    static ScreenSide GetScreenSideEnum(const std::string& s);
    static CharacterMovement GetCharacterMovementEnum(const std::string& s);
    static ExpressionType GetExpressionTypeEnum(const std::string& s);
};

/// Splits an import text at line feeds into empty events, one a line; no field is read.
struct ConversationLoader {
    static List<DialogEvent> ImportConversationFile(const std::string& text);
};

} // namespace StoryModule
