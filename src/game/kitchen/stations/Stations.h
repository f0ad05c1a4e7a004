#pragma once
#include <cstdint>

/// The flag set of a kitchen's stations, one bit per station; the kitchen names its members.
enum class Stations : std::int32_t;
