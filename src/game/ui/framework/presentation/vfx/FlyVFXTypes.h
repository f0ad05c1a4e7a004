#pragma once
#include "base/Maths.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>

class Image;
class Label;

namespace VFX {

/// The kinds of pooled effect. CoinCollection, PatienceEffect, LeaderBoardUpgradeTextEffect and TrashEffect show
/// a number.
enum class VFXPrefabType : std::int32_t {
    None = 0,
    GoldCoinWithTrail = 1,
    GoldCoinWithoutTrail = 2,
    SilverCoinWithTrail = 3,
    SilverCoinWithoutTrail = 4,
    GemWithTrail = 5,
    GemWithoutTrail = 6,
    StarCollected = 7,
    OVReveal = 8,
    CoinCollection = 9,
    PatienceEffect = 10,
    LeaderBoardUpgradeEffect = 11,
    LeaderBoardUpgradeTextEffect = 12,
    TrashEffect = 13,
    FameWithTrail = 14,
    FameWithoutTrail = 15,
    LivesWithTrail = 16,
    BankNotesWithTrail = 17,
    GoldCoinTrailUI = 18,
    SuperShoes = 19,
    TipBoost = 20,
    FourArms = 21,
    Teleportation = 22,
    CookingBoost = 23,
    NoBurn = 24,
    DroneDelivery = 25,
    InstantCooking = 26,
    CoinDoubler = 27,
    PausePatience = 28,
    RefillPatience = 29,
    AutoServeCustomers = 30,
};
ENUM_NAMES(VFXPrefabType, None, GoldCoinWithTrail, GoldCoinWithoutTrail, SilverCoinWithTrail, SilverCoinWithoutTrail,
           GemWithTrail, GemWithoutTrail, StarCollected, OVReveal, CoinCollection, PatienceEffect,
           LeaderBoardUpgradeEffect, LeaderBoardUpgradeTextEffect, TrashEffect, FameWithTrail, FameWithoutTrail,
           LivesWithTrail, BankNotesWithTrail, GoldCoinTrailUI, SuperShoes, TipBoost, FourArms, Teleportation,
           CookingBoost, NoBurn, DroneDelivery, InstantCooking, CoinDoubler, PausePatience, RefillPatience,
           AutoServeCustomers)

/// Which currency flight a store screen plays.
enum class VFXCategory : std::int32_t { None = 0, Coin = 1, Gem = 2, BankNotes = 3 };
ENUM_NAMES(VFXCategory, None, Coin, Gem, BankNotes)

/// The kind of an effect template or pooled effect, and the world it serves (empty: every world).
class FlyVFXID : public Component {
public:
    VFX::VFXPrefabType VFXPrefabType = VFX::VFXPrefabType::None;
    std::string WorldSpecificId;

    AUTHORED(FlyVFXID, VFXPrefabType, WorldSpecificId)
};

/// The number of a text effect.
class CoinCollectedVFXController : public Component {
public:
    /// "+" and the number.
    void Init(int coin);
    /// With isTrashed, "-" and the number over the current world's coin; otherwise nothing.
    void Init(int coin, bool isTrashed);

    Ref<Label> text;
    Ref<Image> CoinImage;

    AUTHORED(CoinCollectedVFXController, text, CoinImage)
};

/// A world's coin effects; carried as authored data.
struct WorldCoinCollectionVFX {
    std::string worldID;
    Ref<Object> coinVFX;
    RECORD(WorldCoinCollectionVFX, worldID, coinVFX)
};

} // namespace VFX
