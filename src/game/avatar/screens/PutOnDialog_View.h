#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/avatar/screens/CustomSkinApplier.h"

#include <functional>
#include <string>

class Image;
class Label;
class ScrollRect;

namespace Customization::View::Layout {

class PutItem_UI;

/// The customization screen's put-on dialog: the pieces of one costume set as small tiles under a coloured title,
/// with a button that puts the whole set on. A costume card opens it, among others once its set is bought.
class PutOnDialog_View : public Component {
public:
    /// The one dialog of the screen shown last.
    static inline PutOnDialog_View* current = nullptr;

    /// The dialog's root, shown and hidden.
    Ref<Object> dialog;
    CustomisationShopResponseData responseData;
    /// The parent of the piece tiles and the hidden template of one (a `PutItem_UI`).
    Ref<Object> contentContainer, itemParent;
    List<Ref<Object>> _items;
    Ref<Object> SliderView;
    Ref<Image> SliderBgImage;
    Ref<ScrollRect> scroll;
    Ref<Label> titleText;
    /// The costume set's controller that opened the dialog.
    Ref<CustomSkinApplier> skinApplier;
    RoutineHandle loadRoutine;

    /// Opens the dialog for the set that `customSkinApplier` holds; `costumeName` is the name the title shows.
    void Show(const Ref<CustomSkinApplier>& customSkinApplier, const std::string& costumeName);
    /// The put-on button: the set goes on and the dialog closes.
    void ApplySkin();
    /// The close button.
    void CloseDialog();
    void Hide();
    bool IsVisible() const;

    /// The title: the translated title in one colour, then the costume's name in another.
    static std::string Title(const std::string& translatedTitle, const std::string& costumeName);
    /// A set of more than 3 pieces scrolls sideways under its slider; a smaller one shows neither.
    void ApplyListScrolling(int pieceCount);

    /// Called after the set was put on (the screen marks the worn card).
    std::function<void()> onApplied;

    AUTHORED(PutOnDialog_View, dialog, contentContainer, itemParent, SliderView, SliderBgImage, scroll, titleText)
    OPERATIONS(PutOnDialog_View, ApplySkin, CloseDialog, Hide)

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<PutItem_UI> pui;
    Routine LoadAndShow();
    /// An arriving image for icon `index` of the current tile (-1: the hat in front); icon 0 starts a new tile.
    void PlaceImage(int index, const std::string& sprite);
};

} // namespace Customization::View::Layout
