#pragma once
#include <cstdint>

/// The screens of the screen flow; the screen flow names the rest of its members.
enum class Screens : std::int32_t { Resturant = 6, World = 15 };

/// The popups of the popup queue; the popup queue names its members.
enum class Popups : std::int32_t;
