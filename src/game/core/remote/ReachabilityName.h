#pragma once
#include <string>

/// The network's reachability as reports name it; "Unknown" before the services are installed.
std::string ReachabilityName();
