/*
 * Turns YAML text into JSON values by walking the yaml-cpp node tree. Convert recurses through
 * sequences and maps, and Scalar decides the type of each leaf from its text.
 */
#include "engine/animation/data/YamlData.h"

#include "base/Errors.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace {
JsonValue Scalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp gives quoted scalars the tag "!", so "12" in quotes stays text.
    if (node.Tag() == "!") return JsonValue(text);
    if (text.empty() || text == "~" || text == "null" || text == "Null") return JsonValue();
    if (text == "true" || text == "True") return JsonValue(true);
    if (text == "false" || text == "False") return JsonValue(false);
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars does not accept a leading plus sign.
    if (*begin == '+') ++begin;
    std::int64_t i = 0;
    // The whole text must be used up: "1.5" stops at the dot and is read as a double below, and
    // "12px" fails both and stays text.
    if (auto r = std::from_chars(begin, end, i); r.ec == std::errc() && r.ptr == end) return JsonValue(i);
    double d = 0;
    if (auto r = std::from_chars(begin, end, d); r.ec == std::errc() && r.ptr == end) return JsonValue(d);
    return JsonValue(text);
}

JsonValue Convert(const YAML::Node& node) {
    switch (node.Type()) {
    case YAML::NodeType::Sequence: {
        auto a = JsonValue::Array();
        for (const auto& item : node)
            a.Add(Convert(item));
        return a;
    }
    case YAML::NodeType::Map: {
        auto o = JsonValue::Object();
        for (const auto& member : node)
            o.Set(member.first.Scalar(), Convert(member.second));
        return o;
    }
    case YAML::NodeType::Scalar: return Scalar(node);
    default: return JsonValue();
    }
}
} // namespace

JsonValue ParseYaml(std::string_view text, std::string_view sourceName) {
    try {
        return Convert(YAML::Load(std::string(text)));
    } catch (const YAML::Exception& e) {
        // The mark counts lines from 0.
        throw FormatError(std::string(sourceName) + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
    }
}

JsonValue ReadYamlFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // An unreadable file gives an ArgumentError, unlike the FormatError for malformed text.
    if (!in) throw ArgumentError("Cannot read " + file.string(), "file");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseYaml(text.str(), file.string());
}
