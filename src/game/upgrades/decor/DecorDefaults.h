#pragma once
#include <string>

namespace UI {

/// Which decor ids mean "nothing here" in the current restaurant. Each restaurant has its own forms; the
/// first poster of a poster list and the first curtains of a curtain list are expected to use them.
/// Does this id mean no poster?
bool IsDefaultPosterID(const std::string& id);
/// Does this id mean no curtains?
bool IsDefaultCurtainsID(const std::string& id);
/// The id put back into a poster slot that had no selection.
std::string GetDefaultPosterID();

/// The same for a given zero-based world and cuisine number.
bool IsDefaultPosterID(const std::string& id, int world, int cuisine);
bool IsDefaultCurtainsID(const std::string& id, int world, int cuisine);
std::string GetDefaultPosterID(int world, int cuisine);

} // namespace UI
