/*
 * Registers the EnumData component, which has no fields or behaviour.
 */
#include "game/core/foundation/singletons/EnumData.h"

REGISTER(EnumData)
