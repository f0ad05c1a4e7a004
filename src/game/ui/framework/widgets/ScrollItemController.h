#pragma once
#include "engine/scene/Object.h"

class Button;
class ScrollRect;

/// A scroll list with two arrows: scrolling and the arrows are on only while more items are active than fit on
/// screen, and the arrows show which way there is more. A deactivated item counts as removed.
class ScrollItemController : public Component {
public:
    Ref<Object> AddItem(const Ref<Object>& item, bool instantiate, bool isHorizontal);
    /// Destroys the item (answering none) or deactivates it (answering it).
    Ref<Object> RemoveItem(const Ref<Object>& item, bool destroy, bool isHorizontal);
    void CheckForLimitExceed();
    void CheckForLimitExceedHorizontal();
    void CheckForScrollPos();
    void CheckForScrollPosHorizontal();
    void EnableDisableScroll(bool isVertical, bool enable);
    void ScrollButton(float value);
    void ScrollButtonHorizontal(float value);

    int minimumItemScreenHold = 3;
    Ref<Button> upButton;
    Ref<Button> downButton;
    Ref<Object> itemContainer;
    Ref<ScrollRect> scrollRect;

private:
    int ActiveItems() const;
    void ShowArrows(bool up, bool down);
    void Recheck(bool isHorizontal);

    AUTHORED(ScrollItemController, minimumItemScreenHold, upButton, downButton, itemContainer, scrollRect)
    OPERATIONS(ScrollItemController, CheckForScrollPos, CheckForScrollPosHorizontal, ScrollButton,
               ScrollButtonHorizontal)
    FIELD_MARKS(ScrollItemController, Required(upButton), Required(downButton), Required(itemContainer),
                Required(scrollRect))
};
