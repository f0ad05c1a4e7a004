#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/kitchen/customers/CharacterTransform.h"
#include "game/kitchen/customers/ChefLines.h"
#include "game/kitchen/customers/PatienceHandler.h"

#include <string>

class ParticleSystem;
class Animator;
class SkeletonAnimation;

/// The mentor chef of the kitchen: reacts to upset customers and wasted food, and acts out the three combo-bar
/// boosters, walking to the customers and back.
class ChefController : public Component {
public:
    Ref<SkeletonAnimation> anim;
    CharacterTransform character;
    List<Ref<Object>> freezeWaypointList, restoreWaypointList, serveAllWaypointList;
    std::string idleAnim = "idle", boosterFreezePatienceAnim = "freeze", boosterRestorePatienceAnim = "restore",
                boosterServeAllCustAnim = "serve_all", concernAnim = "concern", runAnim = "walk",
                worriedAnim = "worried", anticipationAnim = "anticipation", anticipationAbility3Anim = "anticipation",
                stopAnim = "stop", stopSkidAnim = "stop", firstLevelAnim = "wave";
    int grumpyIndex = 3, angryIndex = 3, leavingIndex = 3, trashIndex = 0, burnIndex = 0;
    int curGrumpyIndex = 0, curAngryIndex = 0, curLeavingIndex = 0, curTrashIndex = 0, curBurnIndex = 0;
    bool isAnticipationPlay = false;
    float chefSpeedFreeze = 10, chefSpeedRestore = 10;
    float chefAnimSpeedFreeze = 2, chefAnimSpeedRestore = 2;
    float minZ = 0.01f, maxZ = -0.2f;
    float speed = 1;
    BOOSTER booster = BOOSTER::NA;
    Ref<ParticleSystem> flashLightVFX, custFlashLightVFX, candyVFX, chefTrailVFX_1;
    Ref<Object> chefTrailVfxObj;
    /// The serve-all trail's animator; its clip's events end the dash.
    Ref<Animator> trailAnimator;
    List<Ref<ParticleSystem>> boosterVFX;
    Ref<Object> zMask, animatedHand;
    bool isTutPlay = false;
    List<Ref<Object>> resetToDefaulPositionPath;
    /// The line the chef's tooltip shows.
    std::string tooltipKey;
    List<MultiLanguageAudio> audioList;
    bool isSecondLanguage = false;

    void PlayAnim(const std::string& animName, float speedValue, bool isLoop);
    void PlayChefAnim(int index, CHARACTEREMOTES charMots);
    /// Picks the chef's line of that kind (the last entry of the kind, else the first of the list), shows its
    /// subtitle in the tooltip and answers its clip in the chosen language; nothing when the list is empty.
    std::string GetAudio(CHEFAUDIOTYPE chefAudioType);
    void ChefTooltipOnTiggerFailed(const std::string& dialogue) { tooltipKey = dialogue; }
    void ChefFreezeBoosterActive();
    void ChefRestoreBoosterActive();
    void ChefServeAllBoosterActive();
    void FreezeBoosterAudio() { PlayBoosterVFX(0); }
    void RestoreBoosterAudio() { PlayBoosterVFX(1); }
    void ServeAllAudio() { PlayBoosterVFX(2); }
    void PlayBoosterVFX(int index);
    void HideBoosterVFX();
    void ActivateZMask(bool setActive);
    void SetToIdle();
    /// Shows the chef once the remote chef-unlock level is open and hides it before; true when shown. The kitchen
    /// scene stays loaded from level to level, so every level start asks again.
    bool ShowWhenUnlocked();
    static bool IsUnlocked();
    void MoveToDefaultPosition(const List<Ref<Object>>& resetPath);
    void CompleteAnimation(const std::string& finished);
    /// The end of the serve-all dash, raised by the trail animation's events.
    void FinishTrail();
    void EnableOV();
    void DisableOV();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void WalkAbility(const List<Ref<Object>>& path, float speedFactor, float animSpeed, std::string arrival);
    Routine AfterArrival(std::string animation, bool freeze);
    Routine FlashFor(Ref<ParticleSystem> a, Ref<ParticleSystem> b, float wait, float shown);
    Routine IdleAfterFirstLevel();
    Routine StopSkid();
    void Face(float x);
    std::string CurrentAnimation() const;

public:
    AUTHORED(ChefController, anim, freezeWaypointList, restoreWaypointList, serveAllWaypointList, idleAnim,
             boosterFreezePatienceAnim, boosterRestorePatienceAnim, boosterServeAllCustAnim, concernAnim, runAnim,
             worriedAnim, anticipationAnim, anticipationAbility3Anim, stopAnim, stopSkidAnim, firstLevelAnim,
             grumpyIndex, angryIndex, leavingIndex, trashIndex, burnIndex, chefSpeedFreeze, chefSpeedRestore,
             chefAnimSpeedFreeze, chefAnimSpeedRestore, minZ, maxZ, speed, flashLightVFX, custFlashLightVFX, candyVFX,
             chefTrailVFX_1, chefTrailVfxObj, trailAnimator, boosterVFX, zMask, animatedHand, audioList,
             isSecondLanguage)
};

/// Called by the serve-all trail animation when the dash ends.
class BoosterTrail : public Component {
public:
    Ref<ChefController> chefController;
    void FinishTrail() {
        if (chefController) chefController->FinishTrail();
    }
    AUTHORED(BoosterTrail, chefController)
    OPERATIONS(BoosterTrail, FinishTrail)
};

/// Called by the serve-all trail animation: the skid stop and the hiding of the trail.
class ChefOVAbility3Vfx : public Component {
public:
    Ref<ChefController> chefController;
    void EnableOV() {
        if (chefController) chefController->EnableOV();
    }
    void DisableThis() {
        if (chefController) chefController->DisableOV();
        object().SetActive(false);
    }
    AUTHORED(ChefOVAbility3Vfx, chefController)
    OPERATIONS(ChefOVAbility3Vfx, EnableOV, DisableThis)
};
