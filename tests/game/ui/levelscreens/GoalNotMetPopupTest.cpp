/*
 * Runs the goal-not-met popup through the level screens fixture, from opening to the screen it
 * leads to. The constructor prepares a lost level and a popup with its labels, and each test adds
 * gems, texts or a video before calling Open, because the popup reads them as it is shown. After
 * that a showing ends once, by gems, by a video or by giving up, and the tests press further
 * buttons to prove that nothing more is charged or switched. Localisation data and the internet
 * flag are static, so the tests that set them also put them back.
 */
#include "LevelScreensFixture.h"

#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DisplayFixture.h"

#include "game/core/remote/localization/LocalizationManager.h"
#include "game/online/backend/InternetChecker.h"
#include "game/ui/levelscreens/GoalNotReachedScreenController.h"

namespace {

/// The goal-not-met popup over a level lost by time with one main-goal fail and two sub-goal fails.
class GoalNotMetPopupTest : public LevelScreensTest {
protected:
    // The level needed 10 customers and served 6. The unequal fail counts, 1 and 2, make the grace
    // and the price come from different entries.
    GoalNotMetPopupTest() {
        Lose(GOALTYPE::SERVECUSTOMERS, 10, 6, 1, 2);
        facade->levelNotCompletedData.goalFailType = GOALFAILTYPE::PRIMARY;
        popup = NewScreen<GoalNotReachedScreenController>("GoalNotMetPopup", popupObject);
        popupUI = popupObject->AddComponent<Kelvane::Popup::Popup1Btn>();
        // Set before the popup opens, so the back key test can see the flag drop while it is shown
        // and return afterwards.
        popupUI->SetDeviceBackButtonCancel(true);
        popup->GraceTimeText = NewLabel(popupObject, "Time");
        popup->GraceCustomerText = NewLabel(popupObject, "Customers");
        popup->retryCostWithoutAd = NewLabel(popupObject, "Price");
        popup->CloseButton = Object::Create("Close", popupObject)->AddComponent<Button>();
    }
    // Runs before the base fixture is torn down, so the popup goes while the facade and the other
    // objects it uses still exist.
    ~GoalNotMetPopupTest() override { DestroyImmediate(popupObject); }

    // The frame after activation lets the work of the opening finish before a test reads the
    // labels.
    void Open() {
        popupObject->SetActive(true);
        Frames(1);
    }

    Ref<Object> popupObject;
    Ref<Kelvane::Popup::Popup1Btn> popupUI;
    Ref<GoalNotReachedScreenController> popup;
};

} // namespace

TEST_F(GoalNotMetPopupTest, ShowsTheGraceThatTheContinueGrantsAtThePriceOfTheLargerFailCount) {
    // The text is needed only while the popup fills its labels, so it is removed right after Open
    // and cannot leak into another test.
    LocalizationManager::AddDataToLibrary(
        "Common_UI", R"([{"localizeKey":"GoalNotMetPopup_ExtraSeconds","localizeValue":"+{0} Sec"}])");
    Open();
    LocalizationManager::RemoveDataFromLibrary("Common_UI");
    EXPECT_EQ(popup->GraceTimeText->text, "+15 Sec"); // main-goal entry 1, not the sub-goal entry of attempt 2
    EXPECT_EQ(popup->GraceCustomerText->text, "+3");
    EXPECT_EQ(popup->retryCostWithoutAd->text, "40"); // sub-goal entry 2
    EXPECT_EQ(popup->Highlighted(), GoalNotReachedScreenController::LevelFailHighlightHUD::TimerIcon);
    // The level has a main goal only, so the layout with one row is shown.
    EXPECT_TRUE(popup->oneGO->ActiveSelf());
    EXPECT_FALSE(popup->twoGO->ActiveSelf());
}

TEST_F(GoalNotMetPopupTest, TheTextsItFillsInAsItOpensAreRasterisedAhead) {
    Display display(HeadlessDisplayOptions());
    if (display.Fonts().Count() == 0) display.Fonts().Add("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
    Screen::SetSize(640, 360);
    auto canvas = Object::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
    // The popup has to be under the canvas for DrawToImage to draw it.
    popupObject->SetParent(canvas, false);
    auto label = [&](const char* name, Vec2 size) {
        // Each in a box of its own, which the showing shows or hides.
        auto made = NewLabel(Object::Create(std::string(name) + "Box", popupObject), name);
        made->rectTransform().sizeDelta = size;
        return made;
    };
    // As authored: a heading that shrinks to fit its ribbon, and the grace's words wrapped in their box.
    popup->HeadingText = label("Title", {500, 100});
    popup->HeadingText->autoSize = true;
    popup->HeadingText->wrap = false;
    // Auto-sizing may pick any size from 28 to 50, so the priming has to arrive at the size that
    // the drawing will use for this text.
    popup->HeadingText->fontSize = popup->HeadingText->fontSizeMax = 50;
    popup->HeadingText->fontSizeMin = 28;
    popup->HeadingText->outline = true;
    popup->GraceTimeAndCustomerDialogueBoxText = label("Box", {740, 80});
    popup->GraceTimeText->rectTransform().sizeDelta = {250, 60};
    LocalizationManager::AddDataToLibrary("Common_UI", R"([
        {"localizeKey":"LevelFail_ByTime","localizeValue":"Out of time!"},
        {"localizeKey":"LevelFail_GoalNotReached","localizeValue":"Goal not reached"},
        {"localizeKey":"GoalNotMetPopup_ExtraSeconds","localizeValue":"+{0} Sec"},
        {"localizeKey":"ExtraTime_ExtraCustomer_GoalNotMetPopup","localizeValue":"Get {0} more seconds and {1} guests"}])");
    // Built ahead: the labels' own glyphs and the digits of the counts are queued, then what the showing fills in.
    for (const auto& each : popupObject->GetComponentsInChildren<Label>(true))
        each->PrimeGlyphs("0123456789+-:%");
    popup->PrimeFilledTexts();
    text::GlyphCache& glyphs = display.Glyphs();
    // Repeats until a call has nothing left to rasterise, so the count taken next covers the whole
    // queue.
    while (glyphs.RasteriseAhead(4, std::chrono::seconds(10)) > 0) {
    }
    // Taken before the popup opens: a glyph or size that the priming missed would raise the count
    // during the first drawing.
    long primed = glyphs.Rasterised();
    Open();
    display.DrawToImage(640, 360);
    LocalizationManager::RemoveDataFromLibrary("Common_UI");
    EXPECT_EQ(popup->HeadingText->text, "Out of time!");
    EXPECT_EQ(popup->GraceTimeAndCustomerDialogueBoxText->text, "Get 15 more seconds and 3 guests");
    EXPECT_EQ(glyphs.Rasterised(), primed) << "its first drawing rasterises nothing";
    // Detached first, since destroying the canvas would take its children along, and the fixture's
    // destructor still destroys the popup itself.
    popupObject->SetParent({}, false);
    DestroyImmediate(canvas);
}

// The price is 40, so 100 gems become 60 once. The later tap, the video and both closes all meet a
// showing that has already been decided, and not even the warning opens.
TEST_F(GoalNotMetPopupTest, ASecondTapChargesNothingAndResumesNothing) {
    SetGems(100);
    Open();
    popup->Continue();
    Frames(10);
    EXPECT_EQ(Gems(), 60);
    EXPECT_EQ(Current(), "KitchenScreen");
    popup->Continue();
    popup->RewardedVideoCompleted();
    popup->Close();
    popup->Close();
    Frames(10);
    EXPECT_EQ(Gems(), 60);
    EXPECT_EQ(Current(), "KitchenScreen");
    EXPECT_FALSE(popup->warningPopup->object().ActiveSelf());
}

TEST_F(GoalNotMetPopupTest, WithoutEnoughGemsNothingIsTakenAndThePopupStays) {
    // One gem short of the price of 40. The refusal must not use up the showing's single accepted
    // continue, or the second tap below would fail too.
    SetGems(39);
    Open();
    popup->Continue();
    Frames(5);
    EXPECT_EQ(Gems(), 39);
    EXPECT_NE(Current(), "KitchenScreen");
    SetGems(40);
    popup->Continue(); // the same showing can still be bought once the gems are there
    Frames(10);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Current(), "KitchenScreen");
}

TEST_F(GoalNotMetPopupTest, GivingUpWarnsFirstThenLeadsToTheFailScreen) {
    Open();
    popup->Close();
    EXPECT_TRUE(popup->warningPopup->object().ActiveSelf());
    EXPECT_TRUE(popup->CloseButton->interactable);
    // The second press accepts the giving up and locks the button. The fail screen is checked only
    // after the hide callback, which the test calls itself.
    popup->Close();
    EXPECT_FALSE(popup->CloseButton->interactable);
    popup->GoalNotMetHidePopupCallback();
    Frames(10);
    EXPECT_EQ(Current(), "LevelFailedScreen");
}

TEST_F(GoalNotMetPopupTest, TheBackKeyFlagIsItsOwnPopupsWhateverThePopupHandlerDescribes) {
    Open();
    EXPECT_FALSE(popupUI->isDeviceBackButtonCancel());
    popupObject->SetActive(false);
    EXPECT_TRUE(popupUI->isDeviceBackButtonCancel());
}

TEST_F(GoalNotMetPopupTest, AWatchedVideoResumesOnceWithoutGems) {
    GameRemoteData::videoAdProperty video;
    video.adID = "LevelSecondaryGoalFail";
    video.visibility = true;
    video.UnlockAt = "W01_C01_L001";
    // The video entry and the internet flag have to be in place before Open, which chooses between
    // the layouts with and without a video.
    remote->videoAdVisibility->videoAdProperty.Add(video);
    com::tarvo::qel::server::core::InternetChecker::isInternetAvailable = true;
    popup->withAdGO = Object::Create("WithAd", popupObject);
    popup->withoutAdGO = Object::Create("WithoutAd", popupObject);
    SetGems(100);
    Open();
    EXPECT_TRUE(popup->withAdGO->ActiveSelf());
    EXPECT_FALSE(popup->withoutAdGO->ActiveSelf());
    // The first completion resumes the level. The second one and the paid continue are refused, so
    // all 100 gems remain.
    popup->RewardedVideoCompleted();
    popup->RewardedVideoCompleted();
    popup->Continue();
    Frames(10);
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(Current(), "KitchenScreen");
    // The flag is static and would otherwise stay on for later tests. A failed EXPECT does not
    // leave the test, so this line is still reached.
    com::tarvo::qel::server::core::InternetChecker::isInternetAvailable = false;
}
