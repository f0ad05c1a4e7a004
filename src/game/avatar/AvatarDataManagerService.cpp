/*
 * Registers the component, whose two update operations do nothing, by its type.
 */
#include "game/avatar/AvatarDataManagerService.h"

REGISTER(Customization::AvatarDataManagerService)
