/*
 * Keeps one program-wide table, filled by Add, through which Create turns a full name into a new
 * object and NameOf finds the name of an object's actual type.
 */
#include "game/core/foundation/singletons/Interface.h"

#include <map>
#include <unordered_map>

namespace Tarvo::Interface {

namespace {
struct Registry {
    std::map<std::string, std::function<std::shared_ptr<InterfaceObject>()>, std::less<>> makers;
    std::unordered_map<std::type_index, std::string> names;
};
// The table is built on first use, so types can register during static initialisation, whatever
// the order of the files.
Registry& Types() {
    static Registry registry;
    return registry;
}
} // namespace

void InterfaceTypes::Add(std::string fullName, std::type_index type,
                         std::function<std::shared_ptr<InterfaceObject>()> make) {
    // The name is copied here because the next line moves it away.
    Types().names.insert_or_assign(type, fullName);
    Types().makers.insert_or_assign(std::move(fullName), std::move(make));
}

std::shared_ptr<InterfaceObject> InterfaceTypes::Create(std::string_view fullName) {
    auto it = Types().makers.find(fullName);
    return it == Types().makers.end() ? nullptr : it->second();
}

std::string InterfaceTypes::NameOf(const InterfaceObject& object) {
    auto it = Types().names.find(typeid(object));
    return it == Types().names.end() ? std::string() : it->second;
}

} // namespace Tarvo::Interface
