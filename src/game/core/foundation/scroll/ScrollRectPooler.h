#pragma once
#include "base/Containers.h"
#include "base/Lifetime.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <memory>
#include <string>

namespace com::tarvo::qel::tools {

/// What a pooled row carries: on every scroll change it asks the pooler to move a row once it has left the viewport
/// by more than 1000 units in the direction of travel (true: a row from the top goes to the bottom).
class ScrollItem : public Lifetime {
public:
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> itemRect;
    std::function<void(bool)> moveElementCallback;

    ScrollItem() = default;
    ScrollItem(const ScrollItem&) = delete;
    ScrollItem& operator=(const ScrollItem&) = delete;
    /// Takes its listener off the scroll, which a list set up again outlives.
    ~ScrollItem();

    void Init(const Ref<ScrollRect>& scroll, const Ref<RectTransform>& item, std::function<void(bool)> callback);
    void OnScroll();

private:
    ListenerId scrolled = 0;
};

struct ScrollLayoutSettings {
    float scrollItemheight = 0;
    float scrollItemWidth = 0;
    float topSpacing = 0;
    float bottomSpacing = 0;
    float leftSpacing = 0;
    float rightpacing = 0;
    float spacing = 0;
    RECORD(ScrollLayoutSettings, scrollItemheight, scrollItemWidth, topSpacing, bottomSpacing, leftSpacing, rightpacing,
           spacing)
};

/// A fixed-height vertical list of many records shown by a few row objects, which move from one end to the other
/// as the list scrolls; the screen fills a row in onItemAddedToScroll. A row whose index is not below the record
/// count stays hidden and is never handed to the screen.
class ScrollRectPooler {
public:
    std::string debugTag;
    Ref<ScrollRect> scrollrect;
    Ref<RectTransform> rowTemplate;
    int itemCountInPoolList = 10;
    int maxNumberOfObjects = 15;
    ScrollLayoutSettings scrollLayout;
    int topIndex = 0;
    int bottomIndex = 0;
    List<Ref<RectTransform>> itemPoolerList;
    std::function<void(int, const Ref<RectTransform>&)> onItemAddedToScroll;
    std::function<void()> onScrollSetupComplete;

    Ref<RectTransform> content() const { return scrollrect->content; }
    int totalItemInPoolCount() const { return itemCountInPoolList - 1; }

    void InitilizeScroll(int count, std::function<void(int, const Ref<RectTransform>&)> OnItemFetched,
                         std::function<void()> onScrollSetupDone);
    /// Destroys the rows (a list is given new ones when set up again); for a screen that hides its list.
    void ClearRows();
    void RefreshItem(int index);
    void RefreshListFromCurrentIndexToBottom(int index);
    float GetTheElementposition(int index) const;
    void ScrollItemMove(bool moveItemDown);
    void DebugScrollLogs(const std::string& log) const;
    /// `count` rows from position startIndex − topIndex; empty, with an error, outside the rows shown.
    List<Ref<RectTransform>> GetItemFromPoller(int startIndex, int count) const;

    RECORD(ScrollRectPooler, debugTag, scrollrect, rowTemplate, itemCountInPoolList, scrollLayout)

private:
    void SetScrollData();
    void CreateItemInScroll();
    void SetItemPositionInScroll(int index, const Ref<RectTransform>& row);
    void MoveElementDown();
    void MoveElementUp();

    /// One per row, following that row; the rows of an earlier set-up go with it.
    std::vector<std::shared_ptr<ScrollItem>> scrollItems;
};

} // namespace com::tarvo::qel::tools
