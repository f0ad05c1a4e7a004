/*
 * Turns YAML text into a tree of SceneNode values that no longer depends on yaml-cpp.
 * ParseSceneText loads the text and Convert copies it node by node, depth first, keeping line
 * numbers. Syntax errors and bad keys both leave as SceneError.
 */
#include "engine/assets/SceneText.h"

#include <yaml-cpp/yaml.h>

SceneError::SceneError(const std::string& file, int line, const std::string& reason)
    : Error(file + ":" + std::to_string(line) + ": " + reason), file(file), line(line), reason(reason) {}

// Scans in file order; the pointer aims into `members` and dies when that vector changes.
const SceneNode* SceneNode::Find(std::string_view key) const {
    for (const auto& [k, v] : members)
        if (k == key) return &v;
    return nullptr;
}

namespace {
SceneNode Convert(const YAML::Node& node, const std::string& file) {
    SceneNode out;
    out.line = node.Mark().line + 1;
    switch (node.Type()) {
    case YAML::NodeType::Scalar:
        out.kind = SceneNode::Kind::Scalar;
        out.scalar = node.Scalar();
        // yaml-cpp tags plain scalars "?" and quoted ones "!".
        out.quoted = node.Tag() == "!";
        break;
    case YAML::NodeType::Sequence:
        out.kind = SceneNode::Kind::List;
        out.items.reserve(node.size());
        for (const auto& item : node)
            out.items.push_back(Convert(item, file));
        break;
    case YAML::NodeType::Map:
        out.kind = SceneNode::Kind::Map;
        out.members.reserve(node.size());
        for (const auto& member : node) {
            if (!member.first.IsScalar())
                throw SceneError(file, member.first.Mark().line + 1, "keys must be plain names");
            std::string key = member.first.Scalar();
            // Keys are checked before they are added, so each name occurs once and Find has a
            // single answer.
            if (out.Find(key)) throw SceneError(file, member.first.Mark().line + 1, "\"" + key + "\" is given twice");
            out.members.emplace_back(std::move(key), Convert(member.second, file));
        }
        break;
    // An empty value keeps Kind::Null, the default.
    default: break;
    }
    return out;
}
} // namespace

SceneNode ParseSceneText(std::string_view text, const std::string& file) {
    try {
        return Convert(YAML::Load(std::string(text)), file);
    } catch (const YAML::Exception& e) {
        throw SceneError(file, e.mark.line + 1, e.msg);
    }
}
