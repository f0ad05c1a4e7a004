/*
 * Passes finished debug lines to QelDebug while ifShowDebug is true.
 */
#include "game/core/foundation/diagnostics/Debug2.h"

#include "game/core/foundation/logging/QelDebug.h"

void Debug2::log(const std::string& text) {
    if (ifShowDebug) QelDebug::Log(std::string_view(text), std::string_view{});
}
