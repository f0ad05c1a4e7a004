#pragma once
#include "engine/animation/tween/Ease.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/PlayerData.h"

#include <string>

class Animator;
class Image;
class InputField;
class ParticleSystem;
class RectTransform;
class ToggleGrayscaleGroup;

/// The first-run screen on which the player picks the female or the male chef and types a name. The pick only
/// sets the screen's look and the reported choice: Play stores the default chef, "Robin" in the female outfit,
/// saves, and moves on to the story's screen once the avatar onboarding has gone past its start.
class GenderSelectScreenController : public Component {
public:
    static constexpr const char* defaultName = "Robin";

    Ref<Animator> animator;
    std::string selectedSprite, unselectedSprite;
    Ref<Image> maleBG, femaleBG;
    Ref<RectTransform> maleParentTrans, femaleParentTrans;
    Ref<Object> maleSelectedIcon, femaleSelectedIcon;
    Ref<ParticleSystem> maleVFX, femaleVFX;
    /// The Play button's grey look while the name is not valid.
    Ref<ToggleGrayscaleGroup> grayscaleGroup;
    Ref<InputField> _nameInputField;
    /// The object of the Play button.
    Ref<Object> _okayBtn;
    Ref<Object> continueBtnVFX;
    /// The name panel; it moves up out of the way of the on-screen keyboard.
    Ref<RectTransform> enterNamePopup;
    float tweenDuration = 0.25f;
    Ease tweenEase = Ease::OutBack;
    float unselectedScale = 0.86f, selectedScale = 1;
    float popupOffsetWhenKeypadActive = 360, popupInitialPosition = 60;

    PLAYERGENDER _tempGender = PLAYERGENDER::FEMALE;
    std::string _playerName;
    std::string _enteredText;
    bool isValidName = false;
    /// 1 while that chef's effect has been started since the other chef was chosen.
    int playVFXCountFemale = 0, playVFXCountMale = 0;

    void FemaleSelected();
    void MaleSelected();
    void ValidateName();
    void OnValueChanged(std::string text);
    void OnEndEdit(std::string text);
    /// The name field is being edited: its placeholder empties and the panel moves up over the keyboard.
    void OnSelect();
    /// The edit has ended: the name is checked and the panel moves back.
    void OnDeselect();
    void MoveScreenToAvoidOverlap(float pos);
    /// Opens the on-screen keyboard on the name field once the screen has come in.
    void PopupKeyboard();
    void ReadName(std::string text);
    void Play();
    void PerformPlay();
    /// Stores the default chef and saves; past the onboarding's start, the story's screen follows.
    void ProcessAfterPlayClick();
    /// A developer field's number becomes the panel's raised position.
    void ChangeOffesetCheat(std::string text);

    AUTHORED(GenderSelectScreenController, animator, selectedSprite, unselectedSprite, maleBG, femaleBG,
             maleParentTrans, femaleParentTrans, maleSelectedIcon, femaleSelectedIcon, maleVFX, femaleVFX,
             grayscaleGroup, _nameInputField, _okayBtn, continueBtnVFX, enterNamePopup, tweenDuration, tweenEase,
             unselectedScale, selectedScale, popupOffsetWhenKeypadActive, popupInitialPosition)
    FIELD_MARKS(GenderSelectScreenController, Sprite(selectedSprite), Sprite(unselectedSprite),
                Required(_nameInputField), Required(_okayBtn))
    OPERATIONS(GenderSelectScreenController, FemaleSelected, MaleSelected, ValidateName, OnValueChanged, OnEndEdit,
               OnSelect, OnDeselect, MoveScreenToAvoidOverlap, PopupKeyboard, ReadName, Play, ChangeOffesetCheat)

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    /// One chef's card chosen, the other's set back.
    void Select(PLAYERGENDER gender);
    void MovePanel(float y);
    Routine WaitForAnalytics();
    Routine OpenKeyboard();
    /// Whether the name field was being edited at the last frame: its selection and deselection follow it.
    bool fieldFocused = false;
};
