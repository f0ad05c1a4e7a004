#pragma once
#include "engine/ui/ControlEvent.h"
#include "engine/ui/Selectable.h"

/// A tap target that raises onClick. `clickSound` names the sound to play (empty: the default click);
/// the audio system listens to ClickSounds().
class Button : public Selectable, public PointerClickHandler {
public:
    ControlEvent<> onClick;
    std::string clickSound;

    /// Raised with the button's click sound on every click that goes through.
    static Event<const std::string&>& ClickSounds();

    /// Clicks as a tap would: only when interactable.
    void Press();
    void OnPointerClick(PointerEvent& event) override;

    AUTHORED(Button, onClick, clickSound)
    FIELD_MARKS(Button, Sound(clickSound))
    OPERATIONS(Button, Press)
};

/// Aims the target-less bindings of the buttons in `copy` (a copy of `source`) at the objects that hold their
/// components above the matching object of `source`. A copy placed elsewhere (under an overlay, say) then still
/// does what the original does when tapped. Bindings that find no holder stay as they are.
void AnchorCopiedBindings(const Ref<Object>& copy, const Ref<Object>& source);
