#pragma once
#include <functional>
#include <string_view>

/// Where the player-state code writes its log lines: the game's log (QelDebug) unless a sink is set.
namespace player_state_log {

enum class Kind { Log, Warning, Error };
using Sink = std::function<void(Kind, std::string_view)>;

/// Replaces the sink; an empty one restores the game's log.
void SetSink(Sink sink);

void Log(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

} // namespace player_state_log
