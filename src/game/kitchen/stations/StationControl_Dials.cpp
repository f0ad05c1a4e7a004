/*
 * Switches a station between its burn dial, its process dial and no dial, and draws a dial's arc
 * by wiping a sprite. A burn request wins when both flags are set, and a newly shown dial starts
 * with an empty arc and its hand at zero.
 */
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/kitchen/stations/StationControl.h"

void StationControl::SetProgressBar(bool activeProcessBar, bool activeBurnBar) {
    if (noBurnProcessIcon) noBurnProcessIcon->SetActive(false);
    if (activeBurnBar) {
        // A shake killed midway leaves the bar off its place, so it goes back to its saved
        // position before the next shake starts from there.
        if (Burnshaker.IsActive()) {
            Burnshaker.Kill();
            if (burnProgressBar) burnProgressBar->transform().SetPosition(defaulPositionBurnBar);
        }
        if (burnProgressBar) burnProgressBar->SetActive(true);
        if (processProgressBar) processProgressBar->SetActive(false);
        SetSpriteRadial(burnBarImgRef, 0);
        if (burnBarRotatingHand) burnBarRotatingHand->transform().localRotation = 0;
        // The strength is divided by 100, so the default 10 shakes by 0.1, along x only; -1 loops
        // repeat it until it is killed.
        if (burnProgressBar)
            Burnshaker = Tween::ShakePosition(burnProgressBar, burnTimerShakeDuration,
                                              Vec3{burnTimerShakeStrength / 100, 0, 0}, 10)
                             .SetLoops(-1, LoopType::Restart);
        ActiveVFX(burnTimerVFX, true, 0);
        return;
    }
    if (activeProcessBar) {
        if (processProgressBar) {
            // Starting from the saved position drops any shift of an earlier call; a combined
            // drink station then takes only x from the external container.
            Vec3 at = defaulPositionProcessBar;
            if (stationType == StationType::DrinkStation && externalContainer && IsDrinkStationCombined())
                at.x = externalContainer->transform().Position().x;
            processProgressBar->transform().SetPosition(at);
            processProgressBar->SetActive(true);
        }
        if (burnProgressBar) burnProgressBar->SetActive(false);
        SetSpriteRadial(processBarImgRef, 0);
        if (processBarRotatingHand) processBarRotatingHand->transform().localRotation = 0;
        return;
    }
    if (processProgressBar) processProgressBar->SetActive(false);
    if (burnProgressBar) burnProgressBar->SetActive(false);
}

void StationControl::SetSpriteRadial(const Ref<SpriteRenderer>& renderer, float value) {
    // The dial's arc: the drawn share of the picture follows the angle.
    if (!renderer) return;
    renderer->wiped = true;
    // The value is an angle in degrees: 90 gives 0.25 and 360 the whole picture.
    renderer->wipeProgress = value / 360;
}
