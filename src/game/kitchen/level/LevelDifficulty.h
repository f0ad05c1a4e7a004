/*
 * Three difficulty grades numbered 0 to 2, with their listed names.
 */
#pragma once
#include "base/Reflect.h"

#include <cstdint>

enum class LEVEL_DIFFICULTY : std::int32_t { EASY = 0, NORMAL = 1, HARD = 2 };
ENUM_NAMES(LEVEL_DIFFICULTY, EASY, NORMAL, HARD)
