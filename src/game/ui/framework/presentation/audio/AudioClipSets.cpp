/*
 * Picks a power-up's selection clip and returns it by reference into the component, so the result
 * is valid no longer than the component lives.
 */
#include "game/ui/framework/presentation/audio/AudioClipSets.h"

#include "game/core/persistence/records/PowerUpData.h"

REGISTER(PowerupUIAudio)
REGISTER(ChestRewardAudio)

const std::string& PowerupUIAudio::GetPowerupEquipAudio(POWERUP powerup) const {
    switch (powerup) {
    case POWERUP::SUPERSHOES: return superShoesPowerupSelectedAudio;
    case POWERUP::NOBURN: return noBurnPowerupSelectedAudio;
    case POWERUP::INSTANTCOOKING: return instantCookPowerupSelectedAudio;
    case POWERUP::COINDOUBLER: return coinDoublerPowerupSelectedAudio;
    default: return powerupSelectedAudio;
    }
}
