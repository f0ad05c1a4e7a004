#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Whether an address may be handed to the desktop: an http, https or mailto address without spaces or control
/// characters.
bool IsOpenableUrl(std::string_view url);

/// Starts program with the address as its one argument, without a shell, and does not wait for it. The program
/// is found on PATH. False when the address is refused or the program cannot be started.
bool LaunchUrlOpener(const std::string& program, std::string_view url);

/// Starts arguments[0], found on PATH, with the rest as its arguments, without a shell, and does not wait for it.
/// False when it cannot be started.
bool LaunchProgram(const std::vector<std::string>& arguments);

} // namespace platform
