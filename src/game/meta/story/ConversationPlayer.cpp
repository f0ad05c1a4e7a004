/*
 * Plays a conversation as a list of events, one after another. StartConversation stores a copy and
 * ExecuteDialogEvent hands the event at _dialogIndex to Execute; spoken lines and narration then
 * wait for a tap, while the other events move on by themselves. Both ways meet in ExecutionOver,
 * which advances the index and schedules the next event. The flags _ifCanClick and _ifTyping
 * decide what a tap does. Init has to run before the first line, since it sets the player's name
 * and gender and collapses the dialogue box that this line pops open.
 */
#include "game/meta/story/ConversationPlayer.h"

#include "base/Text.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/AvatarSkin.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/story/StoryManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/narrative/NarrativeNameTabController.h"
#include "game/ui/narrative/NarrativeScreenController.h"
#include <cmath>

namespace StoryModule {

REGISTER(ConversationPlayer)

namespace {

// Names the typing tween, so that OnDisable and ForceComplete can stop it without holding a
// handle.
constexpr const char* TypingId = "TYPING_NARRATION";
// Length of the box's pop before dialogAnimationSpeedMultipler is applied.
constexpr float boxPopSeconds = 0.3f;

std::string Translate(const std::string& key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a player name that itself contains the token
    // is not replaced again and the loop ends. The token must not be empty, as an empty one would
    // match at every position.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

/// Counts the characters a label shows: markup tags count for nothing, a multi-byte character for one.
int VisibleLength(const std::string& text) {
    int count = 0;
    bool inTag = false;
    for (unsigned char c : text) {
        // The opening bracket is tested before the count and the closing one after it, so neither
        // is counted. Bytes of the form 10xxxxxx continue a character and are skipped: "<b>Hé</b>"
        // gives 2. A '<' that is not closed ends the counting for the rest of the text.
        if (c == '<') inTag = true;
        if (!inTag && (c & 0xC0) != 0x80) ++count;
        if (c == '>') inTag = false;
    }
    return count;
}

/// Counts UTF-16 units with markup, as the typing time is measured.
int Utf16Length(const std::string& text) {
    int units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;
        // A lead byte from 0xF0 up starts a four-byte character, which takes two UTF-16 units.
        // Tags count here: "<b>Hé</b>" gives 9.
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

Vec3 WorldOf(const Ref<RectTransform>& rect) {
    return rect ? rect->object().transform().Position() : Vec3{};
}

/// Slides a portrait's frame to a mark's x; the marks share the frames' placement, so anchored positions compare.
Tween SlideTo(const Ref<RectTransform>& frame, const Ref<RectTransform>& mark, float duration) {
    // Without a mark the goal is the frame's own x, so the portrait stays where it is. The frame
    // itself must exist.
    float x = mark ? mark->anchoredPosition.x : frame->anchoredPosition.x;
    return Tween::AnchorPos(frame, Vec2{x, frame->anchoredPosition.y}, duration);
}

} // namespace

// The first entry of the wanted type wins. A sprite left empty in it keeps the picture already
// shown, and both images are switched on even when no entry matches.
void DialogueBoxSourceData::SetDialogueBoxSprite(TriggerDialogueBoxType type) const {
    for (const auto& entry : dialogueBoxesSpriteData) {
        if (entry.dialogueBoxType != type) continue;
        if (sourceImage && !entry.dialogueBoxSpecificSprite.empty())
            sourceImage->SetSprite(entry.dialogueBoxSpecificSprite);
        if (arrowImage && !entry.arrowSpecificSprite.empty()) arrowImage->SetSprite(entry.arrowSpecificSprite);
        break;
    }
    if (sourceImage) sourceImage->object().SetActive(true);
    if (arrowImage) arrowImage->object().SetActive(true);
}

void ConversationPlayer::OnDisable() {
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow)
        if (const auto& linker = flow->GetUiLinker()) linker->ResetGlobalAvatar();
    // Stops what could still run after the screen is gone: the typing, a scheduled next event, and
    // the typewriter sound, which TypingOver would otherwise have ended.
    Tweens::Kill(TypingId);
    CancelInvoke();
    if (auto audio = AudioController::instance.TryGet()) audio->StopTypeWriterAudio();
}

void ConversationPlayer::Init() {
    // Defaults first, then the saved player's values where there are any.
    _playerName = Helper::playerName;
    _playerGender = Helper::playerGender();
    if (auto link = GameLink::instance)
        if (auto player = link->GetPlayerData()) {
            // A save whose player has not named the chef yet reads the default name.
            if (!player->playerName.empty()) _playerName = player->playerName;
            // Taken from the save even when the name is still empty, so the lines suit the chosen
            // gender before a name exists.
            _playerGender = player->playerGender;
        }
    _playerNameTitle = _playerName;
    _playerNameBody = _playerName;
    Show(continueButton, false);
    ShowHideHandOnNarration(false);
    // Makes the box parts invisible and zero-sized at once; FirstLine relies on that starting
    // point for its pop.
    DialogBoxAnimation(true);
    isFirstTIme = true;
    _ifCanClick = false;
    _ifTyping = false;
    CancelInvoke();
}

void ConversationPlayer::StartConversation(const Conversation& conv, int startIndex) {
    // The caller's conversation may be gone by the end of the frame, so a copy travels with the
    // routine. It is passed as a parameter and not captured, because a coroutine's parameters live
    // in its own frame while the captures of a temporary lambda die with the lambda.
    Conversation copy = conv;
    Ref<ConversationPlayer> self(this);
    // Waits for the end of the current frame, as the player's routine does.
    StartRoutine([](Ref<ConversationPlayer> self, Conversation conv, int startIndex) -> Routine {
        co_await WaitEndOfFrame();
        if (!self) co_return;
        self->_conv = std::move(conv);
        // Counts the spoken lines played in this run, so it starts at 0 even when startIndex skips
        // events.
        self->_actualDialogIndex = 0;
        self->_dialogIndex = startIndex;
        self->ExecuteDialogEvent();
    }(self, std::move(copy), startIndex));
}

// Ends without the characterMoveTime wait that ConverstationOver puts before the same two steps.
void ConversationPlayer::EndAtOnce() {
    _conv = {};
    _dialogIndex = 0;
    OnSkipAnimation();
    if (narrativeScreen) narrativeScreen->AllDialogsOver();
}

void ConversationPlayer::ExecuteDialogEvent() {
    // An empty conversation or a start index out of range goes straight to the ending.
    if (_dialogIndex < 0 || _dialogIndex >= _conv.dialogEvents.Count()) {
        ConverstationOver();
        return;
    }
    Execute(_conv.dialogEvents[_dialogIndex]);
}

void ConversationPlayer::Execute(const DialogEvent& event) {
    switch (event.eventType) {
    case DialogEventType::None: ExecutionOver(event.delay); break;
    // Dialog and Narration are the two kinds that do not call ExecutionOver here: the player's tap
    // does it later.
    case DialogEventType::Dialog: PlayDialog(event); break;
    case DialogEventType::Character:
        PlayCharacter(event);
        // No delay, so the next event begins while the portrait is still moving; a line placed
        // after an entrance is typed as the speaker slides in.
        ExecutionOver(0);
        break;
    case DialogEventType::Camera:
        QelDebug::Log("Camera Action");
        ExecutionOver(event.delay);
        break;
    case DialogEventType::Events:
        switch (event.triggerEventType) {
        case TriggerEventType::BackgroundImage: ChangeBackground(event.parameter); break;
        case TriggerEventType::FlashbackImageIn: FlashbackIn(event.parameter); break;
        case TriggerEventType::FlashbackImageChange: FlashbackChange(event.parameter); break;
        case TriggerEventType::FlashbackImageOut: FlashbackOut(); break;
        case TriggerEventType::OverlayBGImage: ChangeOverlayBGImage(event.parameter); break;
        // A trigger type without a case has no effect of its own but still moves on below, so the
        // conversation does not stall.
        default: break;
        }
        ExecutionOver(event.delay);
        break;
    case DialogEventType::FlyVFX:
        PlayFlyVFX(event.prefabType, event.screenSide);
        ExecutionOver(event.delay);
        break;
    case DialogEventType::Narration: PlayNarrationBox(event.narrationTextKey); break;
    }
}

// Taps are off until the next event starts, and the index already points to that event during the
// delay. After the last of three events it becomes 3, which DelayThenNextDialog recognises as the
// end. Invoke finds that method by its name, so the string has to follow a rename.
void ConversationPlayer::ExecutionOver(float delay) {
    _ifCanClick = false;
    _dialogIndex += 1;
    Invoke("DelayThenNextDialog", delay);
}

void ConversationPlayer::DelayThenNextDialog() {
    _ifCanClick = true;
    if (_dialogIndex < _conv.dialogEvents.Count())
        ExecuteDialogEvent();
    else
        ConverstationOver();
}

void ConversationPlayer::ConverstationOver() {
    // Gives a portrait that has just begun to leave the time to finish its slide before the stage
    // is cleared.
    Invoke("DelayConversationOver", characterMoveTime);
}

void ConversationPlayer::DelayConversationOver() {
    OnSkipAnimation();
    if (narrativeScreen) narrativeScreen->AllDialogsOver();
}

// ---- Lines ----

void ConversationPlayer::PlayDialog(const DialogEvent& event) {
    Show(infoDialogueBox, false);
    if (dialogueBox) {
        // NarrationBox switches this parent off, so a line that follows narration has to switch it
        // on again.
        if (auto parent = dialogueBox->Parent()) parent->SetActive(true);
    }
    // Reported before the increment, so the first line has number 0.
    if (auto story = StoryManager::instance.TryGet()) story->DialogEventForAnalytics(_actualDialogIndex);
    _actualDialogIndex += 1;
    std::string text = Translate(_playerGender == PLAYERGENDER::MALE ? event.maleDialogKey : event.femaleDialogKey);
    ReplaceAll(text, "#Player#", _playerNameBody);
    _sameCharacterContinuesNext = event.sameCharacterContinuesNext;
    const Character* character = StoryLibrary::Get().FindCharacter(event.character);
    // The player's character bears the saved name, any other its translated one. A character the
    // library does not know gets an empty name, and the line is still played.
    std::string speaker = character && character->isPlayer ? _playerNameTitle
                          : character                      ? Translate(character->characterNameKey)
                                                           : std::string();
    // The speaker's side grows and shows its name tab while the other shrinks and hides its own.
    // The box is mirrored through the sign of its x scale, 1 for left and -1 for right. Any other
    // side leaves all of this unchanged.
    if (event.screenSide == ScreenSide::Left) {
        if (rightNameTab) rightNameTab->HideIfOpenSimple();
        if (leftNameTab) leftNameTab->ShowSimple(speaker);
        Tween::Scale(rightCharRect->ObjectRef(), nonSpeakingScale, speakScaleDuration).SetEase(speakScaleEase);
        Tween::Scale(leftCharRect->ObjectRef(), speakingScale, speakScaleDuration).SetEase(speakScaleEase);
        if (dialogueBox) dialogueBox->transform().localScale.x = 1;
    } else if (event.screenSide == ScreenSide::Right) {
        if (leftNameTab) leftNameTab->HideIfOpenSimple();
        if (rightNameTab) rightNameTab->ShowSimple(speaker);
        Tween::Scale(rightCharRect->ObjectRef(), speakingScale, speakScaleDuration).SetEase(speakScaleEase);
        Tween::Scale(leftCharRect->ObjectRef(), nonSpeakingScale, speakScaleDuration).SetEase(speakScaleEase);
        if (dialogueBox) dialogueBox->transform().localScale.x = -1;
    }
    SelectDialogueBox(event.dialogueBoxType);
    // The box pops open before the first line only; later lines are typed into the open box at
    // once.
    if (isFirstTIme) {
        isFirstTIme = false;
        StartRoutine(FirstLine(text));
    } else {
        dialogText->SetText("");
        StartTypewriter(dialogText, text);
    }
}

// The text is taken by value because the routine uses it after PlayDialog and its local string are
// gone.
Routine ConversationPlayer::FirstLine(std::string text) {
    _ifCanClick = false;
    // The wait is the fixed 0.2 seconds that DialogBoxAnimation returns, not the pop's own length.
    // With a multiplier of 1 the pop lasts 0.3 seconds, so the typewriter is started while the box
    // is still growing.
    float wait = DialogBoxAnimation(false);
    co_await WaitSeconds(wait);
    _ifCanClick = true;
    dialogText->SetText("");
    StartTypewriter(dialogText, text);
}

void ConversationPlayer::SelectDialogueBox(TriggerDialogueBoxType type) {
    for (const auto& box : listOfDialogueBoxes)
        box.SetDialogueBoxSprite(type);
}

void ConversationPlayer::StartTypewriter(const Ref<Label>& target, const std::string& text) {
    _targetTMP = target;
    _textToWrite = text;
    _ifTyping = true;
    // Stays off through textAppearDelay and is set again by the tween's OnStart, so a tap cannot
    // complete a line that has not begun to appear.
    _ifCanClick = false;
    // 60 units at a speed of 30 take 2 seconds, before the limits apply. A speed of zero or less
    // gives 0, which the clamp raises to the minimum. std::clamp requires that the minimum does
    // not exceed the maximum.
    textWritingTime = textWritingSpeed > 0 ? static_cast<float>(Utf16Length(text)) / textWritingSpeed : 0;
    textWritingTime = std::clamp(textWritingTime, textWrittingTimeMin, textWrittingTimeMax);
    QelDebug::Log(
        Format("Narration Speed Info - {0} - {1} - {2}", Utf16Length(text), textWritingSpeed, textWritingTime));
    if (auto audio = AudioController::instance.TryGet(); audio && !typewriterAudio.empty())
        audio->StartTypwriterAudio(typewriterAudio);
    if (!target) return;
    // The label receives the whole text at once and only the number of shown characters grows, so
    // a markup tag is never shown half written.
    target->SetText(text);
    target->visibleCharacters = 0;
    int length = VisibleLength(text);
    Ref<Label> label = target;
    Ref<ConversationPlayer> self(this);
    Tween::Float(0, static_cast<float>(length), textWritingTime,
                 [label](float shown) {
                     // The cast cuts off the fraction, so a character appears once the running
                     // value has fully reached it.
                     if (label) label->visibleCharacters = static_cast<int>(shown);
                 })
        .SetEase(Ease::Linear)
        .SetDelay(textAppearDelay)
        .SetId(TypingId)
        .OnStart([self] {
            if (self) self->_ifCanClick = true;
        })
        .OnComplete([self] {
            if (self) self->TypingOver();
        });
}

// The natural end of a line. With _ifTyping cleared, the next tap goes to PostDialogClick instead
// of ForceComplete.
void ConversationPlayer::TypingOver() {
    if (auto audio = AudioController::instance.TryGet()) audio->StopTypeWriterAudio();
    _ifTyping = false;
    // -1 lifts the limit, so the full text stands even if VisibleLength counted fewer characters
    // than the label has.
    if (_targetTMP) _targetTMP->visibleCharacters = -1;
    Show(continueButton, true);
    ShowHideHandOnNarration(true);
}

// The first tap on a line completes its typing and the second moves on. Narration is not typed, so
// a single tap moves on.
void ConversationPlayer::ClickListener() {
    if (!_ifCanClick) return;
    if (_ifTyping)
        ForceComplete();
    else
        PostDialogClick();
}

void ConversationPlayer::ForceComplete() {
    if (auto audio = AudioController::instance.TryGet()) audio->StopTypeWriterAudio();
    // The tween is stopped here, so this method itself does what TypingOver does at a natural end:
    // sound off, full text, continue button, hand, flag.
    Tweens::Kill(TypingId);
    CancelInvoke();
    if (_targetTMP) {
        _targetTMP->SetText(_textToWrite);
        _targetTMP->visibleCharacters = -1;
    }
    Show(continueButton, true);
    ShowHideHandOnNarration(true);
    _ifTyping = false;
}

// Also reached from a narration box, where _ifTyping is false. ExecutionOver switches taps off at
// once, so a quick second tap does not skip the next event.
void ConversationPlayer::PostDialogClick() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    Show(continueButton, false);
    ShowHideHandOnNarration(false);
    dialogText->SetText("");
    ExecutionOver(0);
}

// Has its own way forward and does not ask _ifCanClick.
void ConversationPlayer::IntertitleClickListener() {
    Show(intertitleGO, false);
    ExecutionOver(0);
}

void ConversationPlayer::ShowHideHandOnNarration(bool show) {
    // A hand still waiting from an earlier call is cancelled first, or it would appear over a line
    // that has already been tapped away. hasHandTween tells whether the handle refers to a tween
    // at all.
    if (hasHandTween) {
        handTweenDelay.Kill();
        hasHandTween = false;
    }
    Show(animatedHand, false);
    // The hint belongs to one level; elsewhere the hand is just kept hidden. There it appears
    // after three seconds without a tap, in unscaled time.
    if (!show || !GameManager::IsW01C01L01Running()) return;
    Ref<Object> hand = animatedHand;
    handTweenDelay = Tween::Delay(3, [hand] { Show(hand, true); }).SetUnscaled();
    hasHandTween = true;
}

float ConversationPlayer::DialogBoxAnimation(bool init) {
    for (const auto& part : _dialogAnimationObjectList) {
        if (!part) continue;
        // A part is faded through its Label or, failing that, its Image. A part with neither is
        // only scaled.
        Ref<Component> fader = part->GetComponent<Label>();
        if (!fader) fader = part->GetComponent<Image>();
        float duration = init ? 0 : dialogAnimationSpeedMultipler * boxPopSeconds;
        if (init) {
            if (fader) Tween::Fade(fader, 0, 0);
            part->transform().localScale = Vec3::Zero();
        } else {
            if (fader) Tween::Fade(fader, 1, duration);
            Tween::Scale(part, 1.0f, duration).SetEase(Ease::OutBack);
        }
    }
    // The same value for both directions and any multiplier; FirstLine uses it as its wait.
    return 0.2f;
}

// ---- Narration ----

void ConversationPlayer::PlayNarrationBox(const std::string& key) {
    // No tap counts until the box is up: a tap during the box's pop would start the next event under it.
    _ifCanClick = false;
    StartRoutine(NarrationBox(key));
}

Routine ConversationPlayer::NarrationBox(std::string key) {
    _ifCanClick = false;
    // The box gets its pop here too, since narration may come before the first spoken line, when
    // Init has left the parts collapsed.
    DialogBoxAnimation(false);
    co_await WaitSeconds(0.2f);
    if (dialogueBox) {
        if (auto parent = dialogueBox->Parent()) parent->SetActive(false);
    }
    Show(infoDialogueBox, true);
    if (infoDialogueText) infoDialogueText->SetText(Translate(key));
    _ifCanClick = true;
}

// ---- Characters ----

void ConversationPlayer::PlayExpression(const Ref<SkeletonGraphic>& skeleton, const Character& character,
                                        ExpressionType expression) {
    if (!skeleton || !skeleton->Valid()) return;
    // The enumerator's name is also the animation's name, so renaming an enumerator changes which
    // animation is looked up.
    std::string name(EnumName(expression));
    const auto& art = character.Skeleton(_playerGender);
    try {
        skeleton->SetAnimation(0, name, false);
        // The face is exchanged only if the art names one for this expression; otherwise the
        // present attachment stays. An error from the skeleton is logged and the conversation goes
        // on.
        if (auto face = art.FaceFor(name); !face.empty()) skeleton->Pose().SetAttachment("face", face);
    } catch (const std::exception& error) {
        QelDebug::Log(std::string(error.what()));
    }
}

// Changes the alpha alone, starting from its present value, so a caller that wants a full fade-in
// has to set the starting alpha first, as appear does. The callbacks test their own reference
// because the tween may outlast the portrait.
void ConversationPlayer::Fade(const Ref<SkeletonGraphic>& skeleton, float alpha, float duration) {
    if (!skeleton) return;
    Ref<SkeletonGraphic> target = skeleton;
    Tween::To<float>(
        *skeleton, [target] { return target ? target->color.a : 0.0f; },
        [target](float a) {
            if (target) target->color.a = a;
        },
        alpha, duration)
        .SetEase(characterAppearEase);
}

void ConversationPlayer::PlayCharacter(const DialogEvent& event) {
    const Character* character = StoryLibrary::Get().FindCharacter(event.character);
    if (!character) {
        // Nothing is moved, but Execute still goes on to the next event.
        QelDebug::Log("Story character missing - " + event.character);
        return;
    }
    auto movement = event.characterMovement;
    if (movement == CharacterMovement::None) return;
    // Movements not listed here use the left side's portrait, marks and name tab.
    bool right = movement == CharacterMovement::RightStay || movement == CharacterMovement::RightIn ||
                 movement == CharacterMovement::RightOut || movement == CharacterMovement::ShrinkInRight ||
                 movement == CharacterMovement::ShrinkOutRight;
    auto skeleton = right ? rightCharSkeleton : leftCharSkeleton;
    auto frame = right ? rightCharRect : leftCharRect;
    auto inMark = right ? rightInRectTrans : leftInRectTrans;
    auto outMark = right ? rightOutRectTrans : leftOutRectTrans;
    auto tab = right ? rightNameTab : leftNameTab;
    // The player's own chef is the player's avatar, dressed as on every other screen; the side's portrait stays
    // empty then.
    const bool avatar = character->isPlayer && isCustomizationEnable && customizeCharacter();
    auto load = [&] {
        if (!skeleton) return;
        const auto& art = character->Skeleton(_playerGender);
        // The portrait is shared by all characters of its side, so an entrance swaps in the new
        // rig and clips and then rebuilds the skeleton. The old animation name is emptied first,
        // as it belongs to the rig before.
        skeleton->rig = art.rig;
        skeleton->clipFiles = art.clipFiles;
        skeleton->animationName.clear();
        try {
            skeleton->Initialize(true);
        } catch (const std::exception& error) {
            QelDebug::Log(std::string(error.what()));
        }
    };
    auto expression = [&] {
        if (avatar)
            PlayAvatarExpression(event.expressionType);
        else
            PlayExpression(skeleton, *character, event.expressionType);
    };
    auto appear = [&](float from) {
        if (avatar) {
            // Hides whatever the side's portrait showed last, so that it does not stand behind the
            // avatar.
            if (skeleton) skeleton->color = Color{1, 1, 1, 0};
            PutAvatarOnSide(right);
            PlayAvatarExpression(event.expressionType);
            customizeCharacterAvatarSkin->SetColorsForAvatar(true, characterAppearTime);
            return;
        }
        load();
        // Set after load and before Fade, which starts from this alpha. Slides pass 0 and become
        // visible on the way; shrink-ins pass 1, because they appear by growing from zero size.
        if (skeleton) skeleton->color = Color{1, 1, 1, from};
        PlayExpression(skeleton, *character, event.expressionType);
        Fade(skeleton, 1, characterAppearTime);
    };
    auto disappear = [&] {
        expression();
        if (avatar)
            customizeCharacterAvatarSkin->SetColorsForAvatar(false, characterAppearTime);
        else
            Fade(skeleton, 0, characterAppearTime);
    };
    try {
        switch (movement) {
        case CharacterMovement::RightStay:
        case CharacterMovement::LeftStay: expression(); break;
        case CharacterMovement::RightIn:
        case CharacterMovement::LeftIn:
            appear(0);
            if (frame) SlideTo(frame, inMark, characterMoveTime).SetEase(characterMoveEase);
            break;
        case CharacterMovement::RightOut:
        case CharacterMovement::LeftOut:
            disappear();
            if (frame) {
                SlideTo(frame, outMark, characterMoveTime).SetEase(characterMoveEase);
                // Leaves the frame at listener size for whoever enters on this side next.
                Tween::Scale(frame->ObjectRef(), nonSpeakingScale, speakScaleDuration).SetEase(speakScaleEase);
            }
            if (tab) tab->HideIfOpenSimple();
            break;
        case CharacterMovement::ShrinkInRight:
        case CharacterMovement::ShrinkInLeft:
            appear(1);
            if (frame) {
                // Collapsed before the tween starts, so the portrait grows from nothing. The slide
                // below has zero duration: it places the frame at its mark instead of moving it
                // there.
                frame->object().transform().localScale = Vec3::Zero();
                Tween::Scale(frame->ObjectRef(), nonSpeakingScale, speakScaleDuration).SetEase(speakScaleEase);
                SlideTo(frame, inMark, 0).SetEase(characterMoveEase);
            }
            break;
        case CharacterMovement::ShrinkOutRight:
        case CharacterMovement::ShrinkOutLeft:
            disappear();
            if (frame) Tween::Scale(frame->ObjectRef(), shrinkScale, shrinkDuration).SetEase(speakScaleEase);
            if (tab) tab->HideIfOpenSimple();
            break;
        default: break;
        }
    } catch (const std::exception& error) {
        QelDebug::Log(std::string(error.what()));
    }
}

// Also serves as the test for whether an avatar can be used: an empty result makes PlayCharacter
// fall back to the ordinary portrait.
Ref<SkeletonGraphic> ConversationPlayer::customizeCharacter() const {
    if (!customizeCharacterAvatarSkin) return {};
    return customizeCharacterAvatarSkin->object().GetComponent<SkeletonGraphic>();
}

/// The expression plays as the animation of that name on the avatar's skeleton, once; an expression the rig lacks
/// is logged and the avatar keeps its pose.
void ConversationPlayer::PlayAvatarExpression(ExpressionType expression) {
    auto skeleton = customizeCharacter();
    if (!skeleton || !skeleton->Valid()) return;
    try {
        skeleton->SetAnimation(0, std::string(EnumName(expression)), false);
    } catch (const std::exception& error) {
        QelDebug::Log(std::string(error.what()));
    }
}

void ConversationPlayer::PutAvatarOnSide(bool right) {
    auto skeleton = customizeCharacter();
    auto anchor = right ? rightCharacterParent : leftCharacterParent;
    if (!skeleton || !anchor) return;
    // Both sides are switched off first and the chosen one on at the end, so the avatar's former
    // side does not stay visible.
    if (rightCharacterParent) rightCharacterParent->SetActive(false);
    if (leftCharacterParent) leftCharacterParent->SetActive(false);
    auto object = skeleton->ObjectRef();
    auto& transform = object->transform();
    // Takes the size from x without its sign and applies it to all three axes: an x of -0.8
    // becomes 0.8 throughout. Any mirroring then has to come from the side's parent.
    float scale = std::abs(transform.localScale.x);
    object->SetParent(anchor, false);
    transform.localPosition = Vec3::Zero();
    transform.localScale = Vec3{scale, scale, scale};
    object->SetActive(true);
    anchor->SetActive(true);
}

// ---- Pictures and effects ----

void ConversationPlayer::ChangeBackground(const std::string& sprite) {
    if (!backgroundImage) return;
    backgroundImage->SetSprite(sprite);
    backgroundImage->object().SetActive(true);
    // Tinted to 70 percent brightness, so the backdrop is darker than its picture; the overlay
    // image below keeps full colour.
    backgroundImage->color = Color{0.7f, 0.7f, 0.7f, 1};
}

void ConversationPlayer::ChangeOverlayBGImage(const std::string& sprite) {
    if (!overlayBGImage) return;
    overlayBGImage->SetSprite(sprite);
    overlayBGImage->object().SetActive(true);
    overlayBGImage->color = Color{1, 1, 1, 1};
}

void ConversationPlayer::FlashbackIn(const std::string& sprite) {
    if (!flashbackImage) return;
    flashbackImage->object().SetActive(true);
    flashbackImage->SetSprite(sprite);
    // Starts as transparent black, so the picture brightens while it fades in. FlashbackOut runs
    // the same way back.
    flashbackImage->color = Color{0, 0, 0, 0};
    Tween::ToColor(Ref<Component>(flashbackImage), Color{1, 1, 1, 1}, flashbackImageAppearTime)
        .SetEase(flashbackAppearEase);
}

// Exchanges the picture without a fade and does not switch the image on, so it shows only while a
// flashback is open.
void ConversationPlayer::FlashbackChange(const std::string& sprite) {
    if (flashbackImage) flashbackImage->SetSprite(sprite);
}

void ConversationPlayer::FlashbackOut() {
    if (!flashbackImage) return;
    Ref<Image> image = flashbackImage;
    // The object is switched off when the fade has ended; doing so at once would cut the fade
    // short.
    Tween::ToColor(Ref<Component>(flashbackImage), Color{0, 0, 0, 0}, flashbackImageDisappearTime)
        .SetEase(flashbackAppearEase)
        .OnComplete([image] {
            if (image) image->object().SetActive(false);
        });
}

void ConversationPlayer::PlayFlyVFX(VFX::VFXPrefabType type, ScreenSide side) {
    auto manager = VFX::FlyVFXManager::instance.TryGet();
    if (!manager) return;
    VFX::FlyVFXSettings settings;
    // Start and goal are the same point, so the effect plays in place, at the right portrait's
    // inner mark for Right and at the left one's for any other side.
    Vec3 at = WorldOf(side == ScreenSide::Right ? rightInRectTrans : leftInRectTrans);
    settings.originPos = at;
    settings.destinationPos = at;
    settings.flyVFXPrefabType = type;
    settings.duration = 1.5f;
    manager->PlayVFX(settings, false);
}

// ---- Clearing the stage ----

void ConversationPlayer::OnSkipAnimation() {
    Show(continueButton, false);
    ShowHideHandOnNarration(false);
    if (rightNameTab) rightNameTab->HideIfOpenSimple();
    if (leftNameTab) leftNameTab->HideIfOpenSimple();
    auto clear = [&](const Ref<SkeletonGraphic>& skeleton, const Ref<RectTransform>& frame,
                     const Ref<RectTransform>& outMark) {
        // The fade does not depend on the frame: a portrait without one still disappears, just
        // without sliding.
        Fade(skeleton, 0, characterAppearTime);
        if (!frame) return;
        SlideTo(frame, outMark, characterMoveTime).SetEase(characterMoveEase);
        Tween::Scale(frame->ObjectRef(), nonSpeakingScale, speakScaleDuration).SetEase(speakScaleEase);
    };
    clear(rightCharSkeleton, rightCharRect, rightOutRectTrans);
    clear(leftCharSkeleton, leftCharRect, leftOutRectTrans);
    for (const auto& part : _dialogAnimationObjectList) {
        if (!part) continue;
        Ref<Component> fader = part->GetComponent<Label>();
        if (!fader) fader = part->GetComponent<Image>();
        float duration = dialogAnimationSpeedMultipler * boxPopSeconds;
        // The reverse of the pop in DialogBoxAnimation, over the same length of time, so a later
        // conversation finds the parts collapsed.
        if (fader) Tween::Fade(fader, 0, duration);
        Tween::Scale(part, 0.0f, duration);
    }
    if (flashbackImage) flashbackImage->object().SetActive(false);
}

} // namespace StoryModule
