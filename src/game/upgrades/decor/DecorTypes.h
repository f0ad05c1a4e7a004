#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Reflect.h"
#include "game/core/persistence/records/InventoryData.h"

#include <cstdint>
#include <string>

/// The shape of a poster: one slot, two slots side by side, or two slots one above the other. A poster slot's
/// catalogue entry says which large shapes may start there (`BOTH` for either).
enum class POSTER_ORIENTATION : std::int32_t { SINGLE = 0, HORIZONTAL = 1, VERTICAL = 2, BOTH = 3 };
ENUM_NAMES(POSTER_ORIENTATION, SINGLE, HORIZONTAL, VERTICAL, BOTH)

/// The kinds that count as interior: their selected items add to every level's tip. The kinds are matched to
/// `INVENTORYTYPE` by name, not by value.
enum class INTERIORTYPES : std::int32_t {
    NA,
    TABLE,
    CHAIR,
    PLANT,
    DOORMAT,
    SPECIALSMENU,
    DRINKSCOUNTER,
    GRAMOPHONE,
    SCULPTURE,
    MISC,
    BUBBLEGUM_MACHINE,
    NEON_SIGN,
    JUKEBOX,
    CLOCK,
    MENUBOARD,
    AC,
    TV,
    FISHTANK,
    SOUNDBAR,
    BIKE,
    STICKY_NOTES,
    INTERIOR_POSTER,
    TOYSHELF
};
ENUM_NAMES(INTERIORTYPES, NA, TABLE, CHAIR, PLANT, DOORMAT, SPECIALSMENU, DRINKSCOUNTER, GRAMOPHONE, SCULPTURE, MISC,
           BUBBLEGUM_MACHINE, NEON_SIGN, JUKEBOX, CLOCK, MENUBOARD, AC, TV, FISHTANK, SOUNDBAR, BIKE, STICKY_NOTES,
           INTERIOR_POSTER, TOYSHELF)

/// True when the kind's name is also an interior kind's name.
bool IsInteriorKind(INVENTORYTYPE kind);

/// One decor item as the restaurant shows it: the id the market, the inventory and the selection record share,
/// the sprite a slot shows (its name also identifies the item on screen), the animation an animated slot plays,
/// the coins it adds to every level's tip while selected (interior kinds) and, for posters, its shape.
struct DecorData {
    std::string id;
    std::string sprite;
    std::string skeletalAnimationName;
    std::int32_t tipIncrease = 0;
    std::int32_t ifPosterThenID = 0;

    RECORD(DecorData, id, sprite, skeletalAnimationName, tipIncrease, ifPosterThenID)
};

/// The items of one kind in one restaurant. The first entry is the kind's default: it shows where nothing is
/// selected, and its sprite stands in for an id the list does not know.
struct DecorList {
    List<DecorData> decorData;

    /// The last entry with the id; otherwise a record of that id with the default's sprite, no animation, no tip
    /// and the single-slot shape.
    DecorData GetWithID(const std::string& id) const;

    RECORD(DecorList, decorData)
};

class DecorSlot;

/// A poster slot that takes posters, and the large shapes that may start there.
struct DecorPosterOrientationData {
    Ref<DecorSlot> posterObj;
    POSTER_ORIENTATION orientation = POSTER_ORIENTATION::SINGLE;
};

/// Data shapes of the decor family that the game keeps for the designers' files but does not read: a list of
/// sprites with a name and a tip, its wall and floor forms, the furniture lists and a one-number record.
struct SpriteListContainer {
    std::string id;
    std::string nameKey;
    std::string uiIcon;
    std::int32_t tipModifier = 0;
    List<std::string> spriteList;

    RECORD(SpriteListContainer, id, nameKey, uiIcon, tipModifier, spriteList)
};

struct WallData : SpriteListContainer {};
struct FloorData : SpriteListContainer {};

struct FurnitureData {
    List<std::string> furnitureList;
    List<std::string> overLaps;

    RECORD(FurnitureData, furnitureList, overLaps)
};

struct SpecialDecor {
    std::int32_t someVal = 0;

    RECORD(SpecialDecor, someVal)
};
