/*
 * Checks the loading overlay from its making to its fade, along with the progress bar and the tips
 * shown on it. The fixture builds a template, the manager makes its overlay from that on the first
 * ShowLoading, and the tests look at the copy. The bar's mode is static and is set before the
 * overlay is shown. HideLoading is a routine, so its fade moves on only as the services run
 * frames.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/foundation/FoundationFixture.h"
#include "game/ui/framework/loading/DisplayLoadingTask.h"
#include "game/ui/framework/loading/LoadingManager.h"
#include "game/ui/framework/loading/LoadingTips.h"
#include "game/ui/framework/screenflow/ScreenSwitcher.h"

#include <gtest/gtest.h>

namespace {

struct LoadingFixture : testing::Test {
    foundation_test::Services services;
    Ref<Object> overlayTemplate = Object::CreateTemplate("Overlay");
    Ref<LoadingManager> manager;

    LoadingFixture() {
        overlayTemplate->AddComponent<CanvasGroup>();
        auto display = Object::Create("Display", overlayTemplate);
        auto task = display->AddComponent<DisplayLoadingTask>();
        task->loadingTaskText = display->AddComponent<Label>();
        auto bar = Object::Create("Bar", display);
        // Off in the template, so a bar found active was switched on by the loading task.
        bar->SetActive(false);
        task->progressSliderBar = bar->AddComponent<Slider>();
        // The place in this list gives the progress: c is third of five, so it stands for 3 / 5,
        // or 60 %.
        for (const char* name : {"a", "b", "c", "d", "e"})
            task->eventNameList.Add({name, ""});
        auto tips = Object::Create("Tips", overlayTemplate);
        auto tip = tips->AddComponent<LoadingTips>();
        tip->locAsset = tips->AddComponent<Label>();
        tip->loadingTipsKeys = {"Tip_One", "Tip_Two", "Tip_Three"};

        auto object = Object::Create("Loading");
        manager = object->AddComponent<LoadingManager>();
        manager->LoadingCanvasRef = overlayTemplate;
    }
    // Valid only after ShowLoading, when there is an overlay to refer to.
    DisplayLoadingTask& Task() { return *manager->LoadingTaskRef; }
    // Passing true includes inactive objects, which is needed because the overlay is off again
    // after ShowAndHide.
    Ref<LoadingTips> Tips() { return manager->LoadingCanvasObj->GetComponentInChildren<LoadingTips>(true); }
    void ShowAndHide() {
        manager->ShowLoading();
        manager->StartRoutine(manager->HideLoading());
        services.RunFrames(40);
    }
};

TEST_F(LoadingFixture, TheOverlayIsMadeOnceAndFadesOutInHalfASecond) {
    // Raised through the switcher's event instead of a direct call, which shows that the manager
    // listens to it.
    Kelvane::ScreenFlow::ScreenSwitcher::PreLoading()();
    auto first = manager->LoadingCanvasObj;
    ASSERT_TRUE(first);
    manager->ShowLoading();
    EXPECT_EQ(manager->LoadingCanvasObj.TryGet(), first.TryGet());
    EXPECT_TRUE(first->ActiveSelf());

    manager->StartRoutine(manager->HideLoading());
    // 12 frames of 0.02 s are 0.24 s, about half of the fade, so the overlay must still be there.
    services.RunFrames(12, 0.02f);
    EXPECT_TRUE(first->ActiveSelf());
    // It goes in the frame that fades it out: no frame is drawn with a transparent overlay left over the screen.
    auto group = first->GetComponent<CanvasGroup>();
    // Stops at the first frame with no opacity left. The bound of 20 frames brings the total to
    // 0.64 s, past the half second, and keeps a stuck fade from looping for ever.
    for (int frame = 0; frame < 20 && group->alpha > 0; ++frame)
        services.RunFrames(1, 0.02f);
    EXPECT_LE(group->alpha, 0.0f);
    EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(LoadingFixture, TheCopyFadesWhenTheTemplateSitsUnderTheManager) {
    // As the game's data has it: the template is an inactive child of the manager, ahead of the copy.
    auto kept = Object::Create("Template", manager->ObjectRef());
    kept->SetActive(false);
    auto keptGroup = kept->AddComponent<CanvasGroup>();
    manager->LoadingCanvasRef = kept;

    manager->ShowLoading();
    auto copy = manager->LoadingCanvasObj;
    ASSERT_TRUE(copy);
    auto group = copy->GetComponent<CanvasGroup>();
    manager->StartRoutine(manager->HideLoading());
    services.RunFrames(12, 0.02f);
    // After 0.24 of 0.5 s an even fade stands near 0.52. The template's group must stay at 1,
    // which it would not if the fade took the first group found under the manager.
    EXPECT_LT(group->alpha, 0.6f);
    EXPECT_FLOAT_EQ(keptGroup->alpha, 1.0f);
    services.RunFrames(16, 0.02f);
    EXPECT_FALSE(copy->ActiveSelf());

    // Shown again, the copy is opaque again.
    manager->ShowLoading();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(copy->ActiveSelf());

    // A load that begins while the overlay fades keeps it: the fade ends, and the overlay stays opaque.
    manager->StartRoutine(manager->HideLoading());
    services.RunFrames(6, 0.02f);
    manager->ShowLoading();
    // The overlay is shown again 0.12 s into the fade. These 0.6 s run past the point where the
    // fade would have ended, so a late switch-off would be noticed.
    services.RunFrames(30, 0.02f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(copy->ActiveSelf());
}

TEST_F(LoadingFixture, TheProgressBarAdvancesOnListedAnalyticsEventsOnly) {
    DisplayLoadingTask::SetProgressBarLoading();
    manager->ShowLoading();
    EXPECT_EQ(Task().loadingTaskText->GetText(), "LoadingBarEvent_Default");
    EXPECT_TRUE(Task().progressSliderBar->object().ActiveSelf());
    AnalyticsManager::OnLogEvent()("c", "");
    services.RunFrames(2);
    EXPECT_EQ(Task().loadingTaskText->GetText(), "60 %");
    EXPECT_FLOAT_EQ(Task().progressSliderBar->value, 0.6f);
    AnalyticsManager::OnLogEvent()("unlisted", "");
    services.RunFrames(2);
    EXPECT_EQ(Task().loadingTaskText->GetText(), "60 %");

    manager->LoadingCanvasObj->SetActive(false);
    // As the fifth of five, e would mean 100 %, but a hidden overlay does not take it in.
    AnalyticsManager::OnLogEvent()("e", "");
    EXPECT_EQ(Task().loadingTaskText->GetText(), "60 %");
}

TEST_F(LoadingFixture, StaticLoadingShowsAFullBarAFrameLater) {
    DisplayLoadingTask::SetStaticLoading();
    manager->ShowLoading();
    // The full bar is not there yet when ShowLoading returns; it takes a frame.
    EXPECT_NE(Task().loadingTaskText->GetText(), "100 %");
    services.RunFrames(2);
    EXPECT_EQ(Task().loadingTaskText->GetText(), "100 %");
    EXPECT_FLOAT_EQ(Task().progressSliderBar->value, 1.0f);
}

TEST_F(LoadingFixture, TipsGoRoundAndTheNextIndexIsKept) {
    std::vector<std::string> shown;
    std::vector<int> stored;
    for (int i = 0; i < 4; ++i) {
        ShowAndHide();
        shown.push_back(Tips()->locAsset->GetText());
        // The stored number is the index of the next tip, not of the one shown: tip 0 stores 1,
        // tip 1 stores 2, and tip 2 wraps to 0. The default of -1 would give away a missing entry.
        stored.push_back(services.preferences.GetInt("cachedList", -1));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Tip_One", "Tip_Two", "Tip_Three", "Tip_One"}));
    EXPECT_EQ(stored, (std::vector<int>{1, 2, 0, 1}));

    // An index from a longer list is wrapped into this one: 7 of three tips is the second.
    services.preferences.SetInt("cachedList", 7);
    // Emptied so that the text read below must come from this showing.
    Tips()->locAsset->SetText("");
    ShowAndHide();
    EXPECT_EQ(Tips()->locAsset->GetText(), "Tip_Two");
    // 7 wraps to index 1, so the index kept for the next time is 2, not 8.
    EXPECT_EQ(services.preferences.GetInt("cachedList", -1), 2);
}

} // namespace
