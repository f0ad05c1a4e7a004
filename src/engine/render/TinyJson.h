// A small JSON reader for the renderer's own fixed files (atlas descriptions).
// It reads standard JSON into a tree; it does not write.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace render {

class JsonNode {
public:
    using Array = std::vector<JsonNode>;
    using Object = std::map<std::string, JsonNode, std::less<>>;

    /// Throws std::runtime_error naming the offset of the first fault.
    static JsonNode Parse(std::string_view text);

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool Has(std::string_view key) const;
    /// Members and items; each throws when the node has another type or the member is missing.
    const JsonNode& operator[](std::string_view key) const;
    const JsonNode& operator[](std::size_t index) const;
    const Object& Members() const;
    const Array& Items() const;
    double Number() const;
    const std::string& String() const;
    bool Bool() const;

    std::variant<std::monostate, bool, double, std::string, Array, Object> value;
};

} // namespace render
