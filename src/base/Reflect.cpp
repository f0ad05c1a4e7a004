#include "base/Reflect.h"

#include "base/Containers.h"
#include "base/Errors.h"
#include "base/Text.h"

#include <vector>

namespace reflect_detail {

std::string EnumName(std::int64_t value, std::span<const std::int64_t> numbers,
                     std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] == value) return std::string(names[i]);
    return ToText(value);
}

std::string FlagsText(std::int64_t value, std::span<const std::int64_t> numbers,
                      std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] == value) return std::string(names[i]);
    if (value == 0) return "0";
    // The largest members are taken first, the result lists them from the smallest.
    std::vector<std::size_t> order(numbers.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    StableSort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return static_cast<std::uint64_t>(numbers[a]) > static_cast<std::uint64_t>(numbers[b]);
    });
    std::uint64_t rest = static_cast<std::uint64_t>(value);
    std::vector<std::size_t> taken;
    for (std::size_t i : order) {
        auto n = static_cast<std::uint64_t>(numbers[i]);
        if (n != 0 && (rest & n) == n) {
            rest &= ~n;
            taken.push_back(i);
        }
    }
    if (rest != 0) return ToText(value);
    std::string out;
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        if (!out.empty()) out += ", ";
        out += names[*it];
    }
    return out;
}

bool TryParseEnum(std::string_view text, std::span<const std::int64_t> numbers, std::span<const std::string_view> names,
                  std::int64_t& out) {
    std::int64_t total = 0;
    for (auto& part : Split(text, ',')) {
        std::string name = Trim(part);
        if (name.empty()) return false;
        std::int64_t v = 0;
        bool found = false;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) {
                v = numbers[i];
                found = true;
                break;
            }
        if (!found && !TryParseInt64(name, v)) return false;
        total |= v;
    }
    out = total;
    return true;
}

std::int64_t ParseEnum(std::string_view text, std::span<const std::int64_t> numbers,
                       std::span<const std::string_view> names, std::string_view enumName) {
    std::int64_t v = 0;
    if (!TryParseEnum(text, numbers, names, v))
        throw FormatError("Requested value '" + std::string(text) + "' was not found in the " + std::string(enumName));
    return v;
}

} // namespace reflect_detail
