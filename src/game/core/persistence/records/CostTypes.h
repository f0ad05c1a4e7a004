#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <string>

enum class CurrencyType : std::int32_t { WorldCoin = 0, Gems = 1, EventCurrency = 2, BankNotes = 3 };
ENUM_NAMES(CurrencyType, WorldCoin, Gems, EventCurrency, BankNotes)

/// One price.
struct CostTypes {
    std::string currencyID;
    CurrencyType currencyType = CurrencyType::WorldCoin;
    int currencyAmount = 0;
    bool isExpirable = false;

    RECORD(CostTypes, currencyID, currencyType, currencyAmount, isExpirable)
};

/// The price of an inventory item.
struct Cost {
    List<CostTypes> CurrencyCost;
    int coin = 0;
    int gem = 0;

    RECORD(Cost, CurrencyCost, coin, gem)
};

/// How one currency kind shows: its id, kind, name key, sprite and fly-in effect.
struct CurrencyStructure {
    std::string currencyID;
    CurrencyType currencyType = CurrencyType::WorldCoin;
    std::string currencyLocalizationKey;
    std::string currencySprite;
    std::string currencyVFX;

    RECORD(CurrencyStructure, currencyID, currencyType, currencyLocalizationKey, currencySprite, currencyVFX)
};

/// An authored list of currency kinds, such as the event currencies of the live events.
struct CurrencyData {
    List<CurrencyStructure> CurrencyTypes;

    RECORD(CurrencyData, CurrencyTypes)
};
