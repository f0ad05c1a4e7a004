#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

class Image;
class Label;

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

    void ChooseLocal();
    void ChooseCloud();
    /// The confirmation whose confirm keeps the local save.
    void GiveReward();

private:
    void OnEnable() override;
    void FillLocal();
    void FillCloud();
    void Confirm(bool local);
    Routine BindConfirmation(bool local);

    AUTHORED(CloudDataCompareController, localuserName, clouduserName, localgemValue, cloudgemValue,
             localBankNotesValue, cloudBankNotesValue, localCoinsValue, cloudCoinsValue, localCoinsImage,
             cloudCoinsImage, locallevelCompleted, cloudlevelCompleted, cloudlastTimeActive, localCustomisationLoader,
             cloudCustomisationLoader)
    OPERATIONS(CloudDataCompareController, ChooseLocal, ChooseCloud, GiveReward)
};

} // namespace com::tarvo::qel::server::core
