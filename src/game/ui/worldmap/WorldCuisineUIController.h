#pragma once
#include "base/Containers.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Object.h"
#include "game/ui/framework/loading/TransitionHandler.h"

#include <optional>
#include <string>

class Animator;
class Canvas;
class Image;
class Label;
class SkeletonGraphic;
class Toggle;

/// The world's cuisine buttons in cuisine order: a button's position is its cuisine index in the world. The last
/// one created is `instance`.
class WorldCuisineRefHolder : public Component {
public:
    static inline Ref<WorldCuisineRefHolder> instance;
    List<Ref<class WorldCuisineUIController>> cuisineUIControllers;

protected:
    void Awake() override;

public:
    AUTHORED(WorldCuisineRefHolder, cuisineUIControllers)
};

/// One restaurant building on the world map, or the way on to the next world. It shows whether the cuisine is
/// coming soon, locked, open ("3/10") or completed, with its fame stars and idle-earning badge, and a tap leads
/// into the cuisine, downloading its content first when the device lacks it. A button never runs two downloads:
/// a tap during its download only shows the progress again.
class WorldCuisineUIController : public Component {
public:
    Ref<Canvas> canvas;
    Ref<Label> completionLevelText;
    Ref<Object> completedObj;
    List<Ref<Toggle>> fameIcons;
    List<Ref<Image>> fameProgressFiller;
    Ref<Animator> animator;
    Ref<SkeletonGraphic> CuisineAnimation;
    Ref<Object> collectCoins;
    Ref<Label> collectCoinsText;
    Ref<Object> countdownTimer;
    Ref<Label> countdownTimerText;
    Ref<Object> starIcon;
    Ref<Object> starIconShadow;
    Ref<Object> infoButton;
    Ref<Object> tooltipScript;
    int WorldNumber = 1;
    int CuisineNumber = 1;
    std::string cuisineNameKey;
    std::string previousCuisineNameKey;
    std::string previousCuisineName;
    bool IsWorldTransitionButton = false;
    int WorldToMove = 0;
    std::string unlockCusineId;
    Ref<Image> ButtonCoinHUDImage;
    std::string completeLabelSprite;
    std::string incompleteLabelSprite;
    std::string incompleteIcon_Sprite;
    std::string comingSoonTop_Sprite;
    Ref<Object> middleContent;
    Ref<Object> bottomContent;
    Ref<Image> labelImage;
    Ref<Image> headerIcon;
    Ref<Image> topLeftBarIcon;
    Ref<Image> topRightBarIcon;
    Ref<Object> rootUI;

    int _index = 0;
    bool commingSoonCuisine = false;
    bool assetbundleLoadcallbackRegistered = false;
    bool cusineInfoCallbackRegistered = false;
    std::optional<TransitionData> transitionData;
    float previousProgression = 0;
    float currentProgression = 0;
    std::string currentCuisineID;
    bool IsAssetBundleDownloadInProgress = false;

    void Init(int index, const Ref<Camera>& camera, bool fromOwnEnable);
    bool isCuisineUnlocked() const;
    bool isWorldUnlocked() const;
    void EnableBottonContent();
    /// The idle-earning badge of this button from the fame manager's ready list.
    void RefreshIdleEarningBadge();
    void SetCuisineAnimationState(bool unlocked);
    void PlayCuisineOpen(int cuisineNumber);
    void PlayCuisineLock(int cuisineNumber);
    void PointerDown();
    void PointerUp();
    void PlayButtonClickSound();
    /// The badge's collect, with its 1-based cuisine number.
    void CollectIdleCoins(int cuisineNumber);

    void CuisineClick();
    void PerformCuisineClickedAction();
    void OnCuisineInfoPopupClosed();
    void OncuisineInfoPopupDownloadClicked();
    void OnWorldInfoPopupClosed();
    void OnEnterRestaurantClicked();
    void OnEnterWorldClicked();
    void AssetBundleDownloadFailedTryAgainClicked();
    void AssetBundleDownloadFailedClosedClicked();
    void OnBundleRequirement();
    void EnableInputs();
    void DisableInputs();
    /// The download's progress p (0..1) continues the bar from where an earlier attempt stopped.
    void OnDownloadProgress(float p);
    void OnDownloadCompleted(bool succeeded);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string AnimationPrefix() const;
    void PlayAnimation(const std::string& name, float speed, bool loop);
    void ShowDisplayState();
    void ShowFameStars();
    void OpenCuisineInfo(bool downloadNeeded, const std::string& sizeText, bool unlocked);
    void OpenWorldLockInfo();
    void CheckDownloadOrSwitchScene();
    void AfterAssetBundleDownloadComplete();
    void WorldClicked();
    void EnterCuisine();
    void EnterWorld();
    void ShowProgress(const std::string& text, float progress);
    /// The drag threshold of the map: a touch whose finger moved in this many frames or more is a drag.
    static int DragThreshold();

public:
    AUTHORED(WorldCuisineUIController, canvas, completionLevelText, completedObj, fameIcons, fameProgressFiller,
             animator, CuisineAnimation, collectCoins, collectCoinsText, countdownTimer, countdownTimerText, starIcon,
             starIconShadow, infoButton, tooltipScript, WorldNumber, CuisineNumber, cuisineNameKey,
             previousCuisineNameKey, previousCuisineName, IsWorldTransitionButton, WorldToMove, unlockCusineId,
             ButtonCoinHUDImage, completeLabelSprite, incompleteLabelSprite, incompleteIcon_Sprite,
             comingSoonTop_Sprite, middleContent, bottomContent, labelImage, headerIcon, topLeftBarIcon,
             topRightBarIcon, rootUI)
    FIELD_MARKS(WorldCuisineUIController, Sprite(completeLabelSprite), Sprite(incompleteLabelSprite),
                Sprite(incompleteIcon_Sprite), Sprite(comingSoonTop_Sprite), TextKey(cuisineNameKey),
                TextKey(previousCuisineNameKey))
    OPERATIONS(WorldCuisineUIController, CuisineClick, CollectIdleCoins, PointerDown, PointerUp, PlayButtonClickSound,
               OnCuisineInfoPopupClosed, OncuisineInfoPopupDownloadClicked, EnableInputs, DisableInputs)
};
