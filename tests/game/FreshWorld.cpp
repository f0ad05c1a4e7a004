// Every test of this program starts on an empty world.
#include "support/FreshWorld.h"

static const bool freshWorld = test_support::InstallFreshWorld();
