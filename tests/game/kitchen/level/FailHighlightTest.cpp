/*
 * Checks what the player sees when a sub-goal is broken: the bin's picture is lifted to another
 * sorting layer for a while, and the fail banner shows the text of that goal. Both tests start a
 * level with Play, break the goal through the rules and let time run until the display has
 * changed. The goal texts are kept outside the level, so the banner test empties them before and
 * after its work.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/kitchen/stations/KitchenFixture.h"
#include "game/ui/levelscreens/LevelGoalTexts.h"
#include "game/ui/levelscreens/LevelGoalsScreenController.h"
#include "game/ui/levelscreens/SubGoalPatchController.h"

namespace {

TEST_F(KitchenTest, ABrokenNoTrashGoalLiftsTheBinUntilTheGoalPopupComes) {
    Play(GOALTYPE::COINS, 100, GOALTYPE::TRASH, 1);
    auto bin = AddStation(StationType::TrashStation, Stations::Station15, 0, 0);
    auto picture = Object::Create("Picture", bin->ObjectRef())->AddComponent<SpriteRenderer>();
    // An order other than the 0 of an untouched picture and the 3 used while lifted, so the last
    // checks can tell a restored value from either.
    picture->sortingOrder = 8;
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 1, 1);
    auto grillPicture = Object::Create("Picture", grill->ObjectRef())->AddComponent<SpriteRenderer>();

    // This single call is enough to break the goal.
    rules->ItemTrashed(5);
    RunSeconds(0.5f);
    EXPECT_EQ(picture->sortingLayerName, "Tutorial");
    EXPECT_EQ(picture->sortingOrder, 3);
    EXPECT_EQ(grillPicture->sortingLayerName, "Default") << "only the bin is lifted";
    RunSeconds(2);
    EXPECT_EQ(picture->sortingLayerName, "Default");
    EXPECT_EQ(picture->sortingOrder, 8) << "the bin goes back to its own order, not to the front of the layer";
    EXPECT_EQ(grillPicture->sortingOrder, 0);
}

} // namespace

namespace {

TEST_F(KitchenTest, TheFailBannerNamesTheBrokenGoalAlsoWithoutTheGoalsScreen) {
    // The goals screen was never opened this run: its template still holds the texts.
    LevelGoalTexts::Keep({}, {});
    auto templates = Object::Create("Templates");
    // The inactive parent keeps the goals screen from starting, so the banner has to get its texts
    // from a screen that has never run.
    templates->SetActive(false);
    auto goals = Object::Create("LevelGoalsScreen", templates)->AddComponent<LevelGoalsScreenController>();
    // Both texts of an entry contain the goal's kind and differ in their prefix. A banner that
    // took the ordinary text, or the text of another goal, would fail the comparison.
    for (auto kind : {GOALTYPE::TRASH, GOALTYPE::CUSTOMERSEXITED, GOALTYPE::ANGRYTHREASHOLD})
        goals->subGoalDes.Add(
            {kind, std::string("SubGoal_") + EnumName(kind), std::string("Failed_") + EnumName(kind)});
    auto hud = Object::Create("SubGoalPatch", kitchen);
    auto patch = hud->AddComponent<SubGoalPatchController>();
    patch->_patch = hud;
    patch->_patchImage = Object::Create("Dim", hud)->AddComponent<Image>();
    patch->SubgoalFailText = Object::Create("Text", hud)->AddComponent<Label>();
    patch->SubgoalIcon = Object::Create("Icon", hud)->AddComponent<Image>();
    Engine::RunFrame(0.01f);

    for (auto kind : {GOALTYPE::TRASH, GOALTYPE::CUSTOMERSEXITED, GOALTYPE::ANGRYTHREASHOLD}) {
        Play(GOALTYPE::COINS, 100, kind, 1);
        // The label is shared by all three rounds, and clearing it keeps the text of the previous
        // goal from passing for a new one.
        patch->SubgoalFailText->SetText("");
        rules->InstantSubGoalExpire();
        RunSeconds(0.5f);
        EXPECT_TRUE(patch->SubgoalFailText->object().ActiveInHierarchy()) << EnumName(kind);
        EXPECT_EQ(patch->SubgoalFailText->text, std::string("Failed_") + EnumName(kind));
        // The banner gets 3 s to finish before the next goal is played.
        RunSeconds(3);
        // The time scale is global, so it is put back to 1 for the next round and for the tests
        // that follow.
        Time::SetTimeScale(1);
    }
    LevelGoalTexts::Keep({}, {});
    // The holder is not a child of the kitchen and has to be destroyed here.
    DestroyImmediate(templates);
}

} // namespace
