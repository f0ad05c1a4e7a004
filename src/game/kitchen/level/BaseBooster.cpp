#include "game/kitchen/level/BaseBooster.h"

REGISTER(BoosterUIHandler)
