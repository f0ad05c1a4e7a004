/*
 * Draws the combo bar's state: the tier fills, which tiers are lit or locked, the serve timer and
 * the bouncing multiplier pop-up. ListenToComboBar hooks the HUD to four events of the handler;
 * from then on updates move the fills, a filled tier lights up, a fired combo clears the lit tiers
 * and a served customer starts the pop-up. The trigger and fill methods at the end go the other
 * way and pass calls to the handler. SetCombobarUnlockText sets the lock objects that
 * ActivateCombo and DeactivateAllCombo read back, so their idle tiers match the level only once it
 * has run.
 */
#include "base/Text.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/kitchen/customers/ComboBarHandler.h"
#include "game/kitchen/level/BaseBooster.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/kitchen/level/ui/PowerupUIController.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

#include <set>

namespace {

/// How far the serve pop-up's bounce takes its scale either way, as a part of its own.
constexpr float ComboTextPunch = 0.4f;

ComboBarHandler* ComboBar() {
    auto manager = GameManager::instance.TryGet();
    return manager ? manager->comboHandler.TryGet() : nullptr;
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

// Gives null both for an index out of range and for an unset entry, so callers need one test. The
// pointer leads into the list itself and must not be kept while the list changes.
template <class T>
const Ref<T>* At(const List<Ref<T>>& list, int i) {
    return i >= 0 && i < list.Count() && list[i] ? &list[i] : nullptr;
}

/// A locked tier shows its lock and the level that opens it; its multiplier would show through the lock's shade.
bool Locked(const List<Ref<Object>>& locks, int tier) {
    auto lock = At(locks, tier);
    return lock && (*lock)->ActiveSelf();
}

} // namespace

void KitchenScreenController::ListenToComboBar(bool on) {
    auto bar = ComboBar();
    if (!bar) return;
    // Removing before adding means that a second call with on set cannot leave a method registered
    // twice, which would handle each event twice.
    bar->onTierUpdated.Remove(this, &KitchenScreenController::OnTierUpdated);
    bar->onThresholdReachCallback.Remove(this, &KitchenScreenController::OnTierFilled);
    bar->comboBarTriggerredCallback.Remove(this, &KitchenScreenController::OnComboFired);
    bar->onCustomerServedPhase.Remove(this, &KitchenScreenController::CustomerServed);
    if (!on) return;
    bar->onTierUpdated.Add(this, &KitchenScreenController::OnTierUpdated);
    bar->onThresholdReachCallback.Add(this, &KitchenScreenController::OnTierFilled);
    bar->comboBarTriggerredCallback.Add(this, &KitchenScreenController::OnComboFired);
    bar->onCustomerServedPhase.Add(this, &KitchenScreenController::CustomerServed);
}

void KitchenScreenController::OnTierUpdated(int tier, float points) {
    UpdateComboBar(tier, points);
    auto bar = ComboBar();
    if (!bar || bar->currentTierIndex < 0 || bar->currentTierIndex >= bar->comboTierList.Count()) return;
    float range = bar->comboTierList[bar->currentTierIndex].tier.defaultTime.timeRange;
    // With 1 elapsed of a range of 4 the fraction is 0.25. A range of 0 counts as fully elapsed
    // and avoids the division.
    OnServeComboFilled(range > 0 ? bar->GetTimeSince() / range : 1);
}

void KitchenScreenController::OnTierFilled(int, const ComboTierState&) {
    auto bar = ComboBar();
    // The event's own arguments are ignored: the handler's activeTierIndex says which tier to
    // light, and a negative one lights none.
    if (bar && bar->activeTierIndex >= 0) ActivateCombo(bar->activeTierIndex);
}

void KitchenScreenController::OnComboFired() {
    DeactivateAllCombo();
}

void KitchenScreenController::UpdateComboBar(int tier, float points) {
    // At 25 points the fill sits at x -195, at 50 points at -130. A tier without a fill is
    // skipped.
    if (auto rect = At(comboFillRectTrans, tier)) (*rect)->anchoredPosition = {ComboFillX(points), 0};
}

void KitchenScreenController::ActivateCombo(int tier) {
    DeactivateAllCombo();
    // Runs to the end of the longer list, as At skips whichever side is missing. A locked tier's
    // idle look stays hidden even when another tier is the active one.
    for (int k = 0; k < comboActives.Count() || k < comboInactives.Count(); ++k) {
        if (auto inactive = At(comboInactives, k)) Show(*inactive, k != tier && !Locked(comboLockGO, k));
        if (auto active = At(comboActives, k)) Show(*active, k == tier);
    }
}

void KitchenScreenController::DeactivateAllCombo() {
    for (int k = 0; k < comboInactives.Count(); ++k)
        Show(comboInactives[k], !Locked(comboLockGO, k));
    for (auto& active : comboActives)
        Show(active, false);
}

void KitchenScreenController::CustomerServed(int phaseEffect) {
    // An effect of 2 plays entry 1 of comboFillAudio and shows "2X"; one past the end of that list
    // shows its text without a sound. An effect of 0 hides the pop-up, while the bar's particles
    // play in either case.
    if (phaseEffect != 0 && comboText) {
        if (phaseEffect - 1 < comboFillAudio.Count() && !comboFillAudio[phaseEffect - 1].empty())
            if (auto audio = AudioController::instance) audio->PlaySFX(comboFillAudio[phaseEffect - 1], 1);
        comboText->SetText(ToText(phaseEffect) + "X");
        auto textObject = Ref(&comboText->object());
        textObject->SetActive(true);
        // A serve can arrive while the last bounce is still running, with the label at some scale
        // in between. Starting again from 1 keeps bounces from building on each other.
        textObject->transform().localScale = {1, 1, 1};
        Tween::PunchScale(textObject, {ComboTextPunch, ComboTextPunch, ComboTextPunch}, 0.7f, 5, 0.5f)
            .OnComplete([this] { ComboTextAnimEnd(); });
    } else if (comboText) {
        comboText->object().SetActive(false);
    }
    if (comboBarVFX)
        for (auto& particles : comboBarVFX->GetComponentsInChildren<ParticleSystem>(true))
            if (particles) particles->Play();
}

void KitchenScreenController::PrimeComboTextGlyphs() {
    auto bar = ComboBar();
    if (!bar || !comboText) return;
    // The pop-up bounces from its own size on every serve and never rests, so each size it passes is drawn: the
    // multipliers the tiers' serve phases can show, at all of those sizes.
    std::set<int> values;
    // The set keeps each multiplier once, however many phases or tiers share it, and leaves out 0,
    // which shows no pop-up.
    auto add = [&](const ComboTier& tier) {
        for (const ServePhase* phase :
             {&tier.defaultTime, &tier.orderTimeBonus1, &tier.orderTimeBonus2, &tier.orderTimeBonus3})
            if (phase->phaseVFXValue != 0) values.insert(phase->phaseVFXValue);
    };
    for (const auto& state : bar->comboTierList)
        add(state.tier);
    for (const auto& tier : bar->comboTierListDefault)
        add(tier);
    // The bounce starts from a scale of 1, whatever the pop-up's scale is now.
    float scale = comboText->object().transform().localScale.x;
    // Written as a negated test so that a NaN scale is turned away along with zero and negative
    // ones, before it is used as a divisor.
    if (!(scale > 0)) return;
    // The range is relative to the label's present scale: at 1 it runs from 0.6 to 1.4, at 0.5
    // from 1.2 to 2.8, which comes to the same sizes on screen.
    for (int value : values)
        comboText->PrimeGlyphsOver(ToText(value) + "X", (1 - ComboTextPunch) / scale, (1 + ComboTextPunch) / scale);
}

// Runs when the bounce completes, some time after the serve, so it checks the label again before
// it restores the scale and hides it.
void KitchenScreenController::ComboTextAnimEnd() {
    if (!comboText) return;
    comboText->object().transform().localScale = {1, 1, 1};
    comboText->object().SetActive(false);
}

void KitchenScreenController::OnServeComboFilled(float fraction) {
    // The fill shows the time left, not the time gone: a fraction of 0.25 leaves 0.75 filled, and
    // 1 empties it.
    if (comboSKFill) comboSKFill->fillAmount = 1 - fraction;
}

void KitchenScreenController::SetCombobarUnlockText() {
    auto bar = ComboBar();
    auto provider = DataProvider::instance.TryGet();
    if (!bar || !provider) return;
    // Tiers are locked only in the first cuisine of the first world, where both numbers are below
    // 1. Anywhere else every tier is open, whatever the level number.
    bool firstCuisine = provider->worldNumber() < 1 && provider->cuisineNumber() < 1;
    int level = provider->levelNumber();
    for (int i = 0; i < bar->comboTierList.Count(); ++i) {
        int unlockAt = bar->comboTierList[i].tier.UnlockedAtLevel;
        // Levels count from 0 here, while the text is given the number plus 1: a tier with
        // UnlockedAtLevel 4 is announced with 5, stays locked at level 3 and opens at level 4.
        bool locked = firstCuisine && level < unlockAt;
        if (auto lock = At(comboLockGO, i)) Show(*lock, locked);
        // The idle look and the lock are exact opposites here. The lit look in comboActives is
        // left alone, so this does not clear an active tier.
        if (auto idle = At(comboInactives, i)) Show(*idle, !locked);
        if (auto text = At(comboUnlockText, i)) {
            (*text)->object().SetActive(locked);
            (*text)->SetText(
                Format(LocalizationManager::GetTranslation("KitchenHud_ComboUnlockLevel", "Common_UI"), unlockAt + 1));
        }
    }
}

void KitchenScreenController::ComboBarTrigger() {
    if (auto bar = ComboBar()) bar->OnPowerUpTriggered();
}

void KitchenScreenController::ComboBarTriggerNew(int tier) {
    // PowerupCallbackUseList passes its booster slot as the tier, so the order of the booster
    // buttons decides what reaches the handler.
    if (auto bar = ComboBar()) bar->TriggerPowerUpNew(tier);
}

void KitchenScreenController::ComboBarFill() {
    if (auto bar = ComboBar()) bar->OnCustomerServed();
}
