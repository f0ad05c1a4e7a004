/*
 * Drives the horizontal list of event levels: building or refreshing its cards, scrolling to the
 * right one, centring a short list, and playing tick and lock animations on ranges of cards.
 * PopulateList ends in ScrollToLevel, which stores the content position in localPos; a later
 * rebuild of the list starts from that position. EventManager::CurrentLevel is the shared
 * reference point: it counts from zero, and the cards before it are treated as finished. Two
 * one-shot flags, IsRewardCollectionPending and isLevelWonScroll, alter a single pass and are
 * cleared when used.
 */
#include "game/events/ui/EventScreenController.h"

#include "base/Text.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/events/EventManager.h"
#include "game/events/ui/levels/UICarnivelEventLevel.h"
#include "game/ui/framework/loading/LoadingManager.h"
#include "game/ui/framework/widgets/ScrollRectOcclusion.h"

#include <algorithm>
#include <exception>

namespace UI {

using Pantrova::EventSystem::DideziviEventProgression;
using Pantrova::EventSystem::UICarnivelEventLevel;

namespace {

/// The list items at indexes [from, to), skipping any that are gone.
template <class F>
void ForItems(const Ref<Pantrova::EventSystem::UICarnivelEventProgression>& list, int from, int to, F&& each) {
    if (!list) return;
    const auto& items = list->m_Children;
    // The range is cut to the list at both ends, so callers may pass current - 1 even at level 0:
    // [-1, 0) visits nothing. The size is read again on each step.
    for (int i = std::max(from, 0); i < to && i < static_cast<int>(items.size()); ++i)
        if (items[i]) each(*items[i]);
}

} // namespace

// Existing cards are reused, and progression is read only when the list is empty. The remaining
// steps wait for the loading screen to be hidden and one more frame to pass.
Routine EventScreenController::PopulateList(Shared<DideziviEventProgression> progression) {
    if (!EventLevelList) co_return;
    if (!EventLevelList->object().ActiveSelf()) EventLevelList->object().SetActive(true);
    auto& items = EventLevelList->m_Children;
    const int count = static_cast<int>(items.size());
    const int current = EventManager::CurrentLevel();
    if (count > 0) {
        for (const auto& item : items)
            if (item) item->object().SetActive(true);
        // Only the current card and the one before it are refreshed, as these are the two whose
        // state changes when a level is finished.
        if (current >= 0 && current < count && items[current]) items[current]->Refresh();
        if (current > 0 && current < count && items[current - 1]) items[current - 1]->Refresh();
        if (IsRewardCollectionPending && current >= 0 && current < count) {
            if (items[current]) items[current]->disableTicks(false, false);
            // Cleared only when current lies inside the list; otherwise the request stays pending
            // for a later call.
            IsRewardCollectionPending = false;
        }
    } else {
        EventLevelList->Clear();
        EventLevelList->AddLevels(progression->Level);
        if (LevelSCroll && LevelSCroll->content) LevelSCroll->content->object().transform().localPosition = localPos;
    }
    if (auto loading = LoadingManager::instance.TryGet()) co_await loading->HideLoading();
    co_await WaitFrame();
    // Goes through the list again because the cards may have been created just above, when items
    // was still empty on entry.
    for (const auto& item : EventLevelList->m_Children)
        if (item) item->disableALLComponent();
    ScrollToLevel();
}

// Scrolls to the current level or, once after a win, to the level just won. With current at 4 and
// cards 300 wide, the won pass goes to page 3 and stores x = -900; the next call goes to page 4
// and stores -1200.
void EventScreenController::ScrollToLevel() {
    if (!LevelSCroll || !LevelSCroll->content || totalLevels < 1) return;
    auto content = LevelSCroll->content;
    const int current = EventManager::CurrentLevel();
    // After the last level current can equal totalLevels, so the width is then measured on the
    // last card: with 10 levels and current 10, k is 9.
    const int k = std::min(current, totalLevels - 1);
    if (k >= 0 && k < content->object().ChildCount())
        if (auto rect = content->object().Child(k)->GetComponent<RectTransform>()) itemWidth = rect->Size().x;
    int page = current;
    if (isLevelWonScroll) {
        page = current - 1;
        isLevelWonScroll = false;
    }
    page = std::clamp(page, 0, totalLevels - 1);
    const Vec3 at = content->object().transform().localPosition;
    // Only remembered here; the scroll itself is left to GoToScreen. PopulateList applies the
    // value when it rebuilds the list.
    localPos = Vec3{-itemWidth * static_cast<float>(page), at.y, at.z};
    if (HorizontalScrollSnap) HorizontalScrollSnap->GoToScreen(page);
    if (_ScrollRectOcclusion) _ScrollRectOcclusion->OnScroll(Vec2{});
}

Routine EventScreenController::scrolltoLevelDelay(float time) {
    co_await WaitSeconds(time);
    co_await WaitEndOfFrame();
    ScrollToLevel();
}

// Centres the cards when they all fit in the view, and otherwise keeps the original padding. For a
// view of 1000 with three cards of 200 and spacing 20, the cards take 640 and leave 360, so each
// side gets 180. With five cards the spare width is -80 and the original padding stays.
void EventScreenController::scrollFirstLevel() {
    if (!LvlHorizontalLayoutGroup) return;
    auto& padding = LvlHorizontalLayoutGroup->padding;
    // A negative value means the original padding has not been read yet. It is read once, because
    // later calls would find the centred padding written below.
    if (listPaddingLeft < 0) {
        listPaddingLeft = padding.left;
        listPaddingRight = padding.right;
    }
    int left = listPaddingLeft;
    int right = listPaddingRight;
    auto view = LevelSCroll && LevelSCroll->viewport ? LevelSCroll->viewport : Ref<RectTransform>();
    auto card = EventLevelList && EventLevelList->m_Template ? EventLevelList->m_Template->GetComponent<RectTransform>()
                                                             : Ref<RectTransform>();
    if (view && card && totalLevels > 0) {
        const float cards = card->Size().x * static_cast<float>(totalLevels) +
                            LvlHorizontalLayoutGroup->spacing * static_cast<float>(totalLevels - 1);
        const float spare = view->Size().x - cards;
        if (spare >= static_cast<float>(left + right)) {
            left = static_cast<int>(spare / 2);
            right = left;
        }
    }
    // The layout is marked dirty only when a value really changed, so repeated calls cause no
    // needless rebuild.
    if (padding.left != left || padding.right != right) {
        padding.left = left;
        padding.right = right;
        LvlHorizontalLayoutGroup->SetDirty();
    }
}

Routine EventScreenController::scrollFirstLevelDelay(float time) {
    co_await WaitSeconds(time);
    scrollFirstLevel();
}

// Turns an item's place into a scroll position from 0 to 1. For an anchor of 0, an item at x =
// -300 with index 2 of 10 children, and a parent 1000 wide, a is 300.2 and the result about 0.70.
// A missing object, view or content, or a parent without width, gives 0.
float EventScreenController::CenterToItemNormalizedPosition(const Ref<RectTransform>& obj) {
    if (!obj) {
        QelDebug::Log("@@@ Player object is found NULL");
        return 0;
    }
    try {
        auto view = LevelSCroll ? LevelSCroll->GetComponent<RectTransform>() : Ref<RectTransform>();
        auto content = LevelSCroll ? LevelSCroll->content : Ref<RectTransform>();
        if (!view || !content) return 0;
        const int children = content->object().ChildCount();
        const float share =
            children > 0 ? static_cast<float>(obj->object().SiblingIndex()) / static_cast<float>(children) : 0.f;
        const float a = view->anchorMin.x - obj->anchoredPosition.x + share;
        auto parent = obj->object().Parent();
        auto parentRect = parent ? parent->GetComponent<RectTransform>() : Ref<RectTransform>();
        const float w = parentRect ? parentRect->Size().x : 0.f;
        const float result = w != 0 ? std::clamp(1 - a / w, 0.f, 1.f) : 0.f;
        QelDebug::Log("CenterToItemNormalizedPosition(): Return= " + ToText(result));
        return result;
    } catch (const std::exception& error) {
        QelDebug::Log(std::string("[LB_ISSUE] Caught an exception with msg::") + error.what());
        return 0;
    }
}

void EventScreenController::disableTickIcons(bool normal, bool special) {
    const int current = EventManager::CurrentLevel();
    // The range holds one card, the level before the current one; at level 0 it is empty.
    ForItems(EventLevelList, current - 1, current,
             [&](UICarnivelEventLevel& item) { item.disableTicks(normal, special); });
}

void EventScreenController::disableAllTickIcons(bool normal, bool special) {
    ForItems(EventLevelList, 0, EventManager::CurrentLevel(),
             [&](UICarnivelEventLevel& item) { item.disableTicks(normal, special); });
}

void EventScreenController::playTickAnimation() {
    const int current = EventManager::CurrentLevel();
    ForItems(EventLevelList, current - 1, current, [](UICarnivelEventLevel& item) { item.playTickAnim(); });
}

// Covers all finished levels and plays their special tick, unlike playTickAnimation, which plays
// the normal one on the latest finished card.
void EventScreenController::playAllTickAnimation() {
    ForItems(EventLevelList, 0, EventManager::CurrentLevel(),
             [](UICarnivelEventLevel& item) { item.playSpecialTickAnim(); });
}

// Runs over the whole list, locked or not, so any distinction is left to the card.
void EventScreenController::PlayLockBreakAnimation() {
    ForItems(EventLevelList, 0, totalLevels, [](UICarnivelEventLevel& item) { item.PlayLockOpenAnimation(); });
}

} // namespace UI
