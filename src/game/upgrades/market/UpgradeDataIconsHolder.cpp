/*
 * Reads a cuisine's picture names from a JSON file and writes them into a market, pairing the two
 * by list position. Wherever the file has no entry or an empty name, the default picture is used,
 * so a shorter icon list still leaves no step, group or decor item without a picture.
 */
#include "game/upgrades/market/UpgradeDataIconsHolder.h"

#include "base/Json.h"
#include "game/core/foundation/logging/QelDebug.h"

#include <fstream>
#include <sstream>

namespace UI {

namespace {

// The fallback is static because the result is a reference and must outlive the call. A null list
// and an index outside it are both accepted.
template <class Icon>
const std::string& IconAt(const List<Icon>* icons, int at) {
    static const std::string fallback(UpgradeDataIconsHolder::DefaultUpgradeIcon);
    if (!icons || at < 0 || at >= icons->Count() || (*icons)[at].icon.empty()) return fallback;
    return (*icons)[at].icon;
}

/// A step the icon asset has no entry for is logged and shows the default icon. `interior` picks the interior
/// list's log line.
void ApplyItems(List<UpgradeItem>& items, const List<UpgradeItemIcons>& icons, bool interior) {
    for (int i = 0; i < items.Count(); ++i) {
        const List<UpgradeIcon>* steps = i < icons.Count() ? &icons[i].upgrades : nullptr;
        for (int j = 0; j < items[i].upgrades.Count(); ++j) {
            // Only a missing entry is logged; one that exists with an empty name takes the default
            // picture silently.
            if (!steps || j >= steps->Count())
                QelDebug::Log(interior ? "Can't find icon: " + std::to_string(i) + ", " + std::to_string(j)
                                       : "Caught An Exception::" + std::string("no icon for kitchen item ") +
                                             std::to_string(i) + " step " + std::to_string(j));
            items[i].upgrades[j].icon = IconAt(steps, j);
        }
    }
}

} // namespace

void UpgradeDataIconsHolder::ApplyTo(UpgradeData& data) const {
    ApplyItems(data.kitchenUpgradeItems, kitchenUpgradeItems, false);
    ApplyItems(data.interiorUpgradeItems, interiorUpgradeItems, true);
    for (int i = 0; i < data.decorUpgradeGroups.Count(); ++i) {
        auto& group = data.decorUpgradeGroups[i];
        const DecorUpgradeGroupIcons* icons = i < decorUpgradeGroups.Count() ? &decorUpgradeGroups[i] : nullptr;
        group.icon = icons && !icons->icon.empty() ? icons->icon : std::string(DefaultUpgradeIcon);
        // Uses the group.icon set just above, so these two lines must keep their order: with no
        // disabled picture, the button looks the same in both states.
        group.iconDisabled = icons && !icons->iconDisabled.empty() ? icons->iconDisabled : group.icon;
        for (int j = 0; j < group.decorUpgrades.Count(); ++j)
            group.decorUpgrades[j].icon = IconAt(icons ? &icons->decorUpgrades : nullptr, j);
    }
}

UpgradeDataIconsHolder UpgradeDataIconsHolder::Read(const std::string& contentFolder, const std::string& cuisineId) {
    std::ifstream file(contentFolder + "/upgrades/icons/" + cuisineId + "_UpgradeIcons.json");
    // A file that can't be opened gives empty lists, which ApplyTo turns into default pictures
    // throughout.
    if (!file) return {};
    std::stringstream text;
    text << file.rdbuf();
    return FromJson<UpgradeDataIconsHolder>(text.str());
}

} // namespace UI
