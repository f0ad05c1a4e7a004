#include "game/events/ui/EventScreenController.h"
