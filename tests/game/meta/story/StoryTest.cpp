/*
 * Checks the story's figures, its editing and import helpers, the progress of the player through
 * it, and the shipped content. The progress tests write a position into the save with Place, let
 * GiveStars decide what the pending stars open, and call SaveStarProgress to commit the result
 * before they read the save again. The library is static state, so the fixture installs a small
 * story before launch and empties it at the end. The last test loads the real content and replays
 * the level table one star at a time under the same rules.
 */
#include "base/Json.h"
#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/devtools/LevelJumpCheatManager.h"
#include "game/meta/story/ConversationPlayer.h"
#include "game/meta/story/StoryData.h"
#include "game/meta/story/StoryManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/narrative/NarrativeScreenController.h"
#include "game/ui/starcollection/StarCollectionScreenController.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace StoryModule;

namespace {

// The ids restart at C0 for each episode. Each number is the count of stars that opens the
// following conversation.
Episode EpisodeOf(std::initializer_list<int> stars) {
    Episode episode;
    int i = 0;
    for (int s : stars)
        episode.conversations.Add({"C" + std::to_string(i++), s});
    return episode;
}

/// Three episodes of story (needing 2 then 3, 1 then 1, and 4 then 1 stars) and the coming-soon one.
StoryLibrary SmallStory() {
    StoryLibrary library;
    auto add = [&](const std::string& name, std::initializer_list<int> stars) {
        auto episode = EpisodeOf(stars);
        episode.name = name;
        library.cuisineEpisodes.Add(episode);
    };
    // The 1 at the end of A opens nothing, because no conversation follows it in the episode. Only
    // the 2 and the 3 are ever spent as a player moves through A.
    add("A", {2, 3, 1});
    add("B", {1, 1});
    add("C", {4, 1});
    add("Soon", {1});
    return library;
}

// A launched game on the small story, with a story manager that works on the real save object.
// Tests set a position, call the manager and read the same save back.
class StoryProgressTest : public player_state_testing::PlayerStateTest {
protected:
    StoryProgressTest() {
        // The library is set before the launch and before the manager is made, so nothing that
        // starts later meets an empty story.
        StoryLibrary::Set(SmallStory());
        Launch();
        story = Object::Create("Story")->AddComponent<StoryManager>();
        // The place in this list is the episode number in the save: 0 is A and 3 is the
        // coming-soon episode. The entries are matched to the library by name.
        story->EpisodeIds = {"A", "B", "C", "Soon"};
        // The name leads to the resource MiscOne, which the small library does not hold. The
        // request is therefore known, yet there is nothing to play.
        story->miscConversations = {{"Known_Misc", "MiscOne"}};
    }
    ~StoryProgressTest() override {
        DestroyImmediate(story->ObjectRef());
        // The library outlives the fixture, so it is emptied here to keep the small story out of
        // later tests.
        StoryLibrary::Set({});
    }
    // Reads through the facade on each call, so a test sees what the manager has just written and
    // not an earlier copy.
    NarrativeData& Saved() { return *facade->newGameData.narrativeData; }
    // Writes all four values, so nothing is carried over from an earlier case in the same test.
    // The pending stars are those given but not yet counted into currentStars.
    void Place(int episode, int conversation, int stars, int pending) {
        Saved().currentEpisodeNumber = episode;
        Saved().currentConversationNumber = conversation;
        Saved().currentStars = stars;
        Saved().previouslyGivenStar = pending;
    }
    Ref<StoryManager> story;
};

} // namespace

TEST(StoryEpisode, CompletionFiguresAreFractionsOfTheEpisodesStars) {
    auto episode = EpisodeOf({2, 3, 5});
    // The stars of the conversations before this one are added to those held now: (2 + 1) / 10 =
    // 0.3. The next completion counts the current conversation as paid in full: (2 + 3) / 10 =
    // 0.5.
    EXPECT_FLOAT_EQ(episode.GetCompletion(1, 1), 0.3f);
    EXPECT_FLOAT_EQ(episode.GetNextCompletion(1, 0), 0.5f);
    // Index 3 is one past the last conversation, and it reads as zero, not as a finished episode.
    EXPECT_FLOAT_EQ(episode.GetCompletion(3, 0), 0);
    EXPECT_FLOAT_EQ(episode.GetNextCompletion(2, 0), 1);
    // Held and pending stars both count here: (2 + 1 + 1) / 10 = 0.4.
    EXPECT_FLOAT_EQ(episode.GetEpisodeProgression(1, 1, 1), 0.4f);
    EXPECT_FLOAT_EQ(episode.GetProgressionDeltaPerStar(), 0.1f);
    EXPECT_EQ(episode.GetTotalStars(), 10);
}

TEST(StoryEpisode, AnEpisodeWithoutStarsReadsZeroEverywhere) {
    // One episode has conversations that need no stars and the other has no conversations, so the
    // total is zero in both. A plain division by it would give no usable fraction, and the second
    // has no entry to index either.
    for (const auto& episode : {EpisodeOf({0, 0}), EpisodeOf({})}) {
        EXPECT_EQ(episode.GetCompletion(1, 3), 0);
        EXPECT_EQ(episode.GetNextCompletion(0, 0), 0);
        EXPECT_EQ(episode.GetProgressionDeltaPerStar(), 0);
        EXPECT_EQ(episode.GetEpisodeProgression(0, 1, 1), 0);
    }
}

TEST(StoryConversation, EditingKeepsTheOrderAndVerifyFindsTheFirstUnplayableEvent) {
    Conversation conv;
    for (auto move : {CharacterMovement::LeftStay, CharacterMovement::LeftIn, CharacterMovement::RightIn}) {
        DialogEvent e;
        e.eventType = DialogEventType::Character;
        e.character = "Marlo";
        e.characterMovement = move;
        conv.Add(e);
    }
    // Of the two events checked, the slide in from the left, which follows another left event,
    // becomes a shrink, while the slide in from the right is kept.
    conv.SlideToShrink();
    EXPECT_EQ(conv.dialogEvents[1].characterMovement, CharacterMovement::ShrinkInLeft);
    EXPECT_EQ(conv.dialogEvents[2].characterMovement, CharacterMovement::RightIn);
    // Nothing lies above the first event or below the last, so these two moves must not reach
    // outside the list. Duplicate then adds the fourth event, after which orderNo has to equal the
    // index again.
    conv.MoveUp(0);
    conv.MoveDown(2);
    conv.Duplicate(2);
    ASSERT_EQ(conv.dialogEvents.Count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(conv.dialogEvents[i].orderNo, i);
    EXPECT_EQ(conv.Verify(), -1);
    DialogEvent line;
    line.eventType = DialogEventType::Dialog;
    line.character = "Marlo";
    line.femaleDialogKey = "F";
    conv.Add(1);
    // The line replaces the event at index 1, so the 1 that Verify answers further down points at
    // this line. An answer of -1 means that no event is unplayable.
    conv.dialogEvents[1] = line;
    EXPECT_EQ(conv.Verify(), -1) << "a male key alone may be empty";
    conv.dialogEvents[1].femaleDialogKey.clear();
    conv.dialogEvents[1].maleDialogKey = "M";
    // The female key is the required one: with only "F" the line passes, with only "M" it is
    // reported.
    EXPECT_EQ(conv.Verify(), 1);
    EXPECT_EQ(conv.GetDialogCount(), 1);
    // The only dialogue line is at index 1, so none is left when counting starts at 2.
    EXPECT_EQ(conv.GetRemainingDialogCount(2), 0);
}

TEST(StoryHelper, ImportLabelsAreExact) {
    EXPECT_EQ(Helper::GetCharacterMovementEnum("Right In"), CharacterMovement::RightIn);
    // Case matters, and a label that does not match gives the default of its kind: None for a
    // movement and Idle_Nar for an expression.
    EXPECT_EQ(Helper::GetCharacterMovementEnum("right in"), CharacterMovement::None);
    EXPECT_EQ(Helper::GetExpressionTypeEnum("CallingIdle"), ExpressionType::Callingidle_Nar);
    EXPECT_EQ(Helper::GetExpressionTypeEnum("Unknown"), ExpressionType::Idle_Nar);
    EXPECT_EQ(Helper::GetBoxTypeEnum("NarrationBox"), TriggerDialogueBoxType::InfoTextBox);
    // The numeric values are pinned, so an enumerator inserted in the middle, which would shift
    // those after it, fails here.
    EXPECT_EQ(static_cast<int>(ExpressionType::Happy_Nar), 10);
    EXPECT_EQ(static_cast<int>(ExpressionType::Callingidle_Nar), 73);
}

TEST(StoryHelper, TheFallbackUpgradeDataIsReadFromItsTextAndEveryItemGetsTheOneIcon) {
    Helper::upgradeDataJson = R"({"kitchenUpgradeItems":[{"itemID":"Grill","unlockAtLevel":4}]})";
    Helper::upgradeIconSprite = "icon_upgrade";
    auto data = Helper::GetUpgradeData();
    ASSERT_EQ(data.kitchenUpgradeItems.Count(), 1);
    EXPECT_EQ(data.kitchenUpgradeItems[0].itemID, "Grill");
    EXPECT_EQ(data.kitchenUpgradeItems[0].unlockAtLevel, 4);
    // Neither the item nor the number changes the icon. Oven is not even in the upgrade data, and
    // it still gets the same sprite.
    EXPECT_EQ(Helper::GetUpgradeIcon("Grill", 2), "icon_upgrade");
    EXPECT_EQ(Helper::GetUpgradeIcon("Oven", 0), "icon_upgrade");
    Helper::upgradeDataJson = "not json";
    // Unreadable text raises an error, so a caller cannot mistake it for a table without items.
    EXPECT_ANY_THROW(Helper::GetUpgradeData());
    // Both values are static, so they are emptied before another test can read them.
    Helper::upgradeDataJson.clear();
    Helper::upgradeIconSprite.clear();
}

TEST(StoryCharacter, APlayerWhoIsNotFemaleGetsTheAlternateArt) {
    // The second field marks the player's own character. The first skeleton is the usual one and
    // the second is the alternate.
    Character player{"P", true, "", {"rigs/chef.rig", {}, {}}, {"rigs/chef_male.rig", {}, {}}};
    Character other{"O", false, "", {"rigs/mentor.rig", {}, {}}, {"rigs/chef_male.rig", {}, {}}};
    EXPECT_EQ(player.Skeleton(PLAYERGENDER::FEMALE).rig, "rigs/chef.rig");
    EXPECT_EQ(player.Skeleton(PLAYERGENDER::MALE).rig, "rigs/chef_male.rig");
    // The choice asks whether the player is female, not whether he is male, so OTHERS shares the
    // alternate rig with MALE.
    EXPECT_EQ(player.Skeleton(PLAYERGENDER::OTHERS).rig, "rigs/chef_male.rig");
    // This character lists an alternate rig too but is not the player, so the player's gender does
    // not affect it.
    EXPECT_EQ(other.Skeleton(PLAYERGENDER::MALE).rig, "rigs/mentor.rig");
}

TEST(StoryIds, StartAndEndIdsAreWrittenDifferently) {
    EXPECT_EQ(StoryManager::StartPointId(3, 2), "E3S2");
    // End ids pad both numbers to two digits, so 3 becomes 03 while 12 stays as it is. Start ids
    // have no padding, which means that one form cannot be used to look up the other.
    EXPECT_EQ(StoryManager::EndPointId(3, 2), "E03S02");
    EXPECT_EQ(StoryManager::EndPointId(12, 0), "E12S00");
}

TEST_F(StoryProgressTest, PendingStarsOpenTheNextConversationOnlyOnceSaved) {
    struct Case {
        int conversation, stars, pending;
        bool opens;
        int conversationAfter, starsAfter;
    };
    // The first conversation of A needs 2 stars. One held and one pending open it, three pending
    // open it and the surplus star is lost, and one alone is kept as a held star. The second needs
    // 3, which 2 + 1 reaches exactly.
    for (auto c : {Case{0, 1, 1, true, 1, 0}, Case{0, 0, 3, true, 1, 0}, Case{0, 0, 1, false, 0, 1},
                   Case{1, 2, 1, true, 2, 0}}) {
        Place(0, c.conversation, c.stars, c.pending);
        EXPECT_EQ(story->GiveStars(), c.opens) << c.conversation << " " << c.stars << " " << c.pending;
        // The answer has to be worked out from the save each time. If GiveStars added up its own
        // calls, the single pending star of the third case would count twice and reach 2.
        EXPECT_EQ(story->GiveStars(), c.opens) << "a second call before saving answers the same";
        EXPECT_EQ(Saved().currentConversationNumber, c.conversation) << "nothing is saved by GiveStars";
        story->SaveStarProgress();
        EXPECT_EQ(Saved().currentConversationNumber, c.conversationAfter);
        EXPECT_EQ(Saved().currentStars, c.starsAfter);
        // Saving uses up the pending stars even when they open nothing, so they cannot be counted
        // again.
        EXPECT_EQ(Saved().previouslyGivenStar, 0);
    }
}

TEST_F(StoryProgressTest, NoStarAppliesWhereNoNextConversationExists) {
    struct Case {
        int episode, conversation;
        const char* where;
    };
    for (auto c : {Case{-1, 0, "before the story"}, Case{0, 2, "at the episode's last conversation"},
                   Case{0, 5, "beyond the episode"}, Case{3, 0, "in the coming-soon episode"},
                   Case{7, 0, "beyond the episodes"}, Case{1, -1, "at a negative conversation"}}) {
        // Four pending stars would pay for any step of the small story, so a refusal comes from
        // the position and not from too few stars.
        Place(c.episode, c.conversation, 0, 4);
        EXPECT_FALSE(story->GiveStars()) << c.where;
        story->SaveStarProgress();
        // A position outside the story is saved back unchanged. It is not cut to the nearest valid
        // one.
        EXPECT_EQ(Saved().currentEpisodeNumber, c.episode) << c.where;
        EXPECT_EQ(Saved().currentConversationNumber, c.conversation) << c.where;
    }
    Place(2, 0, 0, 2);
    EXPECT_FALSE(story->IfComingSoonEpisode());
    Place(3, 0, 0, 2);
    story->GiveStars();
    EXPECT_TRUE(story->IfComingSoonEpisode());
}

TEST_F(StoryProgressTest, TheNextEpisodeStartsAtItsFirstConversationAndKeepsThePendingStars) {
    // Conversation 2 is the last of A. One star is already held and two are pending.
    Place(0, 2, 1, 2);
    story->GiveStars();
    EXPECT_TRUE(story->IfEpisodeComplete());
    EXPECT_TRUE(story->episodeUnlock);
    story->GoNextEpisode(true);
    EXPECT_EQ(Saved().currentEpisodeNumber, 1);
    EXPECT_EQ(Saved().currentConversationNumber, 0);
    EXPECT_EQ(Saved().currentStars, 0);
    // The held star is dropped with the old episode, but the two pending ones stay, to be counted
    // toward the first conversation of the new one.
    EXPECT_EQ(Saved().previouslyGivenStar, 2);
}

TEST_F(StoryProgressTest, EpisodeLookupCutsToTheLastAndFallsBackToTheFirst) {
    // Four ids are listed, so 9 is cut to the last index, 3, and a negative number gives the first
    // episode.
    EXPECT_EQ(story->GetEpisode(9).name, "Soon");
    EXPECT_EQ(story->GetEpisode(-1).name, "A");
    // An id that the library does not hold falls back to the library's first episode, so the
    // caller still gets one to work with.
    story->EpisodeIds = {"Missing"};
    EXPECT_EQ(story->GetEpisode(0).name, "A");
}

TEST_F(StoryProgressTest, AnUnknownMiscellaneousConversationStillCallsItsRequesterBack) {
    int called = 0;
    story->PlayMiscConversation("Nobody_Misc", [&] { ++called; }, true);
    EXPECT_EQ(called, 0) << "the callback comes in the next frame";
    EXPECT_FALSE(story->ifPlayingMiscConv);
    Engine::RunFrame(0.01f);
    // After these frames the count is exactly one. A requester that waits for its conversation
    // would hang if an unknown name dropped the callback.
    Engine::RunFrame(0.01f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(story->ifPlayingMiscConv);
    story->PlayMiscConversation("Known_Misc", [&] { ++called; }, false);
    EXPECT_TRUE(story->ifPlayingMiscConv);
    EXPECT_EQ(story->_miscConv.ResourceID, "MiscOne");
    story->EndMiscConversation();
    // Ending a conversation calls the requester back within the call, with no frame in between,
    // unlike the unknown name above.
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(story->ifPlayingMiscConv);
}

TEST_F(StoryProgressTest, AConversationThatCannotBePlayedEndsAtOnce) {
    // The small story names its conversations but holds none of them, and no miscellaneous one either.
    auto screenObject = Object::Create("Narrative");
    // The object is inactive before the components are added, so the controller does not start up
    // as a shown screen would.
    screenObject->SetActive(false);
    auto screen = screenObject->AddComponent<UI::NarrativeScreenController>();
    auto player = Object::Create("Player", screenObject)->AddComponent<ConversationPlayer>();
    player->narrativeScreen = screen;
    for (bool misc : {false, true}) {
        SCOPED_TRACE(misc ? "miscellaneous" : "story");
        // The flag is cleared for each round, or the second would pass on what the first one set.
        screen->_ifClickedToComplete = false;
        Place(0, 0, 0, 0);
        // The request comes before Init, so the player is set up while the miscellaneous
        // conversation is the current one.
        if (misc) story->PlayMiscConversation("Known_Misc", {}, false);
        story->Init(player);
        Engine::RunFrame(0.01f);
        Engine::RunFrame(0.01f);
        EXPECT_TRUE(screen->_ifClickedToComplete) << "the screen moves on as after the last line";
        EXPECT_TRUE(player->_conv.dialogEvents.empty());
        story->EndMiscConversation();
    }
    DestroyImmediate(screenObject);
}

TEST_F(StoryProgressTest, ATapWhileANarrationBoxPopsUpIsIgnored) {
    auto object = Object::Create("Player");
    auto player = object->AddComponent<ConversationPlayer>();
    player->dialogText = Object::Create("Line", object)->AddComponent<Label>();
    Conversation conversation;
    DialogEvent narration;
    narration.eventType = DialogEventType::Narration;
    narration.narrationTextKey = "NAR_KEY";
    // The narration sits between two plain events, so the player can arrive at it and a tap has an
    // event to move on to.
    conversation.dialogEvents = {DialogEvent{}, narration, DialogEvent{}};
    player->StartConversation(conversation, 0);
    // Three frames of 0.01 s are enough to pass the first event without a tap, but too short for
    // the box to finish popping up.
    for (int i = 0; i < 3; ++i)
        Engine::RunFrame(0.01f);
    ASSERT_EQ(player->GetCurrentDialogIndex(), 1) << "the narration box is popping up";
    player->ClickListener();
    EXPECT_EQ(player->GetCurrentDialogIndex(), 1);
    // Another 0.3 s lets the box finish, after which the same tap is accepted.
    for (int i = 0; i < 3; ++i)
        Engine::RunFrame(0.1f);
    player->ClickListener();
    EXPECT_EQ(player->GetCurrentDialogIndex(), 2) << "once the box is up a tap moves on";
    DestroyImmediate(object);
}

TEST_F(StoryProgressTest, TheStarScreenSavesThePositionTheStarsOpened) {
    auto link = Object::Create("GameLink")->AddComponent<GameLink>();
    // One held and one pending star make the 2 that the first conversation of A needs.
    Place(0, 0, 1, 1);
    auto object = Object::Create("Stars");
    object->SetActive(false);
    object->AddComponent<StarCollectionScreenController>();
    // Activation alone works out the stars and saves them. No frame runs before the checks, so the
    // save cannot wait for a later update.
    object->SetActive(true);
    // A narrative screen opened next reads the saved position: the next conversation, its stars spent.
    EXPECT_EQ(Saved().currentConversationNumber, 1);
    EXPECT_EQ(Saved().currentStars, 0);
    EXPECT_EQ(Saved().previouslyGivenStar, 0);
    DestroyImmediate(object);
    DestroyImmediate(link->ObjectRef());
}

// The shipped story holds the traps its data can fall into: every id names an asset, every conversation plays,
// no conversation opens for free, and the level table holds exactly the place the levels before each row give.
TEST(ShippedStory, EveryIdNamesAnAssetAndTheLevelTableFollowsTheStars) {
    std::string content = std::string(PANTROVA_SOURCE_DIR) + "/content";
    auto library = StoryLibrary::Load(content);
    std::ifstream managerFile(content + "/ui/story/StoryManager.yaml");
    std::stringstream managerText;
    managerText << managerFile.rdbuf();
    ASSERT_FALSE(library.cuisineEpisodes.empty());
    List<std::string> ids;
    for (const auto& e : library.cuisineEpisodes) {
        ids.Add(e.name);
        EXPECT_NE(managerText.str().find(e.name), std::string::npos) << e.name << " is not in the episode ids";
        ASSERT_FALSE(e.conversations.empty()) << e.name;
        for (const auto& c : e.conversations) {
            EXPECT_GE(c.starsForNextConv, 1) << c.ConversationID;
            auto conv = library.conversationsList.GetConversationByName(c.ConversationID);
            ASSERT_NE(conv, nullptr) << c.ConversationID;
            EXPECT_EQ(conv->Verify(&library.characters), -1) << c.ConversationID;
        }
    }
    EXPECT_GE(library.cuisineEpisodes.Count(), 5);
    EXPECT_GE(library.conversationsList.GetConversationByName("E0S0")->GetDialogCount(), 7);
    EXPECT_NE(library.conversationsList.GetConversationByName("E3S2"), nullptr);
    for (const auto& misc : library.miscConversations)
        EXPECT_EQ(misc.Verify(&library.characters), -1) << misc.name;
    // Every picture an event shows is drawn for the atlases.
    auto drawn = [&](const std::string& sprite) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content + "/art"))
            if (entry.path().stem() == sprite && entry.path().extension() == ".svg") return true;
        return false;
    };
    for (const auto& conv : library.conversationsList.conversations)
        for (const auto& e : conv.dialogEvents)
            if (e.eventType == DialogEventType::Events && e.triggerEventType != TriggerEventType::FlashbackImageOut)
                EXPECT_TRUE(drawn(e.parameter)) << conv.name << " shows " << e.parameter;

    std::ifstream tableFile(content + "/story/NarrativeLevels.json");
    std::stringstream tableText;
    tableText << tableFile.rdbuf();
    // The table is a bare JSON array, so it is wrapped in an object with the field name that the
    // list type reads.
    auto rows = FromJson<LevelJumpCheatManager::LevelCheatDataList>("{\"levelCheatDataList\":" + tableText.str() + "}")
                    .levelCheatDataList;
    ASSERT_FALSE(rows.empty());
    // The episode, conversation and held stars expected before the current row, all counted from
    // zero. They are advanced only after the row has been compared.
    int e = 0, c = 0, s = 0;
    int last = library.cuisineEpisodes.Count() - 1;
    for (const auto& row : rows) {
        // The first level of the first cuisine in world 1 starts the story again from its
        // beginning.
        if (row.levelnumber == 1 && row.world == 1 && row.cuisine == 1) e = c = s = 0;
        // The table counts episodes from one, but its conversations and stars from zero.
        EXPECT_EQ(row.episodenumber - 1, e) << row.world << "/" << row.cuisine << "/" << row.levelnumber;
        EXPECT_EQ(row.storypoints, c) << row.world << "/" << row.cuisine << "/" << row.levelnumber;
        EXPECT_EQ(row.starcount, s) << row.world << "/" << row.cuisine << "/" << row.levelnumber;
        // The last episode takes no stars, so the expected position stays there for the remaining
        // rows.
        if (e >= last) continue;
        const auto& convs = library.cuisineEpisodes[e].conversations;
        if (c >= convs.Count() - 1) continue;
        // Each row gives one star. With needs of 2 and 3 before a last conversation, the rows
        // expect 0/0, 0/1, 1/0, 1/1 and 1/2 as conversation and stars, and the sixth row is
        // already in the next episode.
        if (++s >= convs[c].starsForNextConv) {
            s = 0;
            // The episode's last conversation plays at once and its reward moves the player on.
            if (++c >= convs.Count() - 1) e += 1, c = 0;
        }
    }
}
