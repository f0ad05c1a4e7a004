/*
 * Animates labels, either counting a number up or down with a bounce or unscrambling a text from
 * left to right, and sorts goal types into two groups. Each count claims its label with a new
 * serial, and its updates write only while that serial is the latest, so overlapping counts don't
 * fight over the text.
 */
#include "game/ui/framework/presentation/GenericUtilities.h"

#include "base/Maths.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/kitchen/level/GoalType.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

#include <map>
#include <memory>

namespace {

constexpr float bounceStrength = 0.25f;
constexpr int bounceVibrato = 10;
constexpr float bounceElasticity = 10;

/// The serial of the count started last on each label; entries of destroyed labels are dropped as calls come.
std::map<std::weak_ptr<const Component>, unsigned, std::owner_less<>>& LatestCounts() {
    // `owner_less` orders by ownership, not by the pointer, so a key keeps its place in the map
    // after its label is destroyed.
    static std::map<std::weak_ptr<const Component>, unsigned, std::owner_less<>> latest;
    return latest;
}

unsigned ClaimLabel(const Label& label) {
    static unsigned serial = 0;
    auto& latest = LatestCounts();
    // Expired entries go on each claim, which keeps the map from growing with every label ever
    // counted.
    std::erase_if(latest, [](const auto& entry) { return entry.first.expired(); });
    latest[label.weak_from_this()] = ++serial;
    return serial;
}

bool IsLatest(const Label& label, unsigned serial) {
    auto& latest = LatestCounts();
    auto it = latest.find(label.weak_from_this());
    return it != latest.end() && it->second == serial;
}

// A replaced count isn't stopped here: if serial 2 claims the label of serial 1, the first tween
// runs on without writing, and its `done` is still called at its end.
void StartCount(const Ref<Label>& label, int from, int to, float seconds, float delay, bool unscaled,
                std::function<void()> done) {
    unsigned serial = ClaimLabel(*label);
    auto count = Tween::Float(static_cast<float>(from), static_cast<float>(to), seconds, [label, serial](float v) {
        if (label && IsLatest(*label, serial)) GenericUtilities::OnEffectUpdate(label, RoundToInt(v));
    });
    count.SetDelay(delay).SetUnscaled(unscaled);
    if (done) count.OnComplete(std::move(done));
}

void Bounce(const Ref<Label>& label, float seconds, float delay) {
    Ref<Object> object = label->ObjectRef();
    Tween::PunchScale(object, Vec3{bounceStrength, bounceStrength, bounceStrength}, seconds, bounceVibrato,
                      bounceElasticity)
        .SetDelay(delay)
        .OnComplete([object] {
            // Sets the exact scale, so that repeated bounces can't leave the label slightly off
            // size.
            if (object) object->transform().localScale = Vec3::One();
        });
}

void PlayEffectSound(const std::string& clip) {
    if (!clip.empty() && AudioController::instance) AudioController::instance->PlaySFX(clip, 1);
}

/// The text with its first `shown` visible characters in place and the rest scrambled; tags stay whole.
std::string Scrambled(const std::string& text, size_t shown) {
    static constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    size_t visible = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            // A '<' that is never closed is no tag and is treated as an ordinary character.
            if (close != std::string::npos) {
                out.append(text, i, close - i + 1);
                i = close + 1;
                continue;
            }
        }
        // The lead byte gives the length of a UTF-8 character, so a multi-byte character is kept
        // or replaced whole, never split.
        size_t length = 1;
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        // Keeps a sequence cut off at the end of the text from reaching past it.
        length = std::min(length, text.size() - i);
        // Spaces stay in place so the word gaps hold, but they count as visible characters, as
        // they do in VisibleLength.
        if (visible < shown || text[i] == ' ')
            out.append(text, i, length);
        else
            out += letters[static_cast<size_t>(Random::Range(0, static_cast<int>(letters.size())))];
        ++visible;
        i += length;
    }
    return out;
}

size_t VisibleLength(const std::string& text) {
    size_t visible = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
        // once. Tags are passed over as in Scrambled; the two counts must agree for the reveal to
        // end on the last character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++visible;
        ++i;
    }
    return visible;
}

} // namespace

void GenericUtilities::ShowIncrementEffect(const Ref<Label>& label, int val, float inverval, bool isUnscaled,
                                           std::function<void()> callbackAfterEffectEnds,
                                           const std::string& effectAudio, float delay) {
    if (!label) return;
    Tweens::Kill(label);
    // Counts from the number on display: a label caught at 40 on its way to 100 goes on from 40.
    int start = ParseInt(label->GetText());
    StartCount(label, start, val, inverval, delay, isUnscaled, std::move(callbackAfterEffectEnds));
    // The count was started above even without a change, so the callback still comes; only the
    // sound and bounce are left out.
    if (val == start) return;
    PlayEffectSound(effectAudio);
    Ref<Object> object = label->ObjectRef();
    // An earlier effect cut short may have left the label at an odd size; this sets it back ahead
    // of the new bounce.
    Tween::To<Vec3>(
        *label, [object] { return object->transform().localScale; },
        [object](Vec3 scale) { object->transform().localScale = scale; }, Vec3::One(), 0)
        .SetDelay(delay);
    Bounce(label, inverval, delay);
}

// Starts from the given number instead of the label's text, plays no sound and bounces even when
// both numbers are equal.
void GenericUtilities::ShowIncrementEffect(const Ref<Label>& label, int val, int currentVal, float inverval,
                                           std::function<void()> callbackAfterEffectEnds) {
    if (!label) return;
    StartCount(label, currentVal, val, inverval, 0, false, std::move(callbackAfterEffectEnds));
    Bounce(label, inverval, 0);
}

void GenericUtilities::ShowTextIncrementEffect(const Ref<Label>& label, const std::string& text, float interval,
                                               std::function<void()> callbackAfterEffectEnds,
                                               const std::string& effectAudio) {
    if (!label) return;
    // The sound comes at the end here, after the callback, while the number effect plays it at the
    // start.
    auto end = [callbackAfterEffectEnds, effectAudio] {
        if (callbackAfterEffectEnds) callbackAfterEffectEnds();
        PlayEffectSound(effectAudio);
    };
    // With no time to animate, the text, callback and sound all happen before the call returns.
    if (interval <= 0) {
        label->SetText(text);
        end();
        return;
    }
    size_t length = VisibleLength(text);
    Ref<Label> target = label;
    // Shared by the getter and the setter, which both outlive this call.
    auto progress = std::make_shared<float>(0.0f);
    Tween::To<float>(
        *label, [progress] { return *progress; },
        [target, text, length, progress](float p) {
            *progress = p;
            // Rounds down: 10 characters at 0.55 show 5. The clamp keeps a progress outside 0 to 1
            // from giving a bad count.
            auto shown = static_cast<size_t>(static_cast<float>(length) * Clamp01(p));
            target->SetText(p >= 1 ? text : Scrambled(text, shown));
        },
        1.0f, interval)
        .OnComplete(end);
}

void GenericUtilities::OnEffectUpdate(const Ref<Label>& label, int value) {
    label->SetText(ToText(value));
}

// PATIENCE and SERVECUSTOMERS give false here, though WarningPopupController::CheckGoal accepts
// them, so the two lists aren't interchangeable.
bool GenericUtilities::IfPositive(GOALTYPE type) {
    switch (type) {
    case GOALTYPE::SERVEDISHES:
    case GOALTYPE::HAPPYCUSTOMERS:
    case GOALTYPE::SERVESNACKS:
    case GOALTYPE::SERVEDRINKS:
    case GOALTYPE::SERVEMAINDISH: return true;
    default: return false;
    }
}

// Not the opposite of IfPositive: PATIENCE, for one, is false in both.
bool GenericUtilities::ShouldShowText(GOALTYPE type) {
    switch (type) {
    case GOALTYPE::ANGRYCUSTOMERS:
    case GOALTYPE::CUSTOMERSEXITED:
    case GOALTYPE::TRASH: return true;
    default: return false;
    }
}
