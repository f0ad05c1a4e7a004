/*
 * Matches decor kinds to interior ones by enum name and finds decor records by id.
 */
#include "game/upgrades/decor/DecorTypes.h"

bool IsInteriorKind(INVENTORYTYPE kind) {
    INTERIORTYPES interior{};
    return TryParseEnum(EnumName(kind), interior);
}

DecorData DecorList::GetWithID(const std::string& id) const {
    // Backwards, so the first match is the last duplicate.
    for (int i = decorData.Count() - 1; i >= 0; --i)
        if (decorData[i].id == id) return decorData[i];
    DecorData fallback;
    fallback.id = id;
    if (!decorData.empty()) fallback.sprite = decorData[0].sprite;
    return fallback;
}
