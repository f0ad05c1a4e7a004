/*
 * Scrolls a list of 50 entries and checks which of them an occlusion component leaves active. The
 * same fixture serves two component classes, one per test. A test calls Init, moves the content,
 * and the component's scroll listener then switches entries on or off and freezes the layout.
 * Hiding the view or calling EnableFridComponents ends that state, and later scrolling must change
 * nothing.
 */
#include "game/ui/framework/widgets/ScrollRectOcclusion.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/foundation/FoundationFixture.h"

#include <gtest/gtest.h>

namespace {

/// A vertical view 600 high over a content of 50 entries 100 high, one below the other from the view's centre.
template <class Occlusion>
struct OcclusionList {
    foundation_test::Services services;
    Ref<Object> view = Object::Create("View");
    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
    Ref<VerticalLayoutGroup> layout;
    Ref<Occlusion> occlusion;
    std::vector<Ref<Object>> entries;

    OcclusionList() {
        // The view stays inactive while it is put together, so the components are enabled only
        // once their references are set.
        view->SetActive(false);
        view->AddComponent<RectTransform>()->SetSizeDelta({400, 600});
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        auto holder = Object::Create("Content", view);
        content = holder->AddComponent<RectTransform>();
        layout = holder->AddComponent<VerticalLayoutGroup>();
        layout->SetEnabled(false); // the entries keep the places set below
        scroll->content = content;
        for (int i = 0; i < 50; ++i) {
            auto entry = Object::Create("Entry" + std::to_string(i), holder);
            auto rect = entry->AddComponent<RectTransform>();
            rect->SetSizeDelta({400, 100});
            rect->SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
            entries.push_back(entry);
        }
        occlusion = view->AddComponent<Occlusion>();
        view->SetActive(true);
        // Enabled again so that the tests can see the first pass switch it off.
        layout->SetEnabled(true);
    }

    std::vector<int> Active() const {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(entries.size()); ++i)
            if (entries[static_cast<std::size_t>(i)]->ActiveSelf()) shown.push_back(i);
        return shown;
    }
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        // Moving the content directly raises no scroll event here, so the fixture raises it to
        // trigger a pass.
        scroll->onValueChanged.Invoke(*scroll, Vec2{});
    }
};

// Both ends are included: Range(0, 4) holds five entries.
std::vector<int> Range(int first, int last) {
    std::vector<int> range;
    for (int i = first; i <= last; ++i)
        range.push_back(i);
    return range;
}

TEST(ScrollRectOcclusion, OnlyTheEntriesInTheBandStayActiveAndTheLayoutIsFrozenWhileShown) {
    OcclusionList<UI_ScrollRectOcclusion> list;
    list.occlusion->Init();
    list.ScrollTo(0);
    // The band reaches half the view (300) plus one entry (100) each way; an entry on its edge stays.
    EXPECT_EQ(list.Active(), Range(0, 4));
    EXPECT_FALSE(list.layout->IsEnabled()) << "the first pass freezes the layout";
    list.ScrollTo(1000);
    // Entry i now lies at 1000 - 100 * i from the centre. With a reach of 400, entries 6 (at 400)
    // to 14 (at -400) stay, and 5 and 15 fall outside.
    EXPECT_EQ(list.Active(), Range(6, 14));

    list.view->SetActive(false);
    EXPECT_TRUE(list.layout->IsEnabled()) << "hidden, the list may re-flow";
    EXPECT_FALSE(list.occlusion->isInit);
    list.ScrollTo(0);
    EXPECT_EQ(list.Active(), Range(6, 14)) << "no pass before the next Init";
}

TEST(ScrollRectOcclusion, TheCustomBandReplacesTheComputedOneAndMakeAllActiveDropsEveryListener) {
    OcclusionList<UIScrollRectOcclusion> list;
    // The margin is the whole reach, not an addition to half the view: entries at 0 and -100 stay,
    // the one at -200 goes.
    list.occlusion->_customDisableMarginY = 150;
    list.occlusion->Init();
    int heard = 0;
    // A listener foreign to the component, used to show whose listeners are dropped later.
    list.scroll->onValueChanged.Add([&](Vec2) { ++heard; });
    list.ScrollTo(0);
    EXPECT_EQ(list.Active(), Range(0, 1));
    EXPECT_EQ(heard, 1);

    list.occlusion->EnableFridComponents();
    EXPECT_TRUE(list.layout->IsEnabled());
    EXPECT_EQ(list.Active(), Range(0, 49));
    list.ScrollTo(1000);
    EXPECT_EQ(heard, 1) << "the other component's listener went too";
    EXPECT_EQ(list.Active(), Range(0, 49));
}

} // namespace
