/*
 * Drives a vertical list that shows many records through a small set of reused row objects. The
 * fixture builds the scroll hierarchy by hand, and the tests then assign records, move the content
 * and look at which row carries which record. Row order in `containers` follows the screen, so a
 * recycled row shows up as the same object at the other end. The last test instead lets the list
 * build its own hierarchy.
 */
#include "game/core/foundation/scroll/DynamicScrollView.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/core/foundation/scroll/ScrollbarHelpers.h"

#include <gtest/gtest.h>

using namespace Tarvo::ScrollView;

namespace {
// The number equals the record's index in the list, so a row's model tells which record it shows.
struct Note : Tarvo::MVVM::IViewModel {
    int number = 0;
    explicit Note(int number = 0) : number(number) {}
};

class NoteRow : public Tarvo::MVVM::UIViewModelOf<Note> {
protected:
    void InitializeControls() override {}
    AUTHORED(NoteRow)
};
REGISTER(NoteRow)

class NoteList : public DynamicVScrollView<Note, NoteRow> {
    AUTHORED(NoteList)
};
REGISTER(NoteList)

struct Inbox {
    Ref<NoteList> list;
    // The root stays inactive until the scroll rect, viewport, content and row template are all in
    // place, because activation starts the list. The two frames then let it create its rows.
    Inbox() {
        auto root = Object::Create("Inbox");
        root->SetActive(false);
        root->AddComponent<RectTransform>();
        auto scroll = root->AddComponent<ScrollRect>();
        auto viewport = Object::Create("Viewport", root)->AddComponent<RectTransform>();
        viewport->SetSizeDelta({600, 1000});
        scroll->viewport = viewport;
        scroll->content = Object::Create("Content", viewport->ObjectRef())->AddComponent<RectTransform>();
        scroll->content->SetSizeDelta({600, 1000});
        auto row = Object::CreateTemplate("Row");
        row->AddComponent<RectTransform>()->SetSizeDelta({600, 200});
        list = root->AddComponent<NoteList>();
        list->templ = row->AddComponent<NoteRow>();
        root->SetActive(true);
        Engine::RunFrame(0.02f);
        Engine::RunFrame(0.02f);
    }
    static List<Shared<Note>> Notes(int count) {
        List<Shared<Note>> notes;
        for (int i = 0; i < count; ++i)
            notes.push_back(MakeShared<Note>(i));
        return notes;
    }
    // Rows without a record stay in `containers` but are inactive, so the size of the container
    // list would not tell how many are shown.
    int Shown() const {
        int shown = 0;
        for (const auto& row : list->containers)
            shown += row->object().ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Moving the content alone changes no rows; the list reacts in the frame that follows.
    void ScrollTo(float y) {
        list->contentRect->SetAnchoredPosition({0, y});
        Engine::RunFrame(0.02f);
    }
};
} // namespace

TEST(DynamicScrollView, RowsCoverTheViewportAndOnlyRecordsAreShown) {
    Inbox inbox;
    // Five rows of 200 fill the viewport of 1000, and the list keeps twice that many.
    EXPECT_EQ(inbox.list->containers.size(), 10u);
    inbox.list->pSource(Inbox::Notes(3));
    EXPECT_EQ(inbox.Shown(), 3);
    // Three records of 200 each; the seven unused rows add nothing to the height.
    EXPECT_FLOAT_EQ(inbox.list->contentSize(), 600);
    EXPECT_EQ(inbox.list->containers.front()->model->number, 0);
}

TEST(DynamicScrollView, RowsMoveToTheOtherEndAsTheListScrolls) {
    Inbox inbox;
    inbox.list->pSource(Inbox::Notes(20));
    auto first = inbox.list->containers.front();
    // The ten rows start with records 0 to 9. At 500 the row of record 0, which spans 0 to 200, is
    // out of view and moves to the end, where it takes record 10. Record 1 is then the first one
    // held.
    inbox.ScrollTo(500);
    EXPECT_EQ(inbox.list->containers.back(), first);
    EXPECT_EQ(first->model->number, 10);
    EXPECT_EQ(inbox.list->nextInsertItemNo, 1);
    // At 100 record 0 is partly in view again, so the same row returns to the front and gives up
    // record 10.
    inbox.ScrollTo(100);
    EXPECT_EQ(inbox.list->containers.front(), first);
    EXPECT_EQ(first->model->number, 0);
    EXPECT_EQ(inbox.list->nextInsertItemNo, 0);
}

TEST(DynamicScrollView, InitBuildsAMaskedViewportAContentAndABar) {
    auto parent = Object::Create("Screen");
    parent->AddComponent<RectTransform>()->SetSizeDelta({600, 1000});
    parent->SetLayer(5);
    auto root = Object::Create("List", parent);
    root->SetActive(false);
    auto list = root->AddComponent<NoteList>();
    // A child from before, which `init` must clear away before it builds its own.
    Object::Create("Leftover", root);
    list->init();
    auto scroll = root->GetComponent<ScrollRect>();
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(scroll->vertical);
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_EQ(scroll->scrollSensitivity, 15);
    ASSERT_TRUE(scroll->viewport);
    EXPECT_EQ(scroll->viewport->object().Name(), "Viewport");
    EXPECT_FALSE(scroll->viewport->GetComponent<Mask>()->showMaskGraphic);
    EXPECT_EQ(scroll->content->object().Parent(), scroll->viewport->ObjectRef());
    ASSERT_TRUE(scroll->verticalScrollbar);
    EXPECT_EQ(scroll->verticalScrollbar->object().Name(), "Scrollbar Vertical");
    EXPECT_EQ(scroll->verticalScrollbar->direction, ScrollbarDirection::BottomToTop);
    EXPECT_EQ(scroll->verticalScrollbar->handleRect->object().Parent()->Name(), "Sliding Area");
    EXPECT_TRUE(root->GetComponent<ScrollbarHandleSize>());
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(scroll->verticalScrollbar->object().Layer(), 5);
    // The old children are gone: viewport and bar only.
    EXPECT_EQ(root->Children().size(), 2u);
}
