#pragma once
#include "base/Errors.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A mistake in a scene or template file; the message starts with "file:line: ".
class SceneError : public Error {
public:
    SceneError(const std::string& file, int line, const std::string& reason);
    const std::string& File() const { return file; }
    int Line() const { return line; }
    const std::string& Reason() const { return reason; }

private:
    std::string file;
    int line;
    std::string reason;
};

struct SceneMember;

/// A parsed scene or template file: plain values, each with the line it came from. Building a
/// template copies parts of it; `scope` tells which file's names a copied value refers to.
struct SceneNode {
    enum class Kind : std::uint8_t { Null, Scalar, List, Map };
    std::string scalar;
    std::vector<SceneNode> items;
    std::vector<SceneMember> members;
    int line = 0;
    /// -1: the scope of the entry that holds it.
    int scope = -1;
    Kind kind = Kind::Null;
    /// A quoted scalar is always text, never a number or a boolean.
    bool quoted = false;

    bool IsMap() const { return kind == Kind::Map; }
    bool IsList() const { return kind == Kind::List; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    const SceneNode* Find(std::string_view key) const;
};

struct SceneMember {
    std::string first;
    SceneNode second;
};

/// Parses YAML text; throws SceneError naming `file` and the line of a syntax error.
SceneNode ParseSceneText(std::string_view text, const std::string& file);
