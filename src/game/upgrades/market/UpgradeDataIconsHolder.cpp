#include "game/upgrades/market/UpgradeDataIconsHolder.h"

#include "base/Json.h"

#include <fstream>
#include <sstream>

namespace UI {

namespace {

template <class Icon>
const std::string& IconAt(const List<Icon>* icons, int at) {
    static const std::string fallback(UpgradeDataIconsHolder::DefaultUpgradeIcon);
    if (!icons || at < 0 || at >= icons->Count() || (*icons)[at].icon.empty()) return fallback;
    return (*icons)[at].icon;
}

void ApplyItems(List<UpgradeItem>& items, const List<UpgradeItemIcons>& icons) {
    for (int i = 0; i < items.Count(); ++i) {
        const List<UpgradeIcon>* steps = i < icons.Count() ? &icons[i].upgrades : nullptr;
        for (int j = 0; j < items[i].upgrades.Count(); ++j)
            items[i].upgrades[j].icon = IconAt(steps, j);
    }
}

} // namespace

void UpgradeDataIconsHolder::ApplyTo(UpgradeData& data) const {
    ApplyItems(data.kitchenUpgradeItems, kitchenUpgradeItems);
    ApplyItems(data.interiorUpgradeItems, interiorUpgradeItems);
    for (int i = 0; i < data.decorUpgradeGroups.Count(); ++i) {
        auto& group = data.decorUpgradeGroups[i];
        const DecorUpgradeGroupIcons* icons = i < decorUpgradeGroups.Count() ? &decorUpgradeGroups[i] : nullptr;
        group.icon = icons && !icons->icon.empty() ? icons->icon : std::string(DefaultUpgradeIcon);
        group.iconDisabled = icons && !icons->iconDisabled.empty() ? icons->iconDisabled : group.icon;
        for (int j = 0; j < group.decorUpgrades.Count(); ++j)
            group.decorUpgrades[j].icon = IconAt(icons ? &icons->decorUpgrades : nullptr, j);
    }
}

UpgradeDataIconsHolder UpgradeDataIconsHolder::Read(const std::string& contentFolder, const std::string& cuisineId) {
    std::ifstream file(contentFolder + "/upgrades/icons/" + cuisineId + "_UpgradeIcons.json");
    if (!file) return {};
    std::stringstream text;
    text << file.rdbuf();
    return FromJson<UpgradeDataIconsHolder>(text.str());
}

} // namespace UI
