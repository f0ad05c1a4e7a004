/*
 * Looks up powerups in a catalogue and works out what the active ones do to cooking time, tips,
 * coins and chef speed. The effect functions keep no state: the caller passes the catalogue and
 * the active list, and an inactive powerup leaves the neutral value.
 */
#include "game/kitchen/level/PowerupData.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "base/Maths.h"
#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsActive(const List<POWERUP>& active, POWERUP kind) {
    return std::find(active.begin(), active.end(), kind) != active.end();
}

// The first match wins here, but the last one in GetPowerup: with duplicates of modifier 2 and 3,
// this finds 2 and GetPowerup returns 3.
const PowerupClass* First(const PowerupData& catalog, POWERUP kind) {
    for (auto& entry : catalog.powerups)
        if (entry.powerupType == kind) return &entry;
    return nullptr;
}

} // namespace

std::optional<PowerupClass> PowerupData::GetPowerup(POWERUP type) const {
    std::optional<PowerupClass> found;
    for (auto& entry : powerups)
        if (entry.powerupType == type) found = entry;
    return found;
}

std::optional<PowerupClass> PowerupData::GetInGamePowerup(BOOSTER booster) const {
    std::optional<PowerupClass> found;
    for (auto& entry : inGamepowerUps)
        if (entry.ingamePowerUpType == booster) found = entry;
    return found;
}

// Names are upper-cased before parsing, so their case in the data does not matter. Order and
// duplicates are kept.
List<POWERUP> PowerupData::PowerupVis() const {
    List<POWERUP> kinds;
    for (auto& name : powerUpVisibility)
        kinds.Add(ParseEnum<POWERUP>(ToUpper(name)));
    return kinds;
}

PowerupData PowerupData::FromJson(std::string_view text) {
    PowerupData data;
    FromJsonOverlay(data, text);
    return data;
}

// The boost multiplies and the instant powerup then replaces the result, so the order matters: 10
// seconds with a boost of 0.5 become 5, then the instant modifier. A process station whose time is
// 0 stays at 0.
float PowerupEffects::ProcessTime(float stationTime, float tutorialMultiplier, const PowerupData& catalog,
                                  const List<POWERUP>& active, bool isProcessStation) {
    float time = stationTime * tutorialMultiplier;
    if (IsActive(active, POWERUP::COOKINGBOOST))
        for (auto& entry : catalog.powerups)
            if (entry.powerupType == POWERUP::COOKINGBOOST) time *= entry.boostModifier;
    if (IsActive(active, POWERUP::INSTANTCOOKING) && (!isProcessStation || time > 0))
        for (auto& entry : catalog.powerups)
            if (entry.powerupType == POWERUP::INSTANTCOOKING) time = entry.boostModifier;
    return time;
}

int PowerupEffects::TipBonus(const PowerupData& catalog, const List<POWERUP>& active) {
    if (!IsActive(active, POWERUP::TIPBOOST)) return 0;
    auto entry = First(catalog, POWERUP::TIPBOOST);
    return entry ? static_cast<int>(entry->boostModifier) : 0;
}

int PowerupEffects::CoinDoubler(const PowerupData& catalog, const List<POWERUP>& active) {
    if (!IsActive(active, POWERUP::COINDOUBLER)) return 1;
    auto entry = First(catalog, POWERUP::COINDOUBLER);
    if (!entry) return 1;
    int factor = static_cast<int>(entry->boostModifier);
    // The cast drops fractions, so 0.5 becomes 0 and falls back to 1; a payout is never multiplied
    // by less than 1.
    if (factor > 0) return factor;
    QelDebug::LogWarning("PowerUp Coin Double is active but boost modifier is 0!!!");
    return 1;
}

int PowerupEffects::ServedItemCoins(float tipMultiplier, int value, int levelTip, int coinDoubler) {
    float v = static_cast<float>(value);
    // Rounding up comes after doubling: value 10, multiplier 0.25 and tip 2 make 14.5, which pays
    // 15 singly but 29 doubled.
    return static_cast<int>(std::ceil((tipMultiplier * v + v + static_cast<float>(levelTip)) * coinDoubler));
}

float PowerupEffects::ChefSpeed(const PowerupData& catalog, const List<POWERUP>& active) {
    float speed = 1;
    if (IsActive(active, POWERUP::SUPERSHOES))
        for (auto& entry : catalog.powerups)
            if (entry.powerupType == POWERUP::SUPERSHOES) speed = entry.speedPowerup;
    return speed;
}
