#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

/// One line of a play script, with the place it was written.
struct PlayLine {
    std::string file;
    int number = 0;
    std::string text;
    /// The words: split at spaces; a double-quoted word may hold spaces.
    std::vector<std::string> words;
};

/// A script that can't be read: a missing include, an include loop, a bad quote.
class PlayScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a script with its includes in place; comments and blank lines are dropped. `name` is
/// the file for messages ("-" for standard input) and `base` the folder includes are found in.
std::vector<PlayLine> ReadPlayScript(const std::string& text, const std::string& name,
                                     const std::filesystem::path& base);
std::vector<PlayLine> ReadPlayScriptFile(const std::filesystem::path& file);
std::vector<std::string> SplitPlayWords(const std::string& text);

/// The expanded script as text and back, for the processes that go on after a restart.
std::string SavePlayLines(const std::vector<PlayLine>& lines);
std::vector<PlayLine> LoadPlayLines(const std::string& text);
