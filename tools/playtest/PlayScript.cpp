/*
 * Turns a play script into a flat list of lines, each keeping the file and number it came from for
 * messages. Expand does the work, calling itself at an include so that the included lines land
 * exactly where the include stood. The set of open paths is shared down that recursion to catch
 * loops. SavePlayLines and LoadPlayLines carry the flat list as text, with the words split anew on
 * loading.
 */
#include "playtest/PlayScript.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw PlayScriptError("the script " + p.string() + " can't be read");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Expand(const std::string& text, const std::string& name, const std::filesystem::path& base,
            std::set<std::string>& open, std::vector<PlayLine>& out) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // The file is read in binary, so a CRLF ending leaves its '\r' on the line.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string line = raw;
        // A '#' starts a comment only when no double quote comes before it, which keeps a quoted
        // "#1" whole. With no quote at all, find gives npos, which is greater than any position.
        if (auto hash = line.find('#'); hash != std::string::npos && line.find('"') > hash) line.erase(hash);
        auto first = line.find_first_not_of(" \t");
        // Skipping blank lines here also guarantees at least one word below, where words[0] is
        // read unchecked.
        if (first == std::string::npos) continue;
        line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
        PlayLine pl{name, number, line, {}};
        try {
            pl.words = SplitPlayWords(line);
        } catch (const PlayScriptError& e) {
            // SplitPlayWords doesn't know where its text came from, so the place is added here.
            // The recursive call stays outside this try, so an error from an included script keeps
            // its own place only.
            throw PlayScriptError(name + ":" + std::to_string(number) + ": " + e.what());
        }
        if (pl.words[0] != "include") {
            out.push_back(std::move(pl));
            continue;
        }
        if (pl.words.size() != 2)
            throw PlayScriptError(name + ":" + std::to_string(number) + ": include takes one file");
        auto path = (base / pl.words[1]).lexically_normal();
        // The canonical form gives one key to a file reached by different spellings or links. It
        // doesn't need the file to exist, so the loop check can come before the existence check.
        std::string key = std::filesystem::weakly_canonical(path).string();
        if (open.contains(key))
            throw PlayScriptError(name + ":" + std::to_string(number) + ": " + pl.words[1] + " includes itself");
        if (!std::filesystem::exists(path))
            throw PlayScriptError(name + ":" + std::to_string(number) + ": the included script " + path.string() +
                                  " does not exist");
        open.insert(key);
        Expand(ReadFile(path), path.string(), path.parent_path(), open, out);
        // The set holds just the chain of scripts being expanded now. Taking the key out again
        // lets a script include the same file twice in a row; only a file inside itself is
        // refused.
        open.erase(key);
    }
}
} // namespace

std::vector<std::string> SplitPlayWords(const std::string& text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        // A quote counts only at the start of a word: "a b" is one word and "" an empty one, but
        // x"a b" splits into x"a and b". There is no escape for a quote within quotes.
        if (text[i] == '"') {
            auto end = text.find('"', i + 1);
            if (end == std::string::npos) throw PlayScriptError("a quote is not closed");
            word = text.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            auto end = text.find_first_of(" \t", i);
            if (end == std::string::npos) end = text.size();
            word = text.substr(i, end - i);
            i = end;
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<PlayLine> ReadPlayScript(const std::string& text, const std::string& name,
                                     const std::filesystem::path& base) {
    std::vector<PlayLine> out;
    std::set<std::string> open;
    Expand(text, name, base, open, out);
    return out;
}

std::vector<PlayLine> ReadPlayScriptFile(const std::filesystem::path& file) {
    std::vector<PlayLine> out;
    // The script's own path is open from the start, so an include of itself is refused at the
    // first level. ReadPlayScript has only text and starts with an empty set.
    std::set<std::string> open{std::filesystem::weakly_canonical(file).string()};
    Expand(ReadFile(file), file.string(), file.parent_path(), open, out);
    return out;
}

std::string SavePlayLines(const std::vector<PlayLine>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += l.file + "\t" + std::to_string(l.number) + "\t" + l.text + "\n";
    return s;
}

std::vector<PlayLine> LoadPlayLines(const std::string& text) {
    std::vector<PlayLine> out;
    std::istringstream in(text);
    std::string row;
    while (std::getline(in, row)) {
        auto a = row.find('\t');
        auto b = row.find('\t', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        PlayLine l{row.substr(0, a), std::stoi(row.substr(a + 1, b - a - 1)), row.substr(b + 1), {}};
        l.words = SplitPlayWords(l.text);
        out.push_back(std::move(l));
    }
    return out;
}
