#pragma once
#include "base/Containers.h"
#include "game/kitchen/customers/CustomerTypeData.h"

/// Whether the kitchen is playing a level of a live event; characters turn and walk differently there.
bool InsideLiveEvent();

/// The seconds a constant-time walk of a customer takes: the remote setting, never below 2.
float CustomerWalkTime();

/// The customer kinds of the installed remote configuration; empty when none is installed.
List<CustomerTypeData> InstalledCustomerTypes();
