#pragma once
#include "base/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <string>

class Animator;
class Label;

namespace UI {

/// A speaker's name tab: it opens with a name and closes again. Its animator is closed, opening ("Enter"), open
/// ("Idle") or closing ("Exit"); a tab that is already open keeps the name it shows.
class NarrativeNameTabController : public Component {
public:
    Ref<Animator> animator;
    Ref<Label> nameText;
    bool _isAnimating = false;
    std::string _name;

    void ShowSimple(const std::string& name);
    void HideSimple();
    void HideIfOpenSimple();
    void Show(const std::string& name);
    void Hide();
    void HideIfOpen();
    bool IsOpen() const;

    AUTHORED(NarrativeNameTabController, animator, nameText)
    FIELD_MARKS(NarrativeNameTabController, Required(animator), Required(nameText))

private:
    Routine Animate(std::string text, std::string trigger, std::string state);
};

} // namespace UI
