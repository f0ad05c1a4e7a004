/*
 * Shows a long vertical list through a fixed set of reused rows. InitilizeScroll sizes the content
 * for the full record count and builds the rows, pairing each with a ScrollItem that listens to
 * the scroll and calls back into ScrollItemMove. A move takes the row at one end of
 * itemPoolerList, puts it at the other end and has the screen fill it for its new record. Entry 0
 * of itemPoolerList shows record topIndex and the last entry shows bottomIndex, so the list and
 * both indices must change together.
 */
#include "game/core/foundation/scroll/ScrollRectPooler.h"

#include "base/Text.h"
#include "game/core/foundation/logging/Console.h"
#include "game/core/foundation/logging/QelDebug.h"

namespace com::tarvo::qel::tools {

void ScrollItem::Init(const Ref<ScrollRect>& scroll, const Ref<RectTransform>& item,
                      std::function<void(bool)> callback) {
    // An item set up again leaves its old scroll first, because the scroll and listener id needed
    // for the removal are overwritten below.
    if (scrollRect && scrolled) scrollRect->onValueChanged.Remove(scrolled);
    scrollRect = scroll;
    itemRect = item;
    moveElementCallback = std::move(callback);
    scrolled = scrollRect->onValueChanged.Add(*this, [this](Vec2) { OnScroll(); });
}

ScrollItem::~ScrollItem() {
    if (scrollRect && scrolled) scrollRect->onValueChanged.Remove(scrolled);
}

void ScrollItem::OnScroll() {
    if (!itemRect || !scrollRect) return;
    auto& view = scrollRect->viewport ? scrollRect->viewport->transform() : scrollRect->transform();
    auto world = itemRect->transform().Position();
    float y = view.InverseTransformPoint({world.x, world.y}).y;
    float velocity = scrollRect->Velocity().y;
    // The callback passes only a direction; the pooler then moves the row at the matching end of
    // its list, whichever item called.
    if (y < -1000 && velocity < 0)
        moveElementCallback(false);
    else if (y > 1000 && velocity > 0)
        moveElementCallback(true);
}

void ScrollRectPooler::InitilizeScroll(int count, std::function<void(int, const Ref<RectTransform>&)> OnItemFetched,
                                       std::function<void()> onScrollSetupDone) {
    maxNumberOfObjects = count;
    onItemAddedToScroll = std::move(OnItemFetched);
    onScrollSetupComplete = std::move(onScrollSetupDone);
    scrollrect->SetEnabled(false);
    SetScrollData();
    CreateItemInScroll();
}

void ScrollRectPooler::SetScrollData() {
    float h = scrollLayout.scrollItemheight;
    // Spacing lies between rows only: 15 records of height 100 with spacing 10 need 100 + 110 * 14
    // = 1640.
    content()->SetSizeDelta({0, h + (h + scrollLayout.spacing) * static_cast<float>(maxNumberOfObjects - 1)});
    topIndex = 0;
    // This counts pool rows, not records: with 10 rows and 4 records it is 9, and rows 4 to 9 stay
    // hidden.
    bottomIndex = itemCountInPoolList - 1;
}

void ScrollRectPooler::ClearRows() {
    for (auto& row : itemPoolerList)
        if (row) {
            row->object().SetActive(false);
            Destroy(row->ObjectRef());
        }
    itemPoolerList.clear();
    scrollItems.clear();
}

void ScrollRectPooler::CreateItemInScroll() {
    // A list set up again (a screen shown once more) builds its rows afresh.
    ClearRows();
    for (int index = 0; index < itemCountInPoolList; ++index) {
        auto row = Instantiate(rowTemplate, content()->ObjectRef());
        auto item = std::make_shared<ScrollItem>();
        item->Init(scrollrect, row, [this](bool down) { ScrollItemMove(down); });
        scrollItems.push_back(std::move(item));
        // This calls the screen's handler before the row joins itemPoolerList, so during set-up
        // the handler must use the row it is given.
        SetItemPositionInScroll(index, row);
        itemPoolerList.push_back(row);
    }
    scrollrect->SetEnabled(true);
    if (onScrollSetupComplete) onScrollSetupComplete();
}

void ScrollRectPooler::SetItemPositionInScroll(int index, const Ref<RectTransform>& row) {
    row->SetAnchoredPosition({0, -GetTheElementposition(index)});
    bool shown = index >= 0 && index < maxNumberOfObjects;
    row->object().SetActive(shown);
    if (shown && onItemAddedToScroll) onItemAddedToScroll(index, row);
}

float ScrollRectPooler::GetTheElementposition(int index) const {
    return (scrollLayout.scrollItemheight + scrollLayout.spacing) * static_cast<float>(index);
}

void ScrollRectPooler::RefreshItem(int index) {
    // The index must lie within topIndex to bottomIndex: with topIndex 5, record 7 is entry 2.
    SetItemPositionInScroll(index, itemPoolerList[index - topIndex]);
}

void ScrollRectPooler::RefreshListFromCurrentIndexToBottom(int index) {
    for (int i = index; i <= bottomIndex; ++i)
        RefreshItem(i);
}

void ScrollRectPooler::ScrollItemMove(bool moveItemDown) {
    if (moveItemDown)
        MoveElementDown();
    else
        MoveElementUp();
}

// With 10 rows and 15 records, the first move takes the row of record 0 to record 10 and the
// window becomes 1 to 10. Once bottomIndex is 14 there is no further record and nothing moves.
void ScrollRectPooler::MoveElementDown() {
    int index = bottomIndex + 1;
    if (index >= maxNumberOfObjects || itemPoolerList.empty()) return;
    auto row = itemPoolerList.front();
    itemPoolerList.RemoveAt(0);
    itemPoolerList.push_back(row);
    SetItemPositionInScroll(index, row);
    topIndex += 1;
    bottomIndex = index;
}

void ScrollRectPooler::MoveElementUp() {
    int index = topIndex - 1;
    if (index < 0 || itemPoolerList.empty()) return;
    auto row = itemPoolerList.back();
    itemPoolerList.pop_back();
    itemPoolerList.insert(itemPoolerList.begin(), row);
    SetItemPositionInScroll(index, row);
    topIndex = index;
    bottomIndex -= 1;
}

void ScrollRectPooler::DebugScrollLogs(const std::string& log) const {
    QelDebug::Log("#PoolScroll - " + log);
}

List<Ref<RectTransform>> ScrollRectPooler::GetItemFromPoller(int startIndex, int count) const {
    // Only the start is checked here, so the caller keeps startIndex + count - 1 within
    // bottomIndex: for a window of 5 to 14, start 12 allows a count up to 3.
    if (startIndex < topIndex || startIndex > bottomIndex) {
        ConsoleError(Format("{0} - index trying to pool is not available - {1}", "#PoolScroll", startIndex));
        return {};
    }
    List<Ref<RectTransform>> rows;
    for (int i = startIndex - topIndex; i < startIndex - topIndex + count; ++i)
        rows.push_back(itemPoolerList[i]);
    return rows;
}

} // namespace com::tarvo::qel::tools
