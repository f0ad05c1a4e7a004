// The one precompiled header of the game: standard headers only, so that a change
// to a game header never rebuilds it.
#pragma once
#include <algorithm>
#include <array>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>
