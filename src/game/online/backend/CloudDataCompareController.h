#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

class Image;
class Label;
class GamePrefHandler;
namespace Customization {
class AvatarDataApplier;
}

namespace com::tarvo::qel::server::core {

/// The comparison popup: the local save and the cloud copy side by side. A choice asks for the typed
/// confirmation; once it is given, the popup hides and the chosen save wins.
class CloudDataCompareController : public Component {
public:
    Ref<Label> localuserName, clouduserName;
    Ref<Label> localgemValue, cloudgemValue;
    Ref<Label> localBankNotesValue, cloudBankNotesValue;
    Ref<Label> localCoinsValue, cloudCoinsValue;
    Ref<Image> localCoinsImage, cloudCoinsImage;
    Ref<Label> locallevelCompleted, cloudlevelCompleted;
    Ref<Label> cloudlastTimeActive;
    Ref<Object> localCustomisationLoader, cloudCustomisationLoader;
    /// The two faces, dressed by this popup.
    Ref<Customization::AvatarDataApplier> localavatarDataApplier, cloudavatarDataApplier;

    void ChooseLocal();
    void ChooseCloud();
    /// The confirmation whose confirm keeps the local save.
    void GiveReward();

private:
    void OnEnable() override;
    void FillLocal();
    void FillCloud();
    /// Dresses one column's face with the face items and colours of a save's preferences; `convert` turns an
    /// old-form text of the cloud copy into the current form first.
    void ShowAvatar(GamePrefHandler& prefs, bool convert, const Ref<Customization::AvatarDataApplier>& applier,
                    const Ref<Object>& loader);
    void Confirm(bool local);
    Routine BindConfirmation(bool local);

    AUTHORED(CloudDataCompareController, localuserName, clouduserName, localgemValue, cloudgemValue,
             localBankNotesValue, cloudBankNotesValue, localCoinsValue, cloudCoinsValue, localCoinsImage,
             cloudCoinsImage, locallevelCompleted, cloudlevelCompleted, cloudlastTimeActive, localCustomisationLoader,
             cloudCustomisationLoader, localavatarDataApplier, cloudavatarDataApplier)
    OPERATIONS(CloudDataCompareController, ChooseLocal, ChooseCloud, GiveReward)
};

} // namespace com::tarvo::qel::server::core
