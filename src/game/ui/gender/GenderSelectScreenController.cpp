/*
 * Drives the chef choice and the name entry. Enabling the screen fills in the default name, checks
 * it and selects the female card. From then on Update watches the name field's focus and turns
 * each change into OnSelect or OnDeselect, which move the panel and handle the placeholder.
 * ValidateName alone decides whether the Play button reacts, and its grey look and effect follow
 * the same result. Play writes to the shared player record before it saves, and only then may
 * change the screen.
 */
#include "game/ui/gender/GenderSelectScreenController.h"

#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/tween/Tween.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/online/services/device/AnalyticsServiceManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/framework/widgets/ToggleGrayscaleGroup.h"

#include <charconv>

REGISTER(GenderSelectScreenController)

namespace {

constexpr float panelMoveSeconds = 0.2f;

void Click() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

// Inner spaces stay, so "  Ann Lee " becomes "Ann Lee", and a text of blanks only becomes empty.
std::string Trimmed(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

/// Characters, not bytes: a name in any script counts as it reads.
int CharacterCount(const std::string& text) {
    int count = 0;
    // In UTF-8 the continuation bytes have the top bits 10, so skipping them counts one per code
    // point: "Zoë" takes four bytes and counts as 3.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace

void GenderSelectScreenController::OnEnable() {
    _nameInputField->SetText(defaultName);
    // The engine's tweens need no set-up.
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet()) flow->backScreenElement = nullptr;
    // Starting from the field's real state keeps the first Update from reporting a focus change
    // that did not happen.
    fieldFocused = _nameInputField->IsFocused();
    ValidateName();
    // This takes the same path as a tap, so opening the screen also plays the click and reports a
    // choice.
    FemaleSelected();
}

void GenderSelectScreenController::Start() {
    StartRoutine(WaitForAnalytics());
}

Routine GenderSelectScreenController::WaitForAnalytics() {
    co_await WaitUntil([] { return AnalyticsServiceManager::IsServiceInitSuccess(); });
}

void GenderSelectScreenController::Update() {
    bool focused = _nameInputField && _nameInputField->IsFocused();
    // Acting only on a change makes OnSelect and OnDeselect run once per edit, not once per frame.
    if (focused == fieldFocused) return;
    fieldFocused = focused;
    if (focused)
        OnSelect();
    else
        OnDeselect();
}

void GenderSelectScreenController::FemaleSelected() {
    Select(PLAYERGENDER::FEMALE);
}

void GenderSelectScreenController::MaleSelected() {
    Select(PLAYERGENDER::MALE);
}

// Both cards are set on each call, so the result does not depend on which one was chosen before.
// Every scene reference used here may be missing, and its part is then skipped.
void GenderSelectScreenController::Select(PLAYERGENDER gender) {
    Click();
    _tempGender = gender;
    bool female = gender == PLAYERGENDER::FEMALE;
    if (femaleSelectedIcon) femaleSelectedIcon->SetActive(female);
    if (maleSelectedIcon) maleSelectedIcon->SetActive(!female);
    if (femaleBG) femaleBG->SetSprite(female ? selectedSprite : unselectedSprite);
    if (maleBG) maleBG->SetSprite(female ? unselectedSprite : selectedSprite);
    const auto& chosen = female ? femaleParentTrans : maleParentTrans;
    const auto& other = female ? maleParentTrans : femaleParentTrans;
    if (chosen)
        Tween::Scale(chosen->ObjectRef(), Vec3{selectedScale, selectedScale, 1}, tweenDuration).SetEase(tweenEase);
    if (other)
        Tween::Scale(other->ObjectRef(), Vec3{unselectedScale, unselectedScale, 1}, tweenDuration).SetEase(tweenEase);
    if (animator) animator->SetTrigger("Name");
    auto& otherVFX = female ? maleVFX : femaleVFX;
    auto& chosenVFX = female ? femaleVFX : maleVFX;
    if (otherVFX) otherVFX->Stop(true);
    int& chosenCount = female ? playVFXCountFemale : playVFXCountMale;
    int& otherCount = female ? playVFXCountMale : playVFXCountFemale;
    // The counters keep a repeated tap from restarting the effect. The first female tap sets her
    // count to 1 and plays; a second finds 1 and leaves the effect alone. A male tap resets her
    // count to 0, so her next tap plays again.
    if (chosenCount == 0) {
        chosenCount = 1;
        otherCount = 0;
        if (chosenVFX) chosenVFX->Play();
    }
    AnalyticsMediator::FireCharacterSelectedEvent(std::string(EnumName(_tempGender)));
}

// The name is measured after trimming. With a minimum of 3, " Al " fails with 2 characters and
// "Zoë" passes. Without a game manager, one character is enough.
void GenderSelectScreenController::ValidateName() {
    _enteredText = Trimmed(_nameInputField->text);
    int minimum = 1;
    if (auto manager = GameManager::instance.TryGet()) minimum = manager->minimumCharacterLimit;
    // The separate check for empty text keeps a blank name invalid even if the limit is 0.
    isValidName = !_enteredText.empty() && CharacterCount(_enteredText) >= minimum;
    auto button = _okayBtn->GetComponent<Button>();
    if (button) button->interactable = isValidName;
    if (isValidName) {
        if (grayscaleGroup) grayscaleGroup->GrayscaleOff();
        if (continueBtnVFX) continueBtnVFX->SetActive(true);
        return;
    }
    if (auto placeholder =
            _nameInputField->placeholder ? _nameInputField->placeholder->GetComponent<Label>() : Ref<Label>()) {
        // The placeholder offers the stored player name, or nothing when there is no player
        // record.
        auto player = GameLink::instance ? GameLink::instance->GetPlayerData() : Shared<PlayerData>();
        placeholder->SetText(player ? player->playerName : "");
    }
    if (grayscaleGroup) grayscaleGroup->GrayscaleOn();
    if (continueBtnVFX) continueBtnVFX->SetActive(false);
}

void GenderSelectScreenController::OnValueChanged(std::string) {
    ValidateName();
}

void GenderSelectScreenController::OnEndEdit(std::string) {
    ValidateName();
}

void GenderSelectScreenController::OnSelect() {
    if (auto placeholder =
            _nameInputField->placeholder ? _nameInputField->placeholder->GetComponent<Label>() : Ref<Label>())
        placeholder->SetText("");
    MovePanel(popupOffsetWhenKeypadActive);
}

void GenderSelectScreenController::OnDeselect() {
    // For a name that is not valid, this also refills the placeholder that OnSelect emptied.
    ValidateName();
    MovePanel(popupInitialPosition);
}

void GenderSelectScreenController::MoveScreenToAvoidOverlap(float pos) {
    MovePanel(pos);
}

void GenderSelectScreenController::MovePanel(float y) {
    if (!enterNamePopup) return;
    // The horizontal position is kept; only the height is animated.
    Tween::AnchorPos(enterNamePopup, Vec2{enterNamePopup->anchoredPosition.x, y}, panelMoveSeconds);
}

void GenderSelectScreenController::PopupKeyboard() {
    StartRoutine(OpenKeyboard());
}

Routine GenderSelectScreenController::OpenKeyboard() {
    // Selecting the field waits until the screen switch has finished; with no screen flow there is
    // nothing to wait for.
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
        return flow && flow->isSwitchAnimPending;
    });
    co_await WaitEndOfFrame();
    co_await WaitFrame();
    // The field may have been destroyed during the waits, so it is checked again here.
    if (!_nameInputField) co_return;
    if (auto events = EventSystem::Current()) events->SetSelected(_nameInputField->ObjectRef());
}

void GenderSelectScreenController::ReadName(std::string text) {
    _playerName = std::move(text);
}

void GenderSelectScreenController::Play() {
    PerformPlay();
}

void GenderSelectScreenController::PerformPlay() {
    Click();
    ProcessAfterPlayClick();
}

void GenderSelectScreenController::ProcessAfterPlayClick() {
    auto link = GameLink::instance;
    auto player = link ? link->GetPlayerData() : Shared<PlayerData>();
    if (player) {
        // The default chef, whatever was picked or typed: the pick only sets the look and the reported choice.
        player->playerGender = PLAYERGENDER::FEMALE;
        player->playerName = defaultName;
    }
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::PLAYER_DATA);
    // A count of 0 or 1 stays on this screen with the data already saved; from 2 on the story's
    // screen follows.
    if (!link || link->GetOnBoardPlayed() <= 1) return;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (flow && flow->narrativeScreenMainMenu) flow->SwitchToScreen(flow->narrativeScreenMainMenu);
}

void GenderSelectScreenController::ChangeOffesetCheat(std::string text) {
    if (text.empty()) return;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be an integer that fits: "420" and "-20" are taken, while "42px", "4.5"
    // and an overflowing number are reported and leave the offset as it was. A new offset applies
    // from the next OnSelect.
    if (error != std::errc() || end != text.data() + text.size()) {
        QelDebug::LogError("Enter numbers only");
        return;
    }
    popupOffsetWhenKeypadActive = static_cast<float>(value);
}
