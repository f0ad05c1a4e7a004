#pragma once
#include "base/Json.h"

#include <filesystem>
#include <string_view>

/// YAML documents read into the project's JSON values, so that data records read them through
/// their field lists. Plain scalars become numbers, `true`/`false` or null (`~`, `null`, empty)
/// where they read as such; quoted scalars stay text. Throws FormatError naming the source and
/// the line.
JsonValue ParseYaml(std::string_view text, std::string_view sourceName = "yaml");
JsonValue ReadYamlFile(const std::filesystem::path& file);
