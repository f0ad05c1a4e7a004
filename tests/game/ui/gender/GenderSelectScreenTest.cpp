/*
 * Drives the chef selection screen as a player would: open it, type a name, pick a chef, press
 * Play. The fixture builds the screen by hand and wires the controller's references, on top of a
 * launched player state. The saved player is Sam, a male chef, so that the screen's own defaults,
 * Robin and the female chef, can be told apart from saved data. Tests call Open first, because the
 * controller's opening state is set when the screen becomes active.
 */
#include "../../core/persistence/PlayerStateFixture.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/persistence/GamePrefHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/gender/GenderSelectScreenController.h"

namespace {

/// The chef choice over a player facade and the game link, with the cards, the name field and Play it refers to.
class GenderSelectScreenTest : public player_state_testing::PlayerStateTest {
protected:
    GenderSelectScreenTest() {
        Launch();
        link = Object::Create("GameLink")->AddComponent<GameLink>();
        screen = Object::Create("GenderSelectScreen");
        // Kept inactive until Open, so that the controller does not start before its cards, field
        // and button exist.
        screen->SetActive(false);
        controller = screen->AddComponent<GenderSelectScreenController>();
        auto& c = *controller;
        c.selectedSprite = "panel";
        c.unselectedSprite = "panel_sand";
        // The first pass builds the female card and the second the male one, with the same parts
        // under each.
        for (bool female : {true, false}) {
            auto card = Object::Create(female ? "Female" : "Male", screen);
            (female ? c.femaleBG : c.maleBG) = card->AddComponent<Image>();
            (female ? c.femaleParentTrans : c.maleParentTrans) = card->AddComponent<RectTransform>();
            (female ? c.femaleSelectedIcon : c.maleSelectedIcon) = Object::Create("Tick", card);
            (female ? c.femaleVFX : c.maleVFX) = Object::Create("Sparkles", card)->AddComponent<ParticleSystem>();
        }
        auto field = Object::Create("Field", screen);
        c._nameInputField = field->AddComponent<InputField>();
        c._nameInputField->textComponent = Object::Create("Text", field)->AddComponent<Label>();
        placeholder = Object::Create("Placeholder", field)->AddComponent<Label>();
        c._nameInputField->placeholder = placeholder;
        c._okayBtn = Object::Create("Play", screen);
        play = c._okayBtn->AddComponent<Button>();
        c.continueBtnVFX = Object::Create("Glow", screen);
        facade->playerData->playerName = "Sam";
        facade->playerData->playerGender = PLAYERGENDER::MALE;
    }
    // A derived destructor runs before its base's, so the screen and the link go while the player
    // state still exists.
    ~GenderSelectScreenTest() override {
        DestroyImmediate(screen);
        DestroyImmediate(link->ObjectRef());
    }

    void Open() {
        screen->SetActive(true);
        Frames(1);
    }
    // A frame advances the clock by 0.05 s, so six frames make 0.3 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::RunFrame(0.05f);
    }
    // Setting the text is followed by an explicit validation, so the tests do not depend on the
    // field's own change events.
    void TypeName(const std::string& name) {
        controller->_nameInputField->SetText(name);
        controller->ValidateName();
    }

    Ref<GameLink> link;
    Ref<Object> screen;
    Ref<GenderSelectScreenController> controller;
    Ref<Label> placeholder;
    Ref<Button> play;
};

} // namespace

TEST_F(GenderSelectScreenTest, OpensOnTheFemaleChefNamedRobin) {
    Open();
    EXPECT_EQ(controller->_nameInputField->text, "Robin");
    EXPECT_TRUE(controller->isValidName);
    EXPECT_EQ(controller->_tempGender, PLAYERGENDER::FEMALE);
    EXPECT_TRUE(controller->femaleSelectedIcon->ActiveSelf());
    EXPECT_FALSE(controller->maleSelectedIcon->ActiveSelf());
    EXPECT_EQ(controller->femaleBG->sprite, "panel");
    EXPECT_EQ(controller->maleBG->sprite, "panel_sand");
    EXPECT_TRUE(controller->femaleVFX->IsPlaying());
}

TEST_F(GenderSelectScreenTest, ANameIsValidWhenItHasEnoughCharactersBesidesBlanks) {
    auto kitchen = Object::Create("Kitchen");
    // The minimum length is read from this manager, so changing it between cases changes the rule
    // without reopening the screen.
    auto manager = kitchen->AddComponent<GameManager>();
    Open();
    struct Case {
        int minimum;
        std::string typed;
        bool valid;
    };
    // Blanks do not count: "  Jo " has two characters that do, enough for a minimum of 1 but not
    // for 3. Zoë has exactly three, which shows that the limit itself is accepted. Four blanks
    // count as an empty name.
    for (const Case& c : {Case{1, "Max", true}, Case{1, "", false}, Case{1, "    ", false}, Case{1, "  Jo ", true},
                          Case{3, "  Jo ", false}, Case{3, "Zoë", true}}) {
        manager->minimumCharacterLimit = c.minimum;
        TypeName(c.typed);
        SCOPED_TRACE("\"" + c.typed + "\" with at least " + std::to_string(c.minimum));
        EXPECT_EQ(controller->isValidName, c.valid);
        EXPECT_EQ(play->interactable, c.valid);
        EXPECT_EQ(controller->continueBtnVFX->ActiveSelf(), c.valid);
        // An invalid name leaves the player's current name as the field's hint.
        if (!c.valid) EXPECT_EQ(placeholder->text, "Sam");
    }
    DestroyImmediate(kitchen);
    // The static reference outlives the test, so it is cleared along with the object it pointed
    // to.
    GameManager::instance = {};
}

TEST_F(GenderSelectScreenTest, PickingTheSameChefAgainKeepsItsEffectAndTheOtherChefStopsIt) {
    Open();
    auto& female = *controller->femaleVFX;
    auto& male = *controller->maleVFX;
    Frames(6);
    // The effect's elapsed time tells a running effect from a restarted one: it keeps growing in
    // the first case and falls back in the second.
    float running = female.Time();
    ASSERT_GT(running, 0);
    controller->FemaleSelected();
    EXPECT_GE(female.Time(), running); // not started again
    controller->MaleSelected();
    // The other chef's effect must be gone entirely, with no particles left, not merely stopped
    // from emitting.
    EXPECT_FALSE(female.IsAlive());
    EXPECT_TRUE(male.IsPlaying());
    Frames(4);
    controller->FemaleSelected();
    // No frame has run since the restart, so the time is near its start and below the earlier
    // reading.
    EXPECT_LT(female.Time(), running); // started anew
    EXPECT_TRUE(female.IsPlaying());
    EXPECT_FALSE(male.IsAlive());
}

TEST_F(GenderSelectScreenTest, PlayStoresTheDefaultChefWhateverWasPickedAndSaves) {
    Open();
    controller->MaleSelected();
    TypeName("Max");
    const std::string saved = "tarvo/save/PLAYER_DATA.tarvo";
    // An earlier save would make the last file check pass by itself, so it is removed before Play.
    if (files.Exists(saved)) files.Delete(saved);
    controller->Play();
    // Play writes the defaults over both choices: the male chef and the name Max are not what gets
    // stored.
    EXPECT_EQ(facade->playerData->playerGender, PLAYERGENDER::FEMALE);
    EXPECT_EQ(facade->playerData->playerName, "Robin");
    EXPECT_TRUE(files.Exists(saved));
    // The onboarding has not gone past its start: the screen stays.
    EXPECT_TRUE(screen->ActiveSelf());
}
