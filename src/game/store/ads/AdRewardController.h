#pragma once
#include "engine/routines/Routine.h"
#include "game/core/foundation/singletons/SingletonComponent.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"

#include <string>

class AdVideoPlayer;
class Label;

/// Owns the store-gem ad button and offers gems for a video when the player leaves the gem store, unless the
/// placement waits out its cap.
class AdRewardController : public SingletonComponent<AdRewardController> {
public:
    std::string StoreGemPlacementID = "StoreGems";
    Ref<AdVideoPlayer> StoreGemVideoPlayer;

    static void InitializeStoreGem();
    static void CheckStoreFreeGem();
    static void RefreshStoreFreeGem();
    void RemoteConfigDataFetched(bool isLatestRCFetched);

    AUTHORED(AdRewardController, StoreGemPlacementID, StoreGemVideoPlayer)

protected:
    void Start() override;

private:
    Routine OfferAfterTheSwitch();
};

/// The free-gem popup: a completed video adds the placement's gems and closes the popup two seconds later.
class StoreFreeGemPopupController : public Component {
public:
    Ref<Label> gemText;
    VFX::FlyVFXSettings gemVfxSetting;
    Ref<AdVideoPlayer> adVideoPlayer;
    Ref<Component> popup2Btn;
    Ref<Object> vfxOrigin;

    void OnVideoComplete();
    void ButtonClickSound();
    void FlyGemVFX();
    void OnGemVFXEnd();

    AUTHORED(StoreFreeGemPopupController, gemText, gemVfxSetting, adVideoPlayer, popup2Btn, vfxOrigin)
    OPERATIONS(StoreFreeGemPopupController, OnVideoComplete, ButtonClickSound)

protected:
    void OnEnable() override;

private:
    Routine CloseLater();
};
