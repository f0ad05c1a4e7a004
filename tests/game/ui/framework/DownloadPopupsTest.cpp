/*
 * Checks the cuisine info, progress, success and failed download popups against the popup link
 * they share. Texts and switches are set on the link, or the next scene on the transition handler,
 * before a popup is activated, because activation is when the popup reads them and makes itself
 * known to the link. From then on updates travel from the link to the popup, and clicks travel
 * from the popup to callbacks registered on the link. Each popup is therefore built inactive,
 * given its labels and buttons, and shown last.
 */
#include "game/ui/framework/popups/DownloadPopups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/framework/loading/TransitionHandler.h"
#include "game/ui/framework/popups/PopupLink.h"

#include <cmath>

using namespace framework_testing;

namespace {

// Gives the label an object of its own, so a popup can hide one text without touching the others.
Ref<Label> LabelOn(const Ref<Object>& parent, const char* name) {
    return Object::Create(name, parent)->AddComponent<Label>();
}

/// The download popups on objects of their own, inactive until a test shows one; the popup link beside them.
class DownloadPopupsTest : public FrameworkTest {
protected:
    DownloadPopupsTest() { link = Object::Create("PopupLink")->AddComponent<PopupLink>(); }
    // The link hangs under no parent, so nothing else would take it down between tests.
    ~DownloadPopupsTest() override { DestroyImmediate(link->ObjectRef()); }

    // The object is switched off before the component is added, so nothing that runs on activation
    // sees the fields still unset.
    Ref<AssetBundleCuisineInfoPopup> CuisineInfo() {
        auto object = Object::Create("CuisineInfo");
        object->SetActive(false);
        auto popup = object->AddComponent<AssetBundleCuisineInfoPopup>();
        popup->_cuisineInfoPopupText = LabelOn(object, "Text");
        popup->_cuisineInfoPopupTitleText = LabelOn(object, "Title");
        popup->_cuisineInfoPopupSizeText = LabelOn(object, "Size");
        popup->_downloadButton = Object::Create("Download", object);
        popup->_consentButtonsRoot = Object::Create("Consent", object);
        return popup;
    }

    Ref<PopupLink> link;
};

TEST_F(DownloadPopupsTest, TheCuisineInfoShowsTheDownloadOrTheConsentPairAndEveryHideCountsAsAClose) {
    struct Case {
        bool download, consent;
        bool downloadShown, consentShown;
    };
    // The download flag decides whether there is anything to show, and the consent flag which form
    // it takes. Download alone gives the button, both give the consent pair in its place, and
    // consent without download gives neither.
    for (auto c : {Case{true, false, true, false}, Case{false, true, false, false}, Case{true, true, false, true},
                   Case{false, false, false, false}}) {
        link->_showDownloadButton = c.download;
        link->_showConsentButton = c.consent;
        link->_cuisineInfoSizeText = "Download size: 3 MB";
        auto popup = CuisineInfo();
        popup->ObjectRef()->SetActive(true);
        SCOPED_TRACE(std::to_string(c.download) + std::to_string(c.consent));
        EXPECT_EQ(link->assetBundleCuisineInfoPopup, popup);
        EXPECT_EQ(popup->_downloadButton->ActiveSelf(), c.downloadShown);
        EXPECT_EQ(popup->_consentButtonsRoot->ActiveSelf(), c.consentShown);
        EXPECT_EQ(popup->_cuisineInfoPopupSizeText->ObjectRef()->ActiveSelf(), c.consentShown)
            << "the size shows only with the consent pair";
        // The size text is filled in even in the cases where its label is hidden.
        EXPECT_EQ(popup->_cuisineInfoPopupSizeText->GetText(), "Download size: 3 MB");
        DestroyImmediate(popup->ObjectRef());
    }

    auto popup = CuisineInfo();
    popup->ObjectRef()->SetActive(true);
    int closes = 0, downloads = 0;
    link->RegisterCuisineInfoPopupCloseClickCallback([&] { ++closes; });
    link->RegisterCuisineInfoPopupDownloadClickCallback([&] { ++downloads; });
    link->UpdateCuisineInfoPopup("Noodle bar", "Download to enter Noodle bar", "W01_C03");
    EXPECT_EQ(popup->_cuisineInfoPopupTitleText->GetText(), "Noodle bar");
    EXPECT_EQ(popup->_cuisineInfoPopupText->GetText(), "Download to enter Noodle bar");
    popup->OnDownloadClicked();
    // No close button is pressed here; hiding the object is enough to count. The callback also
    // survives being hidden and shown again, so two hidings give two closes, while the download
    // click adds none.
    popup->ObjectRef()->SetActive(false);
    popup->ObjectRef()->SetActive(true);
    popup->ObjectRef()->SetActive(false);
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(closes, 2) << "once per hiding";

    // The empty function passed here is not the one registered above, and the registered one is
    // removed all the same.
    link->UnRegisterCuisineInfoPopupCloseClickCallback([] {});
    popup->ObjectRef()->SetActive(true);
    popup->ObjectRef()->SetActive(false);
    EXPECT_EQ(closes, 2) << "an unregister clears the slot whatever it is given";
}

TEST_F(DownloadPopupsTest, TheProgressFollowsTheLinkAndANonNumberMovesOnlyTheText) {
    auto object = Object::Create("Progress");
    object->SetActive(false);
    auto popup = object->AddComponent<AssetDownloadProgressionPopupController>();
    popup->_downloadProgressText = LabelOn(object, "Text");
    popup->_progressBar = Object::Create("Bar", object);
    link->assetDownloadProgressText = "0 %";
    object->SetActive(true);
    // The bar is drawn by scaling its object in x, and showing the popup starts it at 0 whatever
    // scale the object had.
    EXPECT_EQ(popup->_progressBar->transform().localScale.x, 0);

    link->UpdateDownloadProgress("40 %", 0.4f, 0);
    EXPECT_EQ(popup->_downloadProgressText->GetText(), "40 %");
    EXPECT_FLOAT_EQ(popup->_progressBar->transform().localScale.x, 0.4f);
    // With no usable fraction the text still changes to the dots while the bar keeps its last
    // width of 0.4. A NaN written into the scale would spoil the transform.
    link->UpdateDownloadProgress("...", std::nanf(""), 0);
    EXPECT_EQ(popup->_downloadProgressText->GetText(), "...");
    EXPECT_FLOAT_EQ(popup->_progressBar->transform().localScale.x, 0.4f);

    object->SetActive(false);
    link->UpdateDownloadProgress("90 %", 0.9f, 0);
    // The text stays at the dots from the previous update, which shows that the popup listens only
    // while it is active.
    EXPECT_EQ(popup->_downloadProgressText->GetText(), "...") << "a hidden popup hears no more progress";
}

TEST_F(DownloadPopupsTest, TheSuccessPopupNamesTheRestaurantOrTheWorldItLeadsTo) {
    auto& transitions = *DataProvider::instance->transitionHandler;
    for (auto [type, button, text] :
         {std::tuple{SCENETYPE::GAME, "AssetBundle_EnterRestaurant", "AssetBundleCuisineInfo_done"},
          std::tuple{SCENETYPE::WORLD, "AssetBundle_EnterWorld", "AssetBundle_EnterWorldDesc"}}) {
        // The next scene is chosen before the popup is shown, since its type decides which pair of
        // texts activation looks up.
        transitions.SetNextScene(type, 0, 1);
        auto object = Object::Create("Success");
        object->SetActive(false);
        auto popup = object->AddComponent<AssetDownloadSuccessPopupController>();
        popup->descText = LabelOn(object, "Desc");
        popup->enterButtonText = LabelOn(object, "Enter");
        object->SetActive(true);
        EXPECT_EQ(link->assetDownloadSuccess, popup);
        EXPECT_EQ(popup->enterButtonText->GetText(), button) << "the key stands in for a missing text";
        EXPECT_EQ(popup->descText->GetText(), text);

        int entered = 0;
        link->RegisterAssetBundleDownloadSuccessEnterRestaurantClickedCallback([&] { ++entered; });
        popup->OnEnterRestaurantClicked();
        link->UnRegisterAssetBundleDownloadSuccessEnterRestaurantClickedCallback();
        // This second click comes after the unregister, so the count stays at 1.
        popup->OnEnterRestaurantClicked();
        EXPECT_EQ(entered, 1);
        // Removes this round's popup before the next one registers itself with the same link.
        DestroyImmediate(object);
    }
}

TEST_F(DownloadPopupsTest, TheFailedPopupNamesTheCuisineAndHandsItsButtonsToTheRegisteredCallbacks) {
    DataProvider::instance->transitionHandler->SetNextScene(SCENETYPE::GAME, 0, 1);
    link->assetDownloadFailedRemainingString = "";
    int closed = 0, retried = 0;
    link->RegisterAssetBundleDownloadFailedPopupClosedCallback([&] { ++closed; });
    auto object = Object::Create("Failed");
    object->SetActive(false);
    auto popup = object->AddComponent<AssetDownloadFailedPopupController>();
    popup->remainingSizeText = LabelOn(object, "Remaining");
    // The frame sits on the same object as the popup, which is how DisableBgTapCancel reaches its
    // flag without being handed a reference.
    auto frame = object->AddComponent<Popup2Btn>();
    frame->_isBackgroundTapCancel = true;
    object->SetActive(true);
    // Showing the popup records on the link which cuisine failed, taken from the pending scene set
    // at the top of the test.
    EXPECT_EQ(link->_currentPopupCuisineID, DataProvider::instance->ConvertCuisineNumberToCuisineID(0, 1));
    popup->OnClosedClicked();
    EXPECT_EQ(closed, 0) << "a register before the popup was shown had nothing to go to";

    // The callback has to be registered again now that the popup is there to take it. The early
    // one was dropped and not kept for later, so the next close click counts 1 and not 2.
    link->RegisterAssetBundleDownloadFailedPopupClosedCallback([&] { ++closed; });
    link->RegisterAssetBundleDownloadFailedTryAgainClickedCallback([&] { ++retried; });
    popup->DisableBgTapCancel();
    popup->OnClosedClicked();
    popup->OnTryAgainClicked();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(retried, 1);
    EXPECT_FALSE(frame->_isBackgroundTapCancel);
}

} // namespace
