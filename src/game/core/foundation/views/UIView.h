#pragma once
#include "base/Errors.h"
#include "base/Handle.h"
#include "engine/scene/Object.h"

#include <string>

namespace Tarvo::MVVM {

/// A part of a screen that can be shown and hidden: its own object's active state.
class UIView : public Component {
public:
    bool Visible() const { return object().ActiveSelf(); }
    /// Showing or hiding calls OnVisibilityChanged; setting the current state again does nothing.
    void SetVisible(bool value) {
        if (value == Visible()) return;
        object().SetActive(value);
        OnVisibilityChanged();
    }

protected:
    virtual void OnVisibilityChanged() {}
};

/// A screen's controller; it carries nothing of its own.
class UIViewController : public Component {};

/// The marker of every record a view model shows.
class IViewModel {
public:
    virtual ~IViewModel() = default;
};

/// A view bound to one record, which fills its controls from it.
class UIViewModel : public UIView {
public:
    virtual void Initialize(const Shared<IViewModel>& model) = 0;
};

/// A view model of records of type T. Initialize with no record throws ArgumentError "Null in <object>"; with a
/// record of another type ArgumentError "Type mismatch in <object>".
template <class T>
class UIViewModelOf : public UIViewModel {
public:
    Shared<T> model;

    void Initialize(const Shared<IViewModel>& value) override {
        if (!value) throw ArgumentError("Null in " + object().Name(), "model");
        auto typed = value.template As<T>();
        if (!typed) throw ArgumentError("Type mismatch in " + object().Name(), "model");
        model = typed;
        InitializeControls();
    }
    void Initialize(const Shared<T>& value) { Initialize(Shared<IViewModel>(value)); }
    void Refresh() { Initialize(model); }
    operator Shared<T>() const { return model; }

protected:
    virtual void InitializeControls() = 0;
};

} // namespace Tarvo::MVVM
