/*
 * Drives the popup controller through showing, queuing, hiding and closing, and checks which
 * popups are open and which actions their callers were told. A showing opens at once, waits in
 * popupQueue, or waits for another popup's entry to end; a close lets the queue serve its next
 * one. Entries and exits take frames, so the tests step frames by hand and often act in the middle
 * of one. A popup has to be registered with AddPopup before Show can look up its record.
 */
#include "base/Errors.h"
#include "engine/ui/Canvas.h"
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/framework/popups/GlobalPopupController.h"

using namespace framework_testing;

namespace {
class PopupHandlerTest : public FrameworkTest {
protected:
    // Each close is noted as the name and the action number, for example "A -1". The callback
    // keeps the raw pointer, so the vector has to outlive the popup's closing; with null nothing
    // is noted.
    void Show(const std::string& name, std::vector<std::string>* closes = nullptr) {
        popups->ShowPopup(records.at(name), [closes, name](int action) {
            if (closes) closes->push_back(name + " " + std::to_string(action));
        });
    }
    // Runs enough frames for the exit to finish and for the next queued popup to open, so callers
    // can check OpenNames right away.
    void Close() {
        popups->CancelTopmostPopUp();
        Frames(8);
    }
    /// Whole while idle, as templates are authored; the entry grows it from nothing, the exit shrinks it away.
    static void PutGrowController() {
        // The controller is stored under the path that the tests pass to AddPopup. Because the
        // idle clip holds the scale at 1 and the entry starts at 0, a popup drawn before its entry
        // has begun gives itself away by a scale of 1.
        AnimationAssets::Put("anim/grow.controller",
                             MakeShared<const AnimatorController>(AnimatorController::FromJson(ParseYaml(R"(
defaultState: Idle
parameters: [{ name: OnEnter, type: Trigger }, { name: OnExit, type: Trigger }]
states: [{ name: Idle, clip: idle }, { name: Enter, clip: grow }, { name: Exit, clip: shrink }]
transitions:
  - { from: Any, to: Enter, conditions: [{ parameter: OnEnter }] }
  - { from: Any, to: Exit, conditions: [{ parameter: OnExit }] }
clips:
  idle: { curves: [{ property: localScale.x, keys: [[0, 1]] }] }
  grow: { curves: [{ property: localScale.x, keys: [[0, 0], [0.2, 1]] }] }
  shrink: { curves: [{ property: localScale.x, keys: [[0, 1], [0.2, 0]] }] }
)"),
                                                                                               "grow")));
    }
};
} // namespace

TEST_F(PopupHandlerTest, EqualPriorityWaitsAndHigherOpensOver) {
    for (auto [name, priority] : {std::pair{"A", 5}, {"B", 5}, {"C", 6}})
        AddPopup(name, priority);
    Show("A");
    Show("B");
    Show("C");
    // B's 5 does not exceed A's 5, so it waits, while C's 6 opens over A. Closing C does not free
    // B, because A is still open with an equal priority; B opens only once A has gone.
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(popups->popupQueue.size(), 1u);
    Close();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"A"}));
    Close();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"B"}));
}

TEST_F(PopupHandlerTest, TheQueueServesHigherPrioritiesFirstInArrivalOrder) {
    // Top is shown first and with the highest priority, so the other three have to queue behind
    // it. Without it Low would open at once. They arrive as 1, 3, 3 and are served as MidA, MidB,
    // Low.
    for (auto [name, priority] : {std::pair{"Top", 9}, {"Low", 1}, {"MidA", 3}, {"MidB", 3}})
        AddPopup(name, priority);
    for (auto name : {"Top", "Low", "MidA", "MidB"})
        Show(name);
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
        // Stops the test before the index below if nothing is open, and proves that the queue
        // opens one popup per close.
        ASSERT_EQ(OpenNames().size(), 1u);
        order.push_back(OpenNames()[0]);
        Close();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Top", "MidA", "MidB", "Low"}));
    EXPECT_TRUE(popups->IsAllPopupClosed());
}

TEST_F(PopupHandlerTest, AvoidQueueAndADisabledQueueOpenAtOnce) {
    AddPopup("Open", 9);
    AddPopup("Download", 1, false, true);
    AddPopup("Other", 1);
    Show("Open");
    // Priority 1 would normally wait behind the open 9; the last AddPopup argument lets this popup
    // pass the queue.
    Show("Download");
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Open", "Download"}));
    // Without this control the queue is off, so Other opens over both popups in spite of its
    // priority of 1.
    remote->functionalityControl = nullptr;
    Show("Other");
    EXPECT_EQ(OpenNames().size(), 3u);
}

TEST_F(PopupHandlerTest, BackAndBackgroundCloseOnlyTheTopmostWithMinusOne) {
    AddPopup("A", 9, true);
    AddPopup("B", 10, true);
    std::vector<std::string> closes;
    Show("A", &closes);
    Frames(8);
    Show("B", &closes);
    Input::PressKey(Key::Escape); // ignored while B enters
    Frames(2);
    Input::ReleaseKey(Key::Escape);
    Frames(8);
    // The Escape pressed during B's entry is dropped, not kept: B is still open after its entry
    // has had time to end. Only the fresh press below closes it.
    EXPECT_EQ(OpenNames().size(), 2u);
    Input::PressKey(Key::Escape);
    Frames(1);
    Input::ReleaseKey(Key::Escape);
    Frames(8);
    EXPECT_EQ(closes, (std::vector<std::string>{"B -1"}));
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"A"}));
    // A click on the background takes the same way out as back: the topmost popup closes and its
    // action gets -1.
    popups->PopUPbackgroundHandle();
    Frames(8);
    EXPECT_EQ(closes, (std::vector<std::string>{"B -1", "A -1"}));
    popups->PopUPbackgroundHandle(); // with nothing open: nothing happens
}

TEST_F(PopupHandlerTest, TheDimAndTheScreenFollowTheOpenPopups) {
    auto hub = AddScreen("Hub");
    flow->InitScreenFlow("Hub");
    AddPopup("A", 1);
    std::vector<bool> told;
    popups->isAnyPopupOpenCallback.Add([&](bool allClosed) { told.push_back(allClosed); });
    Show("A");
    EXPECT_FALSE(hub->IsEnabled());
    // The two children are the popup and the dim behind it; both have to be gone after the close.
    EXPECT_EQ(linker->_uiPopupParent->ChildCount(), 2);
    Close();
    Frames(1);
    EXPECT_TRUE(hub->IsEnabled());
    EXPECT_EQ(linker->_uiPopupParent->ChildCount(), 0);
    // The callback's argument says whether all popups are closed: false when A opens, true when it
    // has gone.
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST_F(PopupHandlerTest, TheDimCoversTheStoreForPurchasePopups) {
    AddPopup("OfferPackPannelPopup", 1);
    AddPopup("noInternetPopup", 2);
    Show("OfferPackPannelPopup");
    auto top = popups->GetTopMostPopup();
    ASSERT_TRUE(top);
    ASSERT_TRUE(top->Parent());
    dim = top->Parent()->GetComponentInChildren<PopupBackgroundClick>();
    ASSERT_TRUE(dim);
    // The dim's sorting can be read from a canvas on its own object, so one is added before the
    // second popup opens. The override has to last only as long as noInternetPopup lies over the
    // offer.
    auto canvas = dim->ObjectRef()->AddComponent<Canvas>();
    Show("noInternetPopup");
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 22);
    Close();
    EXPECT_FALSE(canvas->overrideSorting);
}

// Faults mended: each was a hang, a double close or a stale popup in the running game.
TEST_F(PopupHandlerTest, PopupsThatClearLeftQueuedHoldNothingBackAndOpenAfterTheNextClose) {
    AddPopup("A", 5);
    AddPopup("B", 5);
    Show("A");
    Show("B");
    EXPECT_TRUE(popups->pHasActiveOrQueuedPopups());
    popups->Clear();
    // B is still in popupQueue, yet it no longer counts as active or queued. That is why A can
    // open below although B has the same priority and came first; B then follows when A closes.
    EXPECT_FALSE(popups->pHasActiveOrQueuedPopups());
    EXPECT_EQ(popups->popupQueue.size(), 1u);
    Show("A");
    Close();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"B"}));
}

TEST_F(PopupHandlerTest, HidingAQueuedPopupWithdrawsItAndRunsItsAction) {
    AddPopup("A", 5, true);
    AddPopup("Processing", 5, true);
    std::vector<std::string> closes;
    Show("A", &closes);
    Show("Processing", &closes);
    popups->HidePopup(records.at("Processing"));
    // Processing never opened, but its action still runs with -1, so whoever showed it learns that
    // it is over.
    EXPECT_EQ(closes, (std::vector<std::string>{"Processing -1"}));
    EXPECT_TRUE(popups->popupQueue.empty());
    // A showing still waiting for another's entry is withdrawn the same way.
    AddPopup("C", 9, true);
    // No frame has run since A was shown, so A is still entering. C's 9 beats A's 5, but C has to
    // wait for that entry to end.
    Show("C", &closes);
    popups->HidePopup(records.at("C"));
    // Long enough for A's entry to end: if C were still held anywhere, it would open here.
    Frames(20);
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(closes.back(), "C -1");
}

TEST_F(PopupHandlerTest, ASecondHideDuringTheExitClosesOnceAndRunsBothCompletions) {
    AddPopup("A", 5, true);
    Show("A");
    Frames(8);
    int told = 0;
    popups->isAnyPopupOpenCallback.Add([&](bool) { ++told; });
    std::vector<int> done;
    popups->HidePopup(records.at("A"), [&](int a) { done.push_back(1); });
    // One frame puts A in the middle of its exit, so the second hide and the cancel both meet a
    // popup that is already leaving.
    Frames(1);
    popups->HidePopup(records.at("A"), [&](int a) { done.push_back(2); });
    popups->CancelTopmostPopUp();
    Frames(10);
    // Both completions run, in the order of the calls, while the open-state callback is told only
    // once.
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(popups->IsAllPopupClosed());
}

TEST_F(PopupHandlerTest, AHideOfAClosedPopupDuringAnEntryLeavesBackForTheOneEntering) {
    AddPopup("A", 5, true);
    AddPopup("B", 5, true);
    std::vector<std::string> closes, errors;
    SetLogWatcher([&](std::string_view message, std::string_view) { errors.emplace_back(message); });
    Show("A", &closes);
    Frames(8);
    popups->HidePopup(records.at("A"));
    Frames(10);
    ASSERT_TRUE(popups->IsAllPopupClosed());
    Show("B", &closes);
    Frames(1);
    // Hidden again while B enters: that lets input through, and the back it takes is B's.
    popups->HidePopup(records.at("A"));
    Frames(1);
    Input::PressKey(Key::Escape);
    Frames(1);
    Input::ReleaseKey(Key::Escape);
    Frames(10);
    // The watcher captures the local errors vector by reference, so it is taken off before that
    // vector goes out of scope.
    SetLogWatcher({});
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(closes, (std::vector<std::string>{"A -1", "B -1"}));
    EXPECT_TRUE(popups->IsAllPopupClosed());
}

TEST_F(PopupHandlerTest, AMissingOrEscapingTemplateOpensNothingAndLeavesNoDim) {
    AddPopup("A", 5);
    // These entries go straight into the list without a template being made for them: no file is
    // written for Gone, and the name of Escape climbs out of the popup folder.
    popups->_popupList.push_back({"Gone", "Gone", 1});
    popups->_popupList.push_back({"Escape", "../../scenes/Escape", 1});
    // The file really exists, so Escape fails to open because of its path and not because nothing
    // was found there.
    std::ofstream(content / "scenes/Escape.yaml") << "name: Escape\ncomponents:\n  Popup1Btn: {}\n";
    for (auto name : {"Gone", "Escape"}) {
        auto record = MakeShared<Kelvane::Popup::Popup>(name);
        popups->ShowPopup(record);
        EXPECT_TRUE(popups->IsAllPopupClosed());
        EXPECT_FALSE(popups->pHasActiveOrQueuedPopups());
        Frames(1);
        EXPECT_EQ(linker->_uiPopupParent->ChildCount(), 0);
    }
    // An ordinary popup still opens afterwards, so the failed showings left nothing behind that
    // blocks the queue.
    Show("A");
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"A"}));
}

TEST_F(PopupHandlerTest, LowGemsLeadsToTheStoreWhosePurchaseCallsBackOnlyWhileTheCallerLives) {
    AddPopup("lowGemsPopup", 5);
    AddPopup("gemStorePopup", 6);
    auto global = popups->ObjectRef()->AddComponent<GlobalPopupController>();
    auto caller = Object::Create("Screen")->AddComponent<ScreenUI>();
    int called = 0;
    global->ShowLowGemsPopup(*caller, [&] { ++called; });
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"lowGemsPopup"}));
    // Action 1 on the low gems popup leads on to the store. The frames let the first popup leave,
    // so that only the store is listed.
    popups->OnPopupbuttonclick(1);
    Frames(2);
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"gemStorePopup"}));
    global->InvokeReturnCallback();
    // The second call finds nothing to run, because the return callback is dropped once it has
    // been used; called stays at 1.
    global->InvokeReturnCallback();
    EXPECT_EQ(called, 1);

    // A store opened for a screen that is gone by the purchase calls nothing.
    global->ShowIapPopup(*caller, [&] { ++called; });
    // The return callback is tied to the life of the screen passed in. Once that is destroyed, the
    // purchase runs nothing and the stored callback is cleared as well.
    DestroyImmediate(caller->ObjectRef());
    global->InvokeReturnCallback();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(global->HasReturnCallback());
}

TEST_F(PopupHandlerTest, APopupBuiltAheadIsTakenByItsNextShowingOnly) {
    AddPopup("Offer", 5);
    // Looks through all children of the popup parent by name, whether active or not, so a popup
    // built ahead is found before it is shown.
    auto built = [&] {
        std::vector<Ref<Object>> found;
        for (const auto& child : linker->_uiPopupParent->Children())
            if (child->Name() == "Offer") found.push_back(child);
        return found;
    };
    popups->BuildAhead(records.at("Offer"));
    popups->BuildAhead(records.at("Offer")); // built once
    auto ahead = built();
    ASSERT_EQ(ahead.size(), 1u);
    EXPECT_FALSE(ahead[0]->ActiveSelf());
    Show("Offer");
    Frames(8);
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Offer"}));
    // The showing takes over the very object that was built ahead instead of building a second
    // one.
    EXPECT_EQ(records.at("Offer")->popupObject, ahead[0]);
    EXPECT_TRUE(ahead[0]->ActiveInHierarchy());
    Close();
    // Taken once: the next showing builds its own.
    Show("Offer");
    Frames(8);
    ASSERT_EQ(OpenNames(), (std::vector<std::string>{"Offer"}));
    EXPECT_NE(records.at("Offer")->popupObject, ahead[0]);
    EXPECT_TRUE(records.at("Offer")->popupObject->ActiveInHierarchy());
}

TEST_F(PopupHandlerTest, APopupIsFirstDrawnAtTheStartOfItsEntryNeverWhole) {
    PutGrowController();
    AddPopup("Grow", 1, true, false, "anim/grow.controller");
    Frames(1);
    // Shown after this frame's animators have stepped, as from a routine at the end of a frame: nothing steps
    // it again before the next drawing.
    Show("Grow");
    auto popup = records.at("Grow")->popupObject;
    ASSERT_TRUE(popup && popup->ActiveInHierarchy());
    // Read without running a frame, so this is the scale the next drawing would use. It has to be
    // the entry's first key, 0, and not the idle 1.
    EXPECT_EQ(popup->transform().localScale.x, 0);
    Frames(1);
    EXPECT_GT(popup->transform().localScale.x, 0);
    EXPECT_LT(popup->transform().localScale.x, 1);
    EXPECT_EQ(popups->mActivePopupRef(), nullptr); // still entering
    Frames(8);
    EXPECT_EQ(popup->transform().localScale.x, 1);
    EXPECT_EQ(popups->mActivePopupRef(), records.at("Grow"));
}

TEST_F(PopupHandlerTest, APopupWhoseContentIsPreparedWaitsOutOfSightAtTheStartOfItsEntry) {
    PutGrowController();
    AddPopup("Held", 1, true, false, "anim/grow.controller");
    AddPopup("Dropped", 1, true, false, "anim/grow.controller");
    // Their content is being prepared from the moment they wake, as a copy of a button flying to them is.
    for (const char* name : {"Held", "Dropped"}) {
        // The template is written out here so that pauseInAnimation is already true when the popup
        // wakes; setting it after Show would come too late to hold the entry.
        std::ofstream file(content / (std::string("ui/Popups/") + name + ".yaml"));
        file << "name: " << name << "\nactive: false\ntag: Popup\ncomponents:\n"
             << "  Animator: { controller: anim/grow.controller, updateMode: UnscaledTime }\n"
             << "  Popup2Btn: { _animator: $" << name << ", pauseInAnimation: true }\n";
    }
    Frames(1);
    Show("Held");
    auto popup = records.at("Held")->popupObject;
    ASSERT_TRUE(popup && popup->ActiveInHierarchy());
    // The same entry is over within nine frames in the test before, so a scale of 0 after twenty
    // shows that it is held and not merely slow.
    Frames(20);
    EXPECT_EQ(popup->transform().localScale.x, 0); // never whole while it waits
    auto ui = popup->GetComponent<Kelvane::Popup::PopupUI>();
    // Clearing the flag releases the entry: one frame later the scale lies between 0 and 1, and
    // only after the entry ends does the popup become the active one.
    ui->pauseInAnimation = false;
    Frames(1);
    EXPECT_GT(popup->transform().localScale.x, 0);
    EXPECT_LT(popup->transform().localScale.x, 1);
    Frames(8);
    EXPECT_EQ(popup->transform().localScale.x, 1);
    EXPECT_EQ(popups->mActivePopupRef(), records.at("Held"));
    Close();
    // Closed while it still waits, it shrinks away and goes.
    Show("Dropped");
    Frames(5);
    // The flag is still set here, so the hide must not wait for an entry that never starts.
    popups->HidePopup(records.at("Dropped"));
    Frames(8);
    EXPECT_TRUE(OpenNames().empty());
}
