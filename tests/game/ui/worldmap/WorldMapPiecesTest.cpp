/*
 * Tests the parts of the world map one at a time: the download popups, the picture lookup, the
 * feature teaser and the cuisine button. Each test builds a small object tree, assigns just the
 * fields it needs and calls the component directly, mostly without running frames. The popups take
 * their flags, texts and callbacks from one PopupLink made by the fixture, so a test usually
 * changes the link and then looks at the popup.
 */
#include "base/Text.h"
#include "engine/ui/Label.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/worldmap/AnticipationPopupController.h"
#include "game/ui/worldmap/CuisineSpriteData.h"
#include "game/ui/worldmap/WorldCuisineUIController.h"
#include "game/ui/worldmap/downloads/AssetDownloadPopups.h"

#include <cmath>

using player_state_testing::PlayerStateTest;

namespace {

class WorldMapPiecesTest : public PlayerStateTest {
protected:
    WorldMapPiecesTest() {
        Launch();
        // Created before any popup, because a popup registers itself with the link when it is
        // shown.
        link = Object::Create("Link")->AddComponent<PopupLink>();
    }

    Ref<Object> Child(const Ref<Object>& parent, const std::string& name) { return Object::Create(name, parent); }

    Ref<PopupLink> link;
};

} // namespace

TEST_F(WorldMapPiecesTest, TheCuisineInfoPopupShowsADownloadButtonOrConsentButtonsWithTheSize) {
    auto root = Object::Create("Info");
    // Inactive while the fields are assigned, so the component is not shown half wired.
    root->SetActive(false);
    auto popup = root->AddComponent<AssetBundleCuisineInfoPopup>();
    popup->_downloadButton = Child(root, "Download");
    popup->_consentButtonsRoot = Child(root, "Consent");
    popup->_cuisineInfoPopupSizeText = Child(root, "Size")->AddComponent<Label>();
    // The consent buttons need both flags, and then replace the download button. Consent without a
    // download to consent to shows neither.
    struct Case {
        bool download, consent;
        bool downloadShown, consentShown;
    };
    for (auto c : {Case{true, false, true, false}, Case{false, true, false, false}, Case{true, true, false, true},
                   Case{false, false, false, false}}) {
        // The flags belong to the link, and the popup changes only once UpdatePopup reads them.
        link->_showDownloadButton = c.download;
        link->_showConsentButton = c.consent;
        popup->UpdatePopup();
        EXPECT_EQ(popup->_downloadButton->ActiveSelf(), c.downloadShown) << c.download << c.consent;
        EXPECT_EQ(popup->_consentButtonsRoot->ActiveSelf(), c.consentShown) << c.download << c.consent;
        EXPECT_EQ(popup->_cuisineInfoPopupSizeText->object().ActiveSelf(), c.consentShown)
            << "the size goes with consent";
    }
}

TEST_F(WorldMapPiecesTest, EveryHidingOfTheCuisineInfoPopupIsOneClose) {
    int closes = 0;
    link->RegisterCuisineInfoPopupCloseClickCallback([&] { ++closes; });
    auto root = Object::Create("Info");
    // The root is active, so the popup counts as shown from here on. Of the three switches that
    // follow, the two to inactive are closes and the one to active is not.
    root->AddComponent<AssetBundleCuisineInfoPopup>();
    root->SetActive(false);
    root->SetActive(true);
    root->SetActive(false);
    EXPECT_EQ(closes, 2);
    // Cleared whatever callback the unregistering gives.
    link->UnRegisterCuisineInfoPopupCloseClickCallback([] {});
    root->SetActive(true);
    root->SetActive(false);
    EXPECT_EQ(closes, 2) << "an unregistered close is skipped";
}

// Each popup registers itself with the link when shown; a callback registered before the popup opened, or at an
// earlier showing, reaches the instance shown now, and an unregistering reaches the open one.
TEST_F(WorldMapPiecesTest, TheLinkHandsTheDownloadPopupsTheirCallbacks) {
    int tries = 0, closes = 0, enters = 0;
    // Registered while no failed popup exists, so the link has to keep the callbacks and pass them
    // on when one appears.
    link->RegisterAssetBundleDownloadFailedTryAgainClickedCallback([&] { ++tries; });
    link->RegisterAssetBundleDownloadFailedPopupClosedCallback([&] { ++closes; });
    auto first = Object::Create("Failed")->AddComponent<AssetDownloadFailedPopupController>();
    EXPECT_EQ(link->assetDownloadFailed, first);
    first->OnTryAgainClicked();
    first->OnClosedClicked();
    // No frame runs before the next popup is created, so the second has to take the first one's
    // place in the link at once.
    Destroy(first->ObjectRef());
    auto second = Object::Create("Failed")->AddComponent<AssetDownloadFailedPopupController>();
    EXPECT_EQ(link->assetDownloadFailed, second);
    second->OnTryAgainClicked();
    // Takes away the try-again callback only, so the close click two lines on is still counted.
    link->UnRegisterAssetBundleDownloadFailedTryAgainClickedCallback();
    second->OnTryAgainClicked();
    second->OnClosedClicked();
    // One try from each popup; the click after the unregistering adds nothing.
    EXPECT_EQ(tries, 2);
    // One close from each popup, as that callback stayed registered throughout.
    EXPECT_EQ(closes, 2);

    auto success = Object::Create("Success")->AddComponent<AssetDownloadSuccessPopupController>();
    // The opposite order to the failed popup: this one is already open, so registering has to
    // reach it directly.
    link->RegisterAssetBundleDownloadSuccessEnterRestaurantClickedCallback([&] { ++enters; });
    link->RegisterAssetBundleDownloadSuccessPopupClosedCallback([&] { ++closes; });
    success->OnEnterRestaurantClicked();
    link->UnRegisterAssetBundleDownloadSuccessEnterRestaurantClickedCallback();
    success->OnEnterRestaurantClicked();
    success->OnClosedClicked();
    link->UnRegisterAssetBundleDownloadSuccessPopupClosedCallback();
    success->OnClosedClicked();
    EXPECT_EQ(enters, 1);
    // Continues from the 2 closes above. The success popup adds one, and its second click comes
    // after the unregistering.
    EXPECT_EQ(closes, 3);

    auto info = Object::Create("Info")->AddComponent<AssetBundleCuisineInfoPopup>();
    int downloads = 0;
    link->RegisterCuisineInfoPopupDownloadClickCallback([&] { ++downloads; });
    info->OnDownloadClicked();
    link->UnRegisterCuisineInfoPopupDownloadClickCallback();
    info->OnDownloadClicked();
    EXPECT_EQ(downloads, 1);
}

// The cuisine-download popup's texts and cuisine change while it is open.
TEST_F(WorldMapPiecesTest, UpdatingTheCuisineInfoRefreshesTheOpenPopup) {
    auto root = Object::Create("Info");
    auto popup = root->AddComponent<AssetBundleCuisineInfoPopup>();
    popup->_cuisineInfoPopupTitleText = Child(root, "Title")->AddComponent<Label>();
    popup->_cuisineInfoPopupText = Child(root, "Text")->AddComponent<Label>();
    // The test makes no refresh call of its own, so the link has to push the new texts to the
    // popup that registered with it.
    link->UpdateCuisineInfoPopup("Bakery", "Download to enter", "W01_C02");
    EXPECT_EQ(link->_currentPopupCuisineID, "W01_C02");
    EXPECT_EQ(popup->_cuisineInfoPopupTitleText->text, "Bakery");
    EXPECT_EQ(popup->_cuisineInfoPopupText->text, "Download to enter");
}

TEST_F(WorldMapPiecesTest, AProgressThatIsNoNumberChangesTheTextButNotTheBar) {
    auto root = Object::Create("Progress");
    auto popup = root->AddComponent<AssetDownloadProgressionPopupController>();
    popup->_downloadProgressText = Child(root, "Text")->AddComponent<Label>();
    popup->_progressBar = Child(root, "Bar");
    link->UpdateDownloadProgress("40%", 0.4f, 0);
    popup->UpdateProgress();
    // The bar is filled by its horizontal scale, so 0.4 is 40 percent of its full width.
    EXPECT_FLOAT_EQ(popup->_progressBar->transform().localScale.x, 0.4f);
    // NaN must not reach the scale, where it would spoil the bar's size. The text is taken over
    // all the same, so the label moves on to 45% while the bar keeps 0.4.
    link->UpdateDownloadProgress("45%", std::nanf(""), 0);
    popup->UpdateProgress();
    EXPECT_EQ(popup->_downloadProgressText->text, "45%");
    EXPECT_FLOAT_EQ(popup->_progressBar->transform().localScale.x, 0.4f);
}

TEST_F(WorldMapPiecesTest, AnUnknownCuisineIdFallsBackToTheFirstEntryWithAPicture) {
    auto data = Object::Create("Images")->AddComponent<CuisineSpriteData>();
    // The first entry has no picture, which lets the test tell the first entry from the first
    // usable one.
    data->cuisineInfoData = {{"W01_C01", ""}, {"W01_C02", "bakery"}, {"W01_C03", "noodles"}};
    auto exact = data->GetInfoImages("W01_C03");
    // Differs from a listed id by case alone. It finds no match and falls back past W01_C01 to
    // "bakery".
    auto fallback = data->GetInfoImages("w01_c03");
    ASSERT_TRUE(exact && fallback);
    // NOLINTBEGIN(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(exact->popUpMainImage, "noodles");
    EXPECT_EQ(fallback->popUpMainImage, "bakery") << "the match is exact";
    // NOLINTEND(bugprone-unchecked-optional-access)
    data->cuisineInfoData = {{"W01_C01", ""}};
    // With no picture in the list there is nothing to fall back to, so the result is empty and
    // callers have to check it.
    EXPECT_FALSE(data->GetInfoImages("W09_C09"));
}

TEST_F(WorldMapPiecesTest, TheTeaserCountsTheLevelsLeftAndClosesForAnUntaughtFeature) {
    auto root = Object::Create("Teaser");
    root->SetActive(false);
    auto teaser = root->AddComponent<AnticipationPopupController>();
    teaser->targetGoalText = Child(root, "Goal")->AddComponent<Label>();
    teaser->timerBar = Child(root, "Timer");
    struct Case {
        int left;
        const char* key;
    };
    // Without a loaded set a translation is its key, so the template's key shows which one was chosen.
    for (auto c : {Case{1, "Anticipation_unlock_level_singular"}, Case{-1, "Anticipation_unlock_level_singular"},
                   Case{0, "Anticipation_unlock_level"}, Case{2, "Anticipation_unlock_level"}}) {
        FeatureAnticipationProgress progress;
        // The sign does not count: 1 and -1 choose the singular template, while 0 and 2 choose the
        // plural.
        progress.levelsLeft = c.left;
        ASSERT_TRUE(teaser->SetUpFeature(GameRemoteData::FeatureName::Achievement, progress));
        EXPECT_EQ(teaser->targetGoalText->text, c.key) << c.left;
    }
    // The same teaser serves several features in turn, so each set-up has to put the timer bar
    // into the state its own feature needs.
    EXPECT_FALSE(teaser->timerBar->ActiveSelf());
    EXPECT_TRUE(teaser->SetUpFeature(GameRemoteData::FeatureName::DideziviEvent, {}));
    EXPECT_TRUE(teaser->timerBar->ActiveSelf()) << "the carnival teaser shows its timer";
    // A false return means there is no teaser to show for the feature, and the caller has to act
    // on it.
    EXPECT_FALSE(teaser->SetUpFeature(GameRemoteData::FeatureName::None, {}));
}

TEST_F(WorldMapPiecesTest, AButtonShowsItsCuisineComingSoonLockedOpenOrCompleted) {
    // Only indexes 0 and 1 have a level count. Index 2 in the table below has none, so it is
    // coming soon even though the cuisine before it is complete.
    UseLevelCounts({{"W01_C01", 10}, {"W01_C02", 10}});
    facade->RemoteConfigDataFetched(true);
    struct Case {
        int index;
        // Holds the whole save for the case. Index 1 is locked while index 0 has 9 of 10 levels
        // and opens at 10, where its own missing entry reads as 0/10.
        List<CompletionData> progress;
        std::string text;
        bool rootShown, completedShown;
    };
    for (const auto& c :
         {Case{0, {{0, 0, 3}}, "3/10", true, false}, Case{1, {{0, 0, 9}}, "CuisineCanvas_Locked", false, false},
          Case{1, {{0, 0, 10}}, "0/10", true, false}, Case{0, {{0, 0, 10}}, "10/10", true, true},
          Case{2, {{0, 0, 10}, {0, 1, 10}}, "CuisineCanvas_ComingSoon", true, false}}) {
        // Has to be in place before Init, which works out the display from it.
        facade->progressionHandler->GetProgressionData()->completionData = c.progress;
        auto root = Object::Create("Button");
        auto button = root->AddComponent<WorldCuisineUIController>();
        button->completionLevelText = Child(root, "Count")->AddComponent<Label>();
        button->rootUI = Child(root, "Root");
        button->completedObj = Child(root, "Done");
        button->Init(c.index, nullptr, false);
        // A completed cuisine hides its count, so the text is not compared in that case.
        if (!c.completedShown) EXPECT_EQ(button->completionLevelText->text, c.text) << c.index << " " << c.text;
        // Only the locked state hides the root; a cuisine that is coming soon keeps it.
        EXPECT_EQ(button->rootUI->ActiveSelf(), c.rootShown) << c.text;
        EXPECT_EQ(button->completedObj->ActiveSelf(), c.completedShown) << c.text;
        EXPECT_EQ(button->commingSoonCuisine, c.index == 2);
        // Removed at once so that no button from one case is left over in the next.
        DestroyImmediate(root);
    }
}

TEST_F(WorldMapPiecesTest, ACountHiddenForACompletedCuisineShowsAgainForAnotherState) {
    UseLevelCounts({{"W01_C01", 10}, {"W01_C02", 10}});
    facade->RemoteConfigDataFetched(true);
    // Index 0 is complete at 10 of 10, which also opens index 1, whose progress is still empty.
    facade->progressionHandler->GetProgressionData()->completionData = List<CompletionData>{{0, 0, 10}};
    auto root = Object::Create("Button");
    auto button = root->AddComponent<WorldCuisineUIController>();
    button->completionLevelText = Child(root, "Count")->AddComponent<Label>();
    button->completedObj = Child(root, "Done");
    // A button's own enable shows the state of index 0, the completed first cuisine, before the map's Init.
    button->Init(0, nullptr, true);
    EXPECT_FALSE(button->completionLevelText->object().ActiveSelf());
    // The same button is set up again, so Init has to show the count explicitly. If it only ever
    // hid it, the open cuisine would be left without its 0/10.
    button->Init(1, nullptr, false);
    EXPECT_TRUE(button->completionLevelText->object().ActiveSelf());
    EXPECT_EQ(button->completionLevelText->text, "0/10");
    DestroyImmediate(root);
}
