#pragma once
#include "engine/scene/Object.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"

#include <functional>

class Canvas;

namespace VFX {

/// Flies rewards to their counters on a canvas over everything, from a pool of effects made from the
/// registered templates. Kept across scene loads; a later duplicate destroys its object. A flight that can't
/// start (no kind, no template, a world mismatch) never calls back.
class FlyVFXManager : public Component {
public:
    static Ref<FlyVFXManager> instance;

    void PlayVFX(const FlyVFXSettings& settings, bool isUnscaled);
    void PlayFollowVFX(const FlyVFXSettings& settings);
    /// A free or new effect of the kind for the current world, active; empty when there is no template for it.
    Ref<Object> GetPooled(VFXPrefabType kind);
    void TweenOver(const Ref<Object>& effect, const std::function<void()>& callback);
    /// A flight whose effect has no template: logged, and the callback runs at once.
    void LandAtOnce(const FlyVFXSettings& settings);
    /// Hides every effect in flight; their flights still end and call back at their time.
    void CloseRunningVfx();
    /// Ends every pooled effect's flight now, with its callback.
    void CompleteAllTweens();
    /// Pauses or resumes every tween of the game, effects or not.
    void PauseAllVFX();
    void ResumeAllVfx();
    void CreateCustomVFX(const List<Ref<Object>>& customPrefab, const List<Ref<Object>>& destinationPoints,
                         float duration, float delay, std::function<void()> callback);
    void CreateCustomMoveScaleVFX(const Ref<Object>& customPrefab, Vec3 destination, Vec3 finalScale, float duration,
                                  float delay, std::function<void()> callback);
    void CreateCustomCurvePathVFX(const List<Ref<Object>>& customPrefab, const Ref<Object>& midPoint,
                                  const List<Ref<Object>>& destinationPoints, bool canRotate, float duration,
                                  float delay, bool isUnscaled, std::function<void()> callback);

    Ref<Object> canvasTransform;
    Ref<Canvas> VFXCanvas;
    List<Ref<Object>> prefabList;
    List<WorldCoinCollectionVFX> WorldCoinVFX;
    List<WorldCoinCollectionVFX> WorldLevelEndCoinVFX;
    List<Ref<Object>> pool;
    List<Ref<Object>> runningVfx;
    Ref<Object> VFXDiaryTransform;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GiveCanvasItsCamera();
    Ref<Object> CopyInPlace(const Ref<Object>& original);
    Ref<Object> StartFlight(const FlyVFXSettings& settings);

    AUTHORED(FlyVFXManager, canvasTransform, VFXCanvas, prefabList, WorldCoinVFX, WorldLevelEndCoinVFX)
    FIELD_MARKS(FlyVFXManager, Required(canvasTransform))
};

} // namespace VFX
