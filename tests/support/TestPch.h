// The precompiled header of the test programs: the test framework and standard headers only, so that a change to
// a header of the game or of a test rebuilds nothing but what includes it.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
