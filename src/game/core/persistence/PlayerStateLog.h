#pragma once
#include <functional>
#include <string_view>

/// Where the player-state code writes its log lines. Errors also reach the engine's error log.
namespace player_state_log {

enum class Kind { Log, Warning, Error };
using Sink = std::function<void(Kind, std::string_view)>;

/// Replaces the sink; an empty one restores the default, which passes errors to the engine's error log and drops
/// the rest.
// TODO(logging): route every line through the game's log queue once it exists.
void SetSink(Sink sink);

void Log(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

} // namespace player_state_log
