/*
 * Puts a question or a rewarded video on screen from a template and turns the player's tap into
 * one bool for the caller. The buttons of a dialog share one answer function, so whichever is
 * tapped first uses it up. For a video, PlayVideo fills in a VideoCountdown, whose Update runs the
 * time and swaps Skip for Close at the end.
 */
#include "local/dialogs/DrawnDialogs.h"

#include "base/Text.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <cmath>
#include <memory>

REGISTER(local::VideoCountdown)

namespace local {

namespace {

Ref<Object> Build(const char* templatePath) {
    auto dialog = SceneLoader::Instantiate(templatePath);
    DontDestroyOnLoad(dialog);
    return dialog;
}

void SetText(const Ref<Object>& dialog, std::string_view path, const std::string& text) {
    if (auto object = dialog->FindChild(path))
        if (auto label = object->GetComponent<Label>()) label->SetText(text);
}

/// Calls `answer` with `value` on the first tap of `path`, then removes the dialog.
void OnTap(const Ref<Object>& dialog, std::string_view path, const std::shared_ptr<std::function<void(bool)>>& answer,
           bool value) {
    auto object = dialog->FindChild(path);
    if (!object) return;
    auto button = object->GetComponent<Button>();
    if (!button) return;
    button->onClick.Add(*button, [dialog, answer, value] {
        if (!*answer) return;
        // The shared function is emptied before the call, so a second tap, on this button or the
        // other, stops at the check above. A moved-from std::function has an unspecified state,
        // hence the explicit nullptr.
        auto call = std::move(*answer);
        *answer = nullptr;
        Destroy(dialog);
        call(value);
    });
}

} // namespace

void DrawnDialogs::Ask(const Question& question, std::function<void(bool)> onAnswer) {
    auto dialog = Build(QuestionTemplate);
    SetText(dialog, "Card/Title", question.title);
    SetText(dialog, "Card/Message", question.message);
    SetText(dialog, "Card/Confirm/Label", question.confirm);
    SetText(dialog, "Card/Cancel/Label", question.cancel);
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(onAnswer));
    OnTap(dialog, "Card/Confirm", answer, true);
    OnTap(dialog, "Card/Cancel", answer, false);
}

void DrawnDialogs::PlayVideo(double seconds, std::function<void(bool)> onEnd) {
    auto dialog = Build(VideoTemplate);
    auto countdown = dialog->AddComponent<VideoCountdown>();
    if (auto counter = dialog->FindChild("Card/Progress/Label")) countdown->counter = counter->GetComponent<Label>();
    if (auto fill = dialog->FindChild("Card/Progress/Fill")) countdown->progress = fill->GetComponent<Image>();
    if (auto logo = dialog->FindChild("Card/Logo")) countdown->logo = logo->GetComponent<RectTransform>();
    countdown->seconds = seconds;
    countdown->skipButton = dialog->FindChild("Card/Skip");
    countdown->closeButton = dialog->FindChild("Card/Close");
    // Zero counts as finished, so without this the countdown would never run.
    countdown->secondsLeft = seconds;
    if (countdown->closeButton) countdown->closeButton->SetActive(false);
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(onEnd));
    OnTap(dialog, "Card/Skip", answer, false);
    OnTap(dialog, "Card/Close", answer, true);
}

void VideoCountdown::Update() {
    if (Finished()) return;
    // The resting place is read once, before the first bob is added; read later, it would include
    // the offset and the logo would drift.
    if (!started && logo) logoAt = logo->anchoredPosition;
    started = true;
    secondsLeft -= Time::UnscaledDeltaTime();
    // With 30 seconds and 22.5 left, played is 7.5, the bar stands at 0.25 and the counter shows
    // 23. The clamp keeps a long last frame from pushing the bar past 1.
    double played = seconds - std::max(secondsLeft, 0.0);
    if (progress && seconds > 0) progress->fillAmount = static_cast<float>(played / seconds);
    if (logo)
        logo->anchoredPosition = logoAt + Vec2(0, static_cast<float>(16 * std::sin(played * 2 * 3.14159265 * 1.2)));
    if (counter) counter->SetText(std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft, 0.0)))));
    // Passed only in the frame that reaches zero, since later calls return at the top.
    if (!Finished()) return;
    if (skipButton) skipButton->SetActive(false);
    if (closeButton) closeButton->SetActive(true);
}

} // namespace local
