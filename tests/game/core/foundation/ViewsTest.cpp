/*
 * Tests rows bound to records, the list that makes, refreshes, hides and removes such rows, and
 * the tab, badge and toggle widgets. A record enters a row through Initialize, which checks it
 * before the row fills its controls, and the list later finds its rows by their records.
 * MessageRow counts its fills and visibility changes, so the tests can tell a needless update from
 * a needed one. Removed rows leave the list at once, while their objects are checked for
 * destruction after a frame.
 */
#include "engine/core/Engine.h"
#include "game/core/foundation/views/UIListViewModel.h"
#include "game/core/foundation/views/UIWidgets.h"

#include <gtest/gtest.h>

using namespace Tarvo::MVVM;

namespace {
struct Message : IViewModel {
    std::string title;
    explicit Message(std::string title = {}) : title(std::move(title)) {}
};
// A valid record of the wrong kind for a MessageRow.
struct Other : IViewModel {};

class MessageRow : public UIViewModelOf<Message> {
public:
    // Goes up on the first binding and again on each refresh of the row.
    int fills = 0;
    int visibilityChanges = 0;

protected:
    void InitializeControls() override { ++fills; }
    void OnVisibilityChanged() override { ++visibilityChanges; }
    AUTHORED(MessageRow)
};
REGISTER(MessageRow)

class MessageList : public UIListViewModel<Message, MessageRow> {
protected:
    void ListOf() override {}
    AUTHORED(MessageList)
};
REGISTER(MessageList)

struct Inbox {
    Ref<MessageList> list = Object::Create("Inbox")->AddComponent<MessageList>();
    Ref<MessageRow> row;
    Inbox() {
        auto templ = Object::CreateTemplate("Row");
        row = templ->AddComponent<MessageRow>();
        // The list makes its rows from this template, so it is set before a test adds any
        // children.
        list->m_Template = row;
    }
};

List<Shared<Message>> Messages(std::initializer_list<const char*> titles) {
    List<Shared<Message>> out;
    for (auto t : titles)
        out.push_back(MakeShared<Message>(t));
    return out;
}
} // namespace

TEST(UIView, OnlyAChangeOfVisibilityIsReported) {
    auto row = Object::Create("Row")->AddComponent<MessageRow>();
    // A new view already counts as visible, so showing it is no change.
    row->SetVisible(true);
    EXPECT_EQ(row->visibilityChanges, 0);
    row->SetVisible(false);
    EXPECT_FALSE(row->Visible());
    EXPECT_EQ(row->visibilityChanges, 1);
}

TEST(UIViewModel, InitializeRefusesEmptyAndMistypedRecords) {
    auto row = Object::Create("Row")->AddComponent<MessageRow>();
    try {
        row->Initialize(Shared<IViewModel>());
        FAIL();
    } catch (const ArgumentError& e) {
        // The error names the parameter and the object, "Row", so a failed binding can be traced
        // to its place in the scene.
        EXPECT_EQ(e.Parameter(), "model");
        EXPECT_NE(std::string(e.what()).find("Null in Row"), std::string::npos);
    }
    // Initialize takes the base record type, so a mismatch compiles and has to be caught at run
    // time. Both refusals come before the controls are filled, which keeps fills at 0.
    EXPECT_THROW(row->Initialize(Shared<IViewModel>(MakeShared<Other>())), ArgumentError);
    EXPECT_EQ(row->fills, 0);
}

TEST(UIListViewModel, ChildrenAreMadeBoundRefreshedAndRemovedByRecord) {
    Inbox inbox;
    auto records = Messages({"a", "b", "c"});
    auto a = Object::Create("A");
    a->transform().SetPosition({5, 6, 0});
    auto b = Object::Create("B");
    // Three records meet two places, so rows are made for the first two records alone. Each row
    // takes the position of its place.
    auto placed = inbox.list->AddChildren(records, List<Ref<Object>>{a, b});
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->transform().Position().x, 5);
    EXPECT_EQ(placed[1]->model, records[1]);
    inbox.list->AddChildren(List<Shared<Message>>{records[2]});
    ASSERT_EQ(inbox.list->Children().size(), 3u);
    // Refreshing by record refills that one row, giving it 2 fills while its neighbour keeps 1.
    // Refresh without arguments refills them all.
    inbox.list->Refresh(List<Shared<Message>>{records[0]});
    EXPECT_EQ(inbox.list->Children()[0]->fills, 2);
    EXPECT_EQ(inbox.list->Children()[1]->fills, 1);
    inbox.list->Refresh();
    EXPECT_EQ(inbox.list->Children()[1]->fills, 2);
    inbox.list->RemoveChildren(List<Shared<Message>>{records[1]});
    EXPECT_EQ(inbox.list->Children().size(), 2u);
    Engine::RunFrame(0.01f);
    EXPECT_FALSE(placed[1]);
}

TEST(UIListViewModel, ResetHidesTheChildrenForSetChildrensToBindAgain) {
    Inbox inbox;
    auto first = inbox.list->AddChildren(Messages({"a", "b"}));
    // Reset empties the list but keeps the row objects, merely switched off, so the references in
    // first can be bound again below.
    inbox.list->Reset();
    EXPECT_TRUE(inbox.list->Children().empty());
    EXPECT_FALSE(first[0]->object().ActiveSelf());
    auto fresh = Messages({"x", "y"});
    auto bound = inbox.list->SetChildrens(fresh, first);
    EXPECT_TRUE(first[0]->object().ActiveSelf());
    EXPECT_EQ(bound[1]->model->title, "y");
    // Three records cannot be spread over two rows, and this throws instead of making a third.
    EXPECT_THROW(inbox.list->SetChildrens(Messages({"1", "2", "3"}), first), IndexError);
    // Unlike Reset, Clear destroys the rows it drops.
    inbox.list->Clear();
    Engine::RunFrame(0.01f);
    EXPECT_FALSE(first[0]);
}

TEST(UITabs, SetViewIgnoresCaseAndSetActiveDoesNot) {
    auto tabs = Object::Create("Tabs")->AddComponent<UITabs>();
    auto shop = Object::Create("Shop", tabs->ObjectRef())->AddComponent<Toggle>();
    tabs->Tabs = {shop};
    tabs->SetView("shop");
    EXPECT_TRUE(shop->isOn);
    tabs->SetActive(false, {"shop"});
    EXPECT_TRUE(shop->object().ActiveSelf());
    tabs->SetActive(false, {"Shop"});
    EXPECT_FALSE(shop->object().ActiveSelf());
    // SetView had turned the toggle on, so hiding a tab also switches it off.
    EXPECT_FALSE(shop->isOn);
}

TEST(UIBadgeView, SignsAndVisibility) {
    struct Case {
        int count;
        bool includeSign, preFix;
        const char* text;
        bool visible;
    };
    // Zero is still written but hides the badge. A plus goes before or after a positive count
    // depending on PreFix, a negative count keeps its own minus, and without IncludeSign the
    // placement has no effect.
    for (const auto& c :
         {Case{0, true, true, "0", false}, Case{3, true, true, "+3", true}, Case{3, true, false, "3+", true},
          Case{-2, true, true, "-2", true}, Case{3, false, true, "3", true}}) {
        // A new badge for each case keeps the visibility left by one count from affecting the
        // next.
        auto badge = Object::Create("Badge")->AddComponent<UIBadgeView>();
        badge->TxtCount = Object::Create("Count", badge->ObjectRef())->AddComponent<Label>();
        badge->IncludeSign = c.includeSign;
        badge->PreFix = c.preFix;
        badge->SetCount(c.count);
        EXPECT_EQ(badge->TxtCount->GetText(), c.text) << c.count;
        EXPECT_EQ(badge->Visible(), c.visible) << c.count;
    }
}

TEST(UIToggle, ShowsTheCrossForOffAndThePictureForOn) {
    auto toggle = Object::Create("Toggle")->AddComponent<UIToggle>();
    toggle->crossPng = Object::Create("Cross");
    toggle->Png1 = Object::Create("On");
    // Both pictures start out active, so switching on has to hide the cross as well as show the
    // other.
    toggle->SetState(true, false);
    EXPECT_FALSE(toggle->crossPng->ActiveSelf());
    EXPECT_TRUE(toggle->Png1->ActiveSelf());
    toggle->SetState(false);
    EXPECT_TRUE(toggle->crossPng->ActiveSelf());
}
