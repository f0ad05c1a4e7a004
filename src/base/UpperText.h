#pragma once
#include <string>
#include <string_view>

/// Upper case of a text a player reads, in UTF-8: besides ASCII, the letters of Latin-1, Latin Extended-A, Greek and
/// Cyrillic become their capitals (é is É, я is Я); everything else, malformed bytes too, is kept as it is.
std::string ToUpperText(std::string_view utf8);
