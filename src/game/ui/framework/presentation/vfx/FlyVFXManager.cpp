/*
 * Flies interface objects across the effects canvas and calls back when they land. Pooled flights
 * are placed by StartFlight, moved by a tween and handed to TweenOver, which hides them; being
 * inactive is what marks an effect as free for reuse. If no effect can be had, the callback runs
 * at once so that a waiting caller is not held up. The custom flights bypass the pool: they hide
 * the original, move a copy and destroy it on landing. Closing and completing work from the
 * manager's own lists, so they do not reach those copies.
 */
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/events/EventManager.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/tween/Tween.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/foundation/logging/Console.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/persistence/DataProvider.h"
#include "game/ui/framework/presentation/camera/CameraReferenceProvider.h"
#include "game/upgrades/delivery/EventStackManager.h"

namespace VFX {

REGISTER(FlyVFXManager)

Ref<FlyVFXManager> FlyVFXManager::instance;

namespace {

constexpr float spinDegrees = 180;
constexpr float spinSeconds = 0.3f;
constexpr float spinFirstDelay = 0.4f;

std::string CurrentWorldId() {
    return DataProvider::instance ? DataProvider::instance->GetCurrentWorldID() : std::string();
}

Ref<FlyVFXID> IdOf(const Ref<Object>& object) {
    return object ? object->GetComponent<FlyVFXID>() : Ref<FlyVFXID>();
}

// TrashEffect also carries a number but is left out here, because PlayVFX gives it the form with a
// minus sign.
bool ShowsNumber(VFXPrefabType kind) {
    return kind == VFXPrefabType::CoinCollection || kind == VFXPrefabType::PatienceEffect ||
           kind == VFXPrefabType::LeaderBoardUpgradeTextEffect;
}

} // namespace

void FlyVFXManager::Awake() {
    ClaimSingleInstance(instance, *this);
}

void FlyVFXManager::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

void FlyVFXManager::GiveCanvasItsCamera() {
    // A camera already set on the canvas is kept; only an empty slot is filled.
    if (!VFXCanvas || VFXCanvas->worldCamera) return;
    if (auto provider = UI::CameraReferenceProvider::instance) VFXCanvas->worldCamera = provider->cameraRef;
}

// Returns an active effect of the kind, or an empty reference after logging an error. A free
// pooled effect is preferred, and a new one is made from a template only when none fits.
Ref<Object> FlyVFXManager::GetPooled(VFXPrefabType kind) {
    std::string world = CurrentWorldId();
    for (const auto& object : pool) {
        auto id = IdOf(object);
        if (!id || object->ActiveInHierarchy() || id->VFXPrefabType != kind) continue;
        // An empty world id on a pooled effect suits every world.
        if (!id->WorldSpecificId.empty() && id->WorldSpecificId != world) continue;
        // Activating it here takes it out of the free ones, so a second request before it lands
        // gets another object.
        object->SetActive(true);
        return object;
    }
    List<Ref<Object>> templates;
    for (const auto& candidate : prefabList)
        if (auto id = IdOf(candidate); id && id->VFXPrefabType == kind) templates.Add(candidate);
    Ref<Object> chosen;
    if (templates.empty()) {
        ConsoleError("No prefab exsists of type => " + std::string(EnumName(kind)));
        return {};
    }
    // A lone template is taken without looking at its world id. With several, one must match the
    // current world exactly, and the first match wins.
    if (templates.size() == 1) {
        chosen = templates[0];
    } else {
        for (const auto& candidate : templates)
            if (IdOf(candidate)->WorldSpecificId == world) {
                chosen = candidate;
                break;
            }
        if (!chosen) {
            ConsoleError(
                Format("VFX prefab type {0} world id is incorrect for current world {1} ", EnumName(kind), world));
            return {};
        }
    }
    Ref<Object> made = Instantiate(chosen, canvasTransform);
    made->transform().localRotation = 0;
    made->SetActive(true);
    pool.Add(made);
    return made;
}

Ref<Object> FlyVFXManager::StartFlight(const FlyVFXSettings& settings) {
    GiveCanvasItsCamera();
    Ref<Object> effect = GetPooled(settings.flyVFXPrefabType);
    if (!effect) return {};
    runningVfx.Add(effect);
    // The effect is moved before its particles play, so a reused one does not start them where its
    // last flight ended.
    effect->transform().SetPosition(settings.originPos);
    if (auto particles = effect->GetComponentInChildren<ParticleSystem>()) particles->Play();
    return effect;
}

// A kind of None returns without running the callback, whereas a kind with no usable template
// lands at once and does run it.
void FlyVFXManager::PlayVFX(const FlyVFXSettings& settings, bool isUnscaled) {
    if (settings.flyVFXPrefabType == VFXPrefabType::None) return;
    Ref<Object> effect = StartFlight(settings);
    if (!effect) {
        LandAtOnce(settings);
        return;
    }
    // A curved flight reads exactly three path points, so the caller must fill at least that many
    // when ifStraight is false.
    Tween flight = settings.ifStraight
                       ? Tween::Move(effect, settings.destinationPos, settings.duration)
                       : Tween::Path(effect, List<Vec3>{settings.path[0], settings.path[1], settings.path[2]},
                                     settings.duration, PathType::CatmullRom);
    auto callback = settings.callback;
    // The callback is copied because the flight outlasts this call. The reference to the manager
    // is tested on landing, and if the manager is gone the callback is not run.
    Ref<FlyVFXManager> self(this);
    flight.SetEase(settings.ease).SetUnscaled(isUnscaled).OnComplete([self, effect, callback] {
        if (self) self->TweenOver(effect, callback);
    });
    auto kind = settings.flyVFXPrefabType;
    if (ShowsNumber(kind) || kind == VFXPrefabType::TrashEffect) {
        if (auto number = effect->GetComponentInChildren<CoinCollectedVFXController>(true)) {
            if (kind == VFXPrefabType::TrashEffect)
                number->Init(settings.param1, true);
            else
                number->Init(settings.param1);
        }
    }
}

void FlyVFXManager::PlayFollowVFX(const FlyVFXSettings& settings) {
    // Curved settings are refused here without running the callback; only straight flights can
    // follow a destination.
    if (!settings.ifStraight || settings.flyVFXPrefabType == VFXPrefabType::None) return;
    Ref<Object> effect = StartFlight(settings);
    if (!effect) {
        LandAtOnce(settings);
        return;
    }
    auto callback = settings.callback;
    Ref<FlyVFXManager> self(this);
    auto* facade = DataProvider::instance.TryGet();
    auto stack = facade ? facade->eventStackManager : nullptr;
    // If any of these conditions fails, the flight goes to the fixed destinationPos instead.
    if (settings.destinationObj && stack && stack->kitchenItemPurchased && stack->interiorItemPurchased) {
        // The destination may move while both purchases are being shown: each step aims again from where the
        // effect is at where the destination is now, over the time left, and the last step lands on it.
        Ref<Object> target = settings.destinationObj;
        Ease ease = settings.ease;
        // Holds the linear progress of the previous step, shared by the getter and the setter. The
        // tween itself stays linear because the setter applies the ease by hand; easing the tween
        // as well would apply it twice.
        auto done = MakeShared<float>(0.0f);
        Tween::To<float>(
            *effect, [done] { return *done; },
            [effect, target, ease, done](float t) {
                float before = Evaluate(ease, *done);
                float after = t >= 1 ? 1.0f : Evaluate(ease, t);
                *done = t;
                // Progress is already stored, so if either object has gone the step is merely
                // skipped and the tween can still run to its end.
                if (!effect || !target) return;
                Vec3 from = effect->transform().Position();
                Vec3 to = target->transform().Position();
                // Past an overshooting ease's peak nothing is left to share out: it lands.
                float share = t >= 1 || 1 - before <= 1e-4f ? 1.0f : (after - before) / (1 - before);
                effect->transform().SetPosition(from + (to - from) * share);
            },
            1.0f, settings.duration)
            .SetEase(Ease::Linear)
            .OnComplete([self, effect, callback] {
                if (self) self->TweenOver(effect, callback);
            });
        return;
    }
    Tween::Move(effect, settings.destinationPos, settings.duration)
        .SetEase(settings.ease)
        .OnComplete([self, effect, callback] {
            if (self) self->TweenOver(effect, callback);
        });
}

void FlyVFXManager::LandAtOnce(const FlyVFXSettings& settings) {
    // Whoever waits for the landing (a counter's count-up) is called as a flight of no length would call it.
    QelDebug::LogWarning(
        Format("No effect of kind {0} can fly; it lands at once", EnumName(settings.flyVFXPrefabType)));
    if (settings.callback) settings.callback();
}

void FlyVFXManager::TweenOver(const Ref<Object>& effect, const std::function<void()>& callback) {
    // The effect is hidden and dropped from the running list before the callback runs, so a
    // callback that starts another flight can already reuse it.
    if (effect) effect->SetActive(false);
    std::erase_if(runningVfx, [&](const Ref<Object>& o) { return o.TryGet() == effect.TryGet(); });
    if (callback) callback();
}

// Hides the flights without running their callbacks here. The objects stay in the pool for later
// use.
void FlyVFXManager::CloseRunningVfx() {
    for (const auto& effect : runningVfx)
        if (effect) effect->SetActive(false);
    runningVfx.clear();
}

void FlyVFXManager::CompleteAllTweens() {
    // Completing a tween can run a landing callback, which may start a flight and add to the pool.
    // Walking a copy keeps the loop valid when that happens.
    auto snapshot = pool;
    for (const auto& effect : snapshot)
        if (effect) Tweens::Complete(effect);
}

void FlyVFXManager::PauseAllVFX() {
    Tweens::PauseAll();
}

void FlyVFXManager::ResumeAllVfx() {
    Tweens::PlayAll();
}

// Puts the copy under the effects canvas at the original's position. The original is left hidden,
// and showing it again is up to the caller.
Ref<Object> FlyVFXManager::CopyInPlace(const Ref<Object>& original) {
    Ref<Object> copy = Instantiate(original, canvasTransform);
    copy->transform().SetPosition(original->transform().Position());
    original->SetActive(false);
    return copy;
}

void FlyVFXManager::CreateCustomVFX(const List<Ref<Object>>& customPrefab, const List<Ref<Object>>& destinationPoints,
                                    float duration, float delay, std::function<void()> callback) {
    // Inside an event nothing happens at all: the originals stay visible and the callback is not
    // run.
    if (EventManager::IsInsideEvent()) return;
    for (size_t i = 0; i < customPrefab.size(); ++i) {
        // The first empty entry ends the whole loop, so later entries are not flown. Each entry
        // before it needs a destination at the same index.
        if (!customPrefab[i]) break;
        GiveCanvasItsCamera();
        Ref<Object> copy = CopyInPlace(customPrefab[i]);
        // The destination is read once, here, so a target that moves during the delay or the
        // flight is not followed.
        Tween::Move(copy, destinationPoints[i]->transform().Position(), duration)
            .SetDelay(delay)
            .SetEase(Ease::Linear)
            .SetUnscaled()
            .OnComplete([copy, callback] {
                // The callback runs once for each copy, so three prefabs give three calls. The
                // copy still exists while it runs.
                if (callback) callback();
                Destroy(copy);
            });
    }
}

void FlyVFXManager::CreateCustomMoveScaleVFX(const Ref<Object>& customPrefab, Vec3 destination, Vec3 finalScale,
                                             float duration, float delay, std::function<void()> callback) {
    // With no prefab the callback is not run. Otherwise the end of the move, not of the scaling,
    // runs it and destroys the copy.
    if (!customPrefab) return;
    Ref<Object> copy = CopyInPlace(customPrefab);
    Tween::Scale(copy, finalScale, duration).SetDelay(delay).SetEase(Ease::Linear);
    Tween::Move(copy, destination, duration)
        .SetDelay(delay)
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete([copy, callback] {
            if (callback) callback();
            Destroy(copy);
        });
}

void FlyVFXManager::CreateCustomCurvePathVFX(const List<Ref<Object>>& customPrefab, const Ref<Object>& midPoint,
                                             const List<Ref<Object>>& destinationPoints, bool canRotate, float duration,
                                             float delay, bool isUnscaled, std::function<void()> callback) {
    for (size_t i = 0; i < customPrefab.size(); ++i) {
        if (!customPrefab[i]) break;
        GiveCanvasItsCamera();
        Ref<Object> copy = CopyInPlace(customPrefab[i]);
        // The curve starts where the copy stands, so a flight has no jump at its start. The one
        // midpoint is shared by all the copies and must exist, as must the destination at each
        // index used.
        List<Vec3> points{copy->transform().Position(), midPoint->transform().Position(),
                          destinationPoints[i]->transform().Position()};
        // Each loop adds another half turn to the last, about 600 degrees a second on average once
        // the first delay is over. The loop count of -1 means the spin does not finish by itself;
        // the landing of the path flight removes the copy.
        if (canRotate)
            Tween::Rotate(copy, spinDegrees, spinSeconds)
                .SetRelative()
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Incremental)
                .SetDelay(spinFirstDelay);
        Tween::Path(copy, points, duration, PathType::CatmullRom)
            .SetDelay(delay)
            .SetEase(Ease::Linear)
            .SetUnscaled(isUnscaled)
            .OnComplete([copy, callback] {
                if (callback) callback();
                Destroy(copy);
            });
        auto canvas = copy->GetComponent<Canvas>();
        // A copy may already bring a canvas from its original, so one is added only if missing.
        // Its own canvas with overridden sorting lets the copy be ordered apart from the canvas it
        // was placed under.
        if (!canvas) canvas = copy->AddComponent<Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingLayerName = "UI";
        canvas->sortingOrder = 1;
    }
}

} // namespace VFX
