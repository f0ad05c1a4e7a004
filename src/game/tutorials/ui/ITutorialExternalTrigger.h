#pragma once
#include <functional>

/// A component that ends an external-trigger tour step itself (the spin-wheel screen, when its wheel stops).
class ITutorialExternalTrigger {
public:
    virtual ~ITutorialExternalTrigger() = default;
    virtual void RegisterExternalTrigger(std::function<void()> action) = 0;
};
