#pragma once
#include "base/Maths.h"
#include "engine/scene/Object.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <functional>
#include <optional>
#include <string>

class Animator;
class Image;
class Label;

namespace UI {

/// One kitchen or interior item in its tab's list: the name, one slot per step (bought, still to buy, or locked),
/// the selection frame, the recommendation mark, the delivery truck and the mark of a fully upgraded item. The
/// upgrade screen fills and selects it; a tap reports the item's index.
class UpgradeScrollItemController : public Component {
public:
    /// Fills a new list item. The unlock level is not used: the screen writes it into the row itself.
    void Init(int itemIndex, const std::string& nameKey, const UpgradeLevel& level, std::function<void(int)> callback,
              bool locked, int unlockLevel, bool delivering);
    /// Rebuilds the step slots after a purchase or a delivery; always in the unlocked layout.
    void Refresh(const UpgradeLevel& level, bool delivering);
    /// Shows the completed mark once every step is bought; never hides it.
    void SetUpgradeCompletedIndicator(const UpgradeLevel& level);
    /// A locked item keeps its mark hidden.
    void SetRecommended(bool on);
    void ButtonListener();
    /// The selected look: the frame, the shifting part 25 to the right and the mark a little up and left of the
    /// places the row's template gives them; unselected the shifting part sits 5 to the left.
    void SetSelected();
    void SetUnselected();

    bool IsLocked() const { return isLocked; }
    int Index() const { return index; }

    Ref<Animator> animator;
    Ref<Image> bgImage;
    Ref<Object> selectedSprite;
    std::string unselectedSprite = "list_row";
    std::string lockedSprite = "panel_sand";
    Color unlockedTextColor = Color::FromHex("#4A2638");
    Color lockedTextColor = Color::FromHex("#9A8088");
    Ref<Label> upgradeName;
    Ref<Object> unlockIcon;
    Ref<Object> recommended;
    Ref<Object> levelParentRectTrans;
    std::string upgradeAvailableSlot = "ui/upgrades/StepOpen";
    std::string upgradeBoughtSlot = "ui/upgrades/StepDone";
    std::string upgradeLockedSlot = "ui/upgrades/StepLocked";
    Ref<Object> truck;
    Ref<Object> selectedPositionChangeObj;
    Ref<Object> upgradeCompletedIndicator;

private:
    void ClearSlots();
    void AddSlots(const std::string& slotTemplate, int count);
    /// The unlocked layout's slots: the bought ones, then the ones still to buy; the first of those carries the
    /// delivery mark while the item is on its way. Returns that slot.
    Ref<Object> AddUnlockedSlots(const UpgradeLevel& level, bool delivering);

    int index = 0;
    bool isLocked = false;
    std::optional<Vec2> shiftHome;
    std::optional<Vec2> markHome;
    std::function<void(int)> _callback;

public:
    AUTHORED(UpgradeScrollItemController, animator, bgImage, selectedSprite, unselectedSprite, lockedSprite,
             unlockedTextColor, lockedTextColor, upgradeName, unlockIcon, recommended, levelParentRectTrans,
             upgradeAvailableSlot, upgradeBoughtSlot, upgradeLockedSlot, truck, selectedPositionChangeObj,
             upgradeCompletedIndicator)
    OPERATIONS(UpgradeScrollItemController, ButtonListener)
};

} // namespace UI
