#pragma once
#include "base/Errors.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Tarvo::Interface {

/// The base of every implementation an instance holder can create by name.
class InterfaceObject {
public:
    virtual ~InterfaceObject() = default;
};

/// The implementations known by their full names ("Namespace.Name"), made with their parameterless constructors.
class InterfaceTypes {
public:
    template <class Impl>
    static void Register(std::string fullName) {
        static_assert(std::is_base_of_v<InterfaceObject, Impl>);
        Add(std::move(fullName), typeid(Impl), [] { return std::make_shared<Impl>(); });
    }
    /// A new object of the named type, or nothing when no such type is known.
    static std::shared_ptr<InterfaceObject> Create(std::string_view fullName);
    /// The full name of an object's actual type; empty when it was never registered.
    static std::string NameOf(const InterfaceObject& object);

private:
    static void Add(std::string fullName, std::type_index type, std::function<std::shared_ptr<InterfaceObject>()> make);
};

/// A serialisable holder of an implementation, kept by the full name of its type.
class Interface {
public:
    virtual ~Interface() = default;
    std::string TemplateType;
    virtual void Reset() = 0;
};

/// Holds an implementation of the contract T, created from TemplateType at the first read.
template <class T>
class InterfaceOf : public Interface {
public:
    /// The held implementation, created when none is held; OnInstanceCreation follows every creation, even an empty
    /// one.
    std::shared_ptr<T> Instance() {
        if (instance) return instance;
        instance = GetInstance();
        OnInstanceCreation();
        return instance;
    }
    /// Holds `value` and names its type in TemplateType.
    void SetInstance(std::shared_ptr<T> value) {
        if (!value) throw ArgumentError("Cannot assign null to Interface", "value");
        instance = value;
        if (auto* object = dynamic_cast<InterfaceObject*>(value.get())) TemplateType = InterfaceTypes::NameOf(*object);
    }
    /// A new object of the type TemplateType names; empty when there is none; InvalidOperationError when it is not a T.
    std::shared_ptr<T> GetInstance() const {
        auto created = InterfaceTypes::Create(TemplateType);
        if (!created) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(created);
        if (!typed) throw InvalidOperationError("The type " + TemplateType + " cannot be cast to the contract");
        return typed;
    }
    void Reset() override { instance.reset(); }
    /// The held implementation without creating one.
    operator std::shared_ptr<T>() const { return instance; }

protected:
    virtual void OnInstanceCreation() = 0;

private:
    std::shared_ptr<T> instance;
};

} // namespace Tarvo::Interface
