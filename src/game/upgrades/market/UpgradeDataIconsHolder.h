#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <string>

namespace UI {

struct UpgradeIcon {
    std::string icon;

    RECORD(UpgradeIcon, icon)
};

struct UpgradeItemIcons {
    std::string itemID;
    List<UpgradeIcon> upgrades;

    RECORD(UpgradeItemIcons, itemID, upgrades)
};

/// The picture of one decor item; the id only helps the designers read the file.
struct DecorUpgradeIcons {
    std::string itemID;
    std::string icon;

    RECORD(DecorUpgradeIcons, itemID, icon)
};

/// The pictures of one decor group: its button while selected (`icon`) and while not (`iconDisabled`, the selected
/// picture when empty), and its items'.
struct DecorUpgradeGroupIcons {
    std::string itemID;
    std::string icon;
    std::string iconDisabled;
    List<DecorUpgradeIcons> decorUpgrades;

    RECORD(DecorUpgradeGroupIcons, itemID, icon, iconDisabled, decorUpgrades)
};

/// The pictures of a cuisine's market. The lists run parallel to the market and are matched by position, not by id.
struct UpgradeDataIconsHolder {
    std::string cuisineID;
    List<UpgradeItemIcons> kitchenUpgradeItems;
    List<UpgradeItemIcons> interiorUpgradeItems;
    List<DecorUpgradeGroupIcons> decorUpgradeGroups;

    /// The picture shown where the asset has no entry for a step, group or decor item.
    static constexpr std::string_view DefaultUpgradeIcon = "upg_default";

    /// Gives every step, group and decor item of the market its picture by position; a position the asset lacks
    /// (a downloaded market may be longer) gets the default picture.
    void ApplyTo(UpgradeData& data) const;

    /// The icon asset of a cuisine from the content folder's "upgrades/icons"; an empty asset when none ships.
    static UpgradeDataIconsHolder Read(const std::string& contentFolder, const std::string& cuisineId);

    RECORD(UpgradeDataIconsHolder, cuisineID, kitchenUpgradeItems, interiorUpgradeItems, decorUpgradeGroups)
};

} // namespace UI
