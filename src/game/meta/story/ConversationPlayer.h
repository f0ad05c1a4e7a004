#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "engine/animation/tween/Ease.h"
#include "engine/animation/tween/Tween.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/meta/story/StoryData.h"

#include <functional>
#include <string>

class Image;
class Label;
class RectTransform;
class SkeletonGraphic;

namespace Customization {
class AvatarSkin;
} // namespace Customization

namespace UI {
class NarrativeNameTabController;
class NarrativeScreenController;
} // namespace UI

namespace StoryModule {

struct DialogueBoxSpecificData {
    TriggerDialogueBoxType dialogueBoxType = TriggerDialogueBoxType::DialogueTextBox;
    std::string dialogueBoxSpecificSprite;
    std::string arrowSpecificSprite;
    RECORD(DialogueBoxSpecificData, dialogueBoxType, dialogueBoxSpecificSprite, arrowSpecificSprite)
};

/// One box image restyled per box type, with its arrow.
struct DialogueBoxSourceData {
    Ref<Image> sourceImage;
    Ref<Image> arrowImage;
    List<DialogueBoxSpecificData> dialogueBoxesSpriteData;
    RECORD(DialogueBoxSourceData, sourceImage, arrowImage, dialogueBoxesSpriteData)
    /// Shows the sprites of that box type; an image keeps its sprite when the type has none for it.
    void SetDialogueBoxSprite(TriggerDialogueBoxType type) const;
};

/// Plays one conversation on the narrative screen: runs its events one after another, types each line under the
/// speaker's name tab, slides the two portraits in and out with their expressions, changes the pictures, plays fly
/// effects and narration boxes, and tells the screen when the conversation is over.
class ConversationPlayer : public Component {
public:
    Ref<UI::NarrativeScreenController> narrativeScreen;
    Ref<Label> dialogText;
    Ref<Label> infoDialogueText;
    Ref<UI::NarrativeNameTabController> rightNameTab, leftNameTab;
    Ref<RectTransform> rightInRectTrans, leftInRectTrans, rightOutRectTrans, leftOutRectTrans;
    Ref<SkeletonGraphic> rightCharSkeleton, leftCharSkeleton;
    Ref<Object> rightCharacterParent, leftCharacterParent;
    Ref<RectTransform> rightCharRect, leftCharRect;
    Ref<Image> backgroundImage, overlayBGImage, flashbackImage;
    Ref<Object> continueButton;
    Ref<Object> animatedHand;
    Ref<Object> intertitleGO;
    Ref<Label> intertitleText;
    /// The player's avatar, dressed in what the player wears; it stands on the anchor of the side it enters.
    Ref<Customization::AvatarSkin> customizeCharacterAvatarSkin;
    std::string typewriterAudio;
    List<Ref<Object>> _dialogAnimationObjectList;
    List<DialogueBoxSourceData> listOfDialogueBoxes;
    Ref<Object> infoDialogueBox, dialogueBox;

    float textAppearDelay = 0.15f;
    float textWritingSpeed = 40;
    float textWrittingTimeMin = 0.4f, textWrittingTimeMax = 2.5f;
    float textWritingTime = 0;
    float characterMoveTime = 0.35f;
    float characterAppearTime = 0.3f, characterDisappearTime = 0.3f;
    Ease characterMoveEase = Ease::OutCubic, characterAppearEase = Ease::Linear;
    float flashbackImageAppearTime = 0.5f, flashbackImageDisappearTime = 0.5f;
    Ease flashbackAppearEase = Ease::Linear;
    float nonSpeakingScale = 0.52f, speakingScale = 0.6f;
    float speakScaleDuration = 0.3f;
    Ease speakScaleEase = Ease::Linear;
    float shrinkScale = 0.3f;
    float shrinkDuration = 0.4f;
    float dialogAnimationSpeedMultipler = 1;
    /// Draws the player's chef as the player's avatar.
    bool isCustomizationEnable = true;

    Conversation _conv;
    int _dialogIndex = 0;
    int _actualDialogIndex = 0;
    std::string _textToWrite;
    bool _sameCharacterContinuesNext = false;
    std::string _playerName, _playerNameTitle, _playerNameBody;
    PLAYERGENDER _playerGender = PLAYERGENDER::FEMALE;
    bool _ifTyping = false;
    bool _ifCanClick = false;
    bool isFirstTIme = true;

    void Init();
    void StartConversation(const Conversation& conv, int startIndex);
    void ClickListener();
    void IntertitleClickListener();
    void OnSkipAnimation();
    void ShowHideHandOnNarration(bool show);
    int GetCurrentDialogIndex() const { return _dialogIndex; }
    float DialogBoxAnimation(bool init);
    /// Ends the playback at once, as after the last event: the screen routes on.
    void EndAtOnce();

    void ExecutionOver(float delay);
    void DelayThenNextDialog();
    void DelayConversationOver();
    void TypingOver();

    AUTHORED(ConversationPlayer, narrativeScreen, dialogText, infoDialogueText, rightNameTab, leftNameTab,
             rightInRectTrans, leftInRectTrans, rightOutRectTrans, leftOutRectTrans, rightCharSkeleton,
             leftCharSkeleton, rightCharacterParent, leftCharacterParent, rightCharRect, leftCharRect, backgroundImage,
             overlayBGImage, flashbackImage, continueButton, animatedHand, intertitleGO, intertitleText,
             typewriterAudio, _dialogAnimationObjectList, listOfDialogueBoxes, infoDialogueBox, dialogueBox,
             textAppearDelay, textWritingSpeed, textWrittingTimeMin, textWrittingTimeMax, characterMoveTime,
             characterAppearTime, characterDisappearTime, characterMoveEase, characterAppearEase,
             flashbackImageAppearTime, flashbackImageDisappearTime, flashbackAppearEase, nonSpeakingScale,
             speakingScale, speakScaleDuration, speakScaleEase, shrinkScale, shrinkDuration,
             dialogAnimationSpeedMultipler, isCustomizationEnable, customizeCharacterAvatarSkin)
    FIELD_MARKS(ConversationPlayer, Required(narrativeScreen), Required(dialogText), Required(rightNameTab),
                Required(leftNameTab), Required(rightCharRect), Required(leftCharRect), Sound(typewriterAudio))
    OPERATIONS(ConversationPlayer, ClickListener, IntertitleClickListener, DelayThenNextDialog, DelayConversationOver)

protected:
    void OnDisable() override;

private:
    void ExecuteDialogEvent();
    void Execute(const DialogEvent& event);
    void ConverstationOver();
    void PlayDialog(const DialogEvent& event);
    void SelectDialogueBox(TriggerDialogueBoxType type);
    void StartTypewriter(const Ref<Label>& target, const std::string& text);
    void ForceComplete();
    void PostDialogClick();
    void PlayCharacter(const DialogEvent& event);
    void PlayNarrationBox(const std::string& key);
    void PlayFlyVFX(VFX::VFXPrefabType type, ScreenSide side);
    void ChangeBackground(const std::string& sprite);
    void ChangeOverlayBGImage(const std::string& sprite);
    void FlashbackIn(const std::string& sprite);
    void FlashbackChange(const std::string& sprite);
    void FlashbackOut();
    Routine FirstLine(std::string text);
    Routine NarrationBox(std::string key);
    void PlayExpression(const Ref<SkeletonGraphic>& skeleton, const Character& character, ExpressionType expression);
    void Fade(const Ref<SkeletonGraphic>& skeleton, float alpha, float duration);
    /// The avatar's skeleton, when the player's chef is drawn as the avatar.
    Ref<SkeletonGraphic> customizeCharacter() const;
    void PlayAvatarExpression(ExpressionType expression);
    void PutAvatarOnSide(bool right);

    Ref<Label> _targetTMP;
    Tween handTweenDelay;
    bool hasHandTween = false;
};

} // namespace StoryModule
