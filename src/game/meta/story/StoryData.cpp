/*
 * Loads the story's characters, episodes and conversations from JSON under the content folder and
 * answers questions about them. StoryLibrary::Get fills one shared library on first use through
 * Load, which reads file by file through ReadInto, so a file that fails is logged while the others
 * still load. Conversation's editing methods work on its event list and keep each orderNo equal to
 * the event's position. Episode turns the star costs of its conversations into progress fractions,
 * and Helper maps authored text labels to enum values with a fallback for unknown text.
 */
#include "game/meta/story/StoryData.h"

#include "base/Json.h"
#include "base/Random.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/ui/framework/links/GameLink.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace StoryModule {

namespace {

// Gives the character list a named field to be read into, since the library itself keeps only the
// bare list.
struct CharacterFile {
    List<Character> characters;
    RECORD(CharacterFile, characters)
};

// Holds the one library behind both Get and Set. It starts empty, which is how Get knows that
// nothing has been loaded or set yet.
std::optional<StoryLibrary>& Held() {
    static std::optional<StoryLibrary> library;
    return library;
}

// Returns nullopt only when the file can't be opened, so an empty file still comes back as an
// empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lays the file's JSON over target. A missing file is logged and leaves target as the caller made
// it; a parse error is logged too and doesn't reach the caller, so loading goes on with the next
// file.
template <class T>
void ReadInto(T& target, const std::filesystem::path& path) {
    auto text = ReadFile(path);
    if (!text) {
        QelDebug::LogError("Story file missing - " + path.string());
        return;
    }
    try {
        FromJsonOverlay(target, *text);
    } catch (const std::exception& error) {
        QelDebug::LogError("Story file " + path.string() + " Fails : " + error.what());
    }
}

} // namespace

// Falls back from the requested expression to the "default" face, then to an empty string, so
// callers must expect an empty name.
std::string SkeletonArt::FaceFor(const std::string& expression) const {
    if (auto it = faces.find(expression); it != faces.end()) return it->second;
    if (auto it = faces.find("default"); it != faces.end()) return it->second;
    return {};
}

// The alternate skeleton needs all three conditions: the player's character, a gender other than
// FEMALE, and alternate data that isn't empty. Otherwise the ordinary skeleton is used. The
// reference points into this Character.
const SkeletonArt& Character::Skeleton(PLAYERGENDER gender) const {
    if (isPlayer && gender != PLAYERGENDER::FEMALE && !alternateSkeletonData.Empty()) return alternateSkeletonData;
    return skeletonData;
}

const SkeletonArt& Character::Skeleton() const {
    // Stands as the gender when there is no game link or the link has no player data yet.
    PLAYERGENDER gender = Helper::playerGender();
    if (auto link = GameLink::instance)
        if (auto player = link->GetPlayerData()) gender = player->playerGender;
    return Skeleton(gender);
}

// ---- Conversation editing ----

void Conversation::Add() {
    DialogEvent added;
    // Read before the add, so it is the new event's index: with three events present, the fourth
    // gets 3.
    added.orderNo = dialogEvents.Count();
    dialogEvents.Add(added);
}

void Conversation::Add(int index) {
    // Keeps the insert position valid: with three events, -2 inserts at the front and 9 appends at
    // 3.
    index = std::clamp(index, 0, dialogEvents.Count());
    dialogEvents.insert(dialogEvents.begin() + index, DialogEvent{});
    ReassignOrder();
}

void Conversation::Add(const DialogEvent& dialogEvent) {
    dialogEvents.Add(dialogEvent);
    ReassignOrder();
}

void Conversation::MoveUp(int index) {
    // The first event has no predecessor to swap with, so index 0 is refused along with indexes
    // out of range.
    if (index <= 0 || index >= dialogEvents.Count()) return;
    std::swap(dialogEvents[index - 1], dialogEvents[index]);
    ReassignOrder();
}

void Conversation::MoveDown(int index) {
    if (index < 0 || index >= dialogEvents.Count() - 1) return;
    std::swap(dialogEvents[index], dialogEvents[index + 1]);
    ReassignOrder();
}

// Dropping the last event shifts no other, so no renumbering is needed.
void Conversation::Remove() {
    if (!dialogEvents.empty()) dialogEvents.pop_back();
}

void Conversation::RemoteAt(int index) {
    if (index < 0 || index >= dialogEvents.Count()) return;
    dialogEvents.erase(dialogEvents.begin() + index);
    ReassignOrder();
}

void Conversation::RemoveAll() {
    while (!dialogEvents.empty())
        dialogEvents.pop_back();
}

// The copy goes in at index and the original moves to index + 1. Renumbering then gives the two
// different orderNo values.
void Conversation::Duplicate(int index) {
    if (index < 0 || index >= dialogEvents.Count()) return;
    DialogEvent copy = dialogEvents[index];
    dialogEvents.insert(dialogEvents.begin() + index, copy);
    ReassignOrder();
}

void Conversation::ReassignOrder() {
    for (int i = 0; i < dialogEvents.Count(); ++i)
        dialogEvents[i].orderNo = i;
}

int Conversation::GetDialogCount() const {
    return GetRemainingDialogCount(0);
}

// Counts Dialog events from index onward, index included. For Dialog, Character, Dialog, index 1
// gives 1. A negative index counts from the start, and one past the end gives 0.
int Conversation::GetRemainingDialogCount(int index) const {
    int count = 0;
    for (int i = std::max(index, 0); i < dialogEvents.Count(); ++i)
        if (dialogEvents[i].eventType == DialogEventType::Dialog) ++count;
    return count;
}

// Returns the index of the first event that lacks required data, or -1 when none does. Dialog
// needs a known character and a female dialog key, Events a parameter, Character a known
// character; other types pass unchecked.
int Conversation::Verify(const List<Character>* characters) const {
    auto known = [&](const std::string& name) {
        if (name.empty()) return false;
        // Without a character list, a name can't be looked up, so any non-empty one is accepted.
        if (!characters) return true;
        return std::any_of(characters->begin(), characters->end(), [&](const Character& c) { return c.name == name; });
    };
    for (int i = 0; i < dialogEvents.Count(); ++i) {
        const auto& e = dialogEvents[i];
        switch (e.eventType) {
        case DialogEventType::Dialog:
            if (!known(e.character) || e.femaleDialogKey.empty()) return i;
            break;
        case DialogEventType::Events:
            if (e.parameter.empty()) return i;
            break;
        case DialogEventType::Character:
            if (!known(e.character)) return i;
            break;
        default: break;
        }
    }
    return -1;
}

// Changes only the first slide-in found, on whichever side, and then stops; later slide-ins keep
// their movement.
void Conversation::SlideToShrink() {
    for (auto& e : dialogEvents) {
        if (e.characterMovement == CharacterMovement::RightIn) {
            e.characterMovement = CharacterMovement::ShrinkInRight;
            return;
        }
        if (e.characterMovement == CharacterMovement::LeftIn) {
            e.characterMovement = CharacterMovement::ShrinkInLeft;
            return;
        }
    }
}

// ---- Episode figures ----

int Episode::GetTotalStars() const {
    int total = 0;
    for (const auto& c : conversations)
        total += c.starsForNextConv;
    return total;
}

// Sums the stars of the conversations before convNumber. With costs 3, 5 and 2, convNumber 2 gives
// 8; a number at or past the end gives 0.
int Episode::GetCurrentCompletionStars(int convNumber) const {
    if (convNumber >= conversations.Count()) return 0;
    int sum = 0;
    for (int i = 0; i < convNumber; ++i)
        sum += conversations[i].starsForNextConv;
    return sum;
}

// With costs 3, 5 and 2, conversation 1 with 1 star gives (1 + 3) / 10 = 0.4. The result isn't
// clamped.
float Episode::GetCompletion(int convNumber, int stars) const {
    int total = GetTotalStars();
    // An episode without star costs would otherwise divide by zero.
    if (total == 0) return 0;
    return static_cast<float>(stars + GetCurrentCompletionStars(convNumber)) / static_cast<float>(total);
}

// Includes convNumber's own cost, giving the fraction reached once that conversation is paid for:
// costs 3, 5 and 2 with convNumber 1 give 0.8. The stars argument plays no part.
float Episode::GetNextCompletion(int convNumber, int) const {
    int total = GetTotalStars();
    if (total == 0) return 0;
    int sum = 0;
    for (int i = 0; i <= convNumber && i < conversations.Count(); ++i)
        sum += conversations[i].starsForNextConv;
    return static_cast<float>(sum) / static_cast<float>(total);
}

float Episode::GetProgressionDeltaPerStar() const {
    int total = GetTotalStars();
    return total == 0 ? 0.0f : 1.0f / static_cast<float>(total);
}

float Episode::GetEpisodeProgression(int convNumber, int stars, int deltaStar) const {
    int total = GetTotalStars();
    if (total == 0) return 0;
    float value =
        static_cast<float>(stars + deltaStar + GetCurrentCompletionStars(convNumber)) / static_cast<float>(total);
    // Extra stars can overshoot the total: costs 3, 5 and 2, conversation 2, 2 stars and a delta
    // of 3 make 1.3, held to 1.
    return std::clamp(value, 0.0f, 1.0f);
}

// The pointer refers to an element of the list, so it mustn't be kept across changes to it. The
// first match wins if names repeat.
const Episode* EpisodesList::GetEpisodeByName(const std::string& episodeID) const {
    for (const auto& e : episodes)
        if (e.name == episodeID) return &e;
    return nullptr;
}

const Conversation* ConversationsList::GetConversationByName(const std::string& conversationID) const {
    for (const auto& c : conversations)
        if (c.name == conversationID) return &c;
    return nullptr;
}

// ---- The library ----

const Character* StoryLibrary::FindCharacter(const std::string& name) const {
    for (const auto& c : characters)
        if (c.name == name) return &c;
    return nullptr;
}

const StoryLibrary& StoryLibrary::Get() {
    auto& held = Held();
    // Runs once; even an empty result is kept, so the content folder has to be known before the
    // first Get unless Set supplies a library.
    if (!held) held = Load(CuisineTables::ContentFolder());
    return *held;
}

// Replaces the held library, so pointers to characters or conversations taken from the earlier one
// must not be used afterwards.
void StoryLibrary::Set(StoryLibrary library) {
    Held() = std::move(library);
}

StoryLibrary StoryLibrary::Load(const std::string& contentFolder) {
    StoryLibrary library;
    if (contentFolder.empty()) return library;
    std::filesystem::path root = std::filesystem::path(contentFolder) / "story";
    CharacterFile characters;
    ReadInto(characters, root / "Characters.json");
    library.characters = std::move(characters.characters);
    EpisodesList episodes;
    ReadInto(episodes, root / "Episodes.json");
    library.cuisineEpisodes = std::move(episodes.episodes);
    ReadInto(library.conversationsList, root / "Conversations.json");
    // Checked first because this file is optional; ReadInto would log its absence as an error.
    if (std::filesystem::exists(root / "ConversationsEnglish.json"))
        ReadInto(library.newConversationsList, root / "ConversationsEnglish.json");
    ConversationsList misc;
    ReadInto(misc, root / "MiscConversations.json");
    library.miscConversations = std::move(misc.conversations);
    return library;
}

// ---- Helper ----

int Helper::GetUpgradeLevel(const std::string&) {
    return Random::Range(0, 4);
}

UI::UpgradeData Helper::GetUpgradeData() {
    return FromJson<UI::UpgradeData>(upgradeDataJson);
}

const std::string& Helper::GetUpgradeIcon(const std::string&, int) {
    return upgradeIconSprite;
}

void Helper::Temp(const std::string& s1, const std::string& s2, const std::string& date, bool flag) {
    QelDebug::Log(s1 + ", " + s2 + ", " + date + ", " + (flag ? "True" : "False"));
}

// Matches exactly, case included; any other text, the empty string too, selects the ordinary
// dialogue box.
TriggerDialogueBoxType Helper::GetBoxTypeEnum(const std::string& s) {
    if (s == "NarrationBox") return TriggerDialogueBoxType::InfoTextBox;
    if (s == "ThinkingTextBox") return TriggerDialogueBoxType::ThinkingTextBox;
    return TriggerDialogueBoxType::DialogueTextBox;
}

ScreenSide Helper::GetScreenSideEnum(const std::string& s) {
    if (s == "Left") return ScreenSide::Left;
    if (s == "Right") return ScreenSide::Right;
    return ScreenSide::None;
}

// Labels carry spaces, so "Left In" matches while "LeftIn" yields None.
CharacterMovement Helper::GetCharacterMovementEnum(const std::string& s) {
    static const std::pair<const char*, CharacterMovement> table[] = {
        {"Left In", CharacterMovement::LeftIn},
        {"Left Out", CharacterMovement::LeftOut},
        {"Left Stay", CharacterMovement::LeftStay},
        {"Right In", CharacterMovement::RightIn},
        {"Right Out", CharacterMovement::RightOut},
        {"Right Stay", CharacterMovement::RightStay},
        {"Shrink In Left", CharacterMovement::ShrinkInLeft},
        {"Shrink In Right", CharacterMovement::ShrinkInRight},
        {"Shrink Out Left", CharacterMovement::ShrinkOutLeft},
        {"Shrink Out Right", CharacterMovement::ShrinkOutRight},
    };
    for (const auto& [label, value] : table)
        if (s == label) return value;
    return CharacterMovement::None;
}

// Unknown labels become the idle expression, so there is always an expression to show.
ExpressionType Helper::GetExpressionTypeEnum(const std::string& s) {
    static const std::pair<const char*, ExpressionType> table[] = {
        {"Happy", ExpressionType::Happy_Nar},
        {"Blushing", ExpressionType::Blushing_Nar},
        {"Sad", ExpressionType::Sad_Nar},
        {"Angry", ExpressionType::Angry_Nar},
        {"Firm", ExpressionType::Firm_Nar},
        {"Attitude", ExpressionType::Attitude_Nar},
        {"Laughing", ExpressionType::Laughing_Nar},
        {"Curious", ExpressionType::Curious_Nar},
        {"Worried", ExpressionType::Worried_Nar},
        {"Idle", ExpressionType::Idle_Nar},
        {"Surprise", ExpressionType::Surprise_Nar},
        {"Calling", ExpressionType::Calling_Nar},
        {"CallingIdle", ExpressionType::Callingidle_Nar},
    };
    for (const auto& [label, value] : table)
        if (s == label) return value;
    return ExpressionType::Idle_Nar;
}

List<DialogEvent> ConversationLoader::ImportConversationFile(const std::string& text) {
    QelDebug::Log(text);
    List<DialogEvent> events;
    std::size_t start = 0;
    while (true) {
        auto end = text.find('\n', start);
        events.Add(DialogEvent{});
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return events;
}

} // namespace StoryModule
