#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

class AdVideoPlayer;
class Image;
class Label;
class LifeManager;
class UnlimitedLifeManager;

/// What the lives screen and the low-lives popup share: they show the count, the countdown, a heading and a tip
/// chosen by the player's state, the gem balance and the refill price, and refill lives for gems or a rewarded
/// video. They follow the life managers while shown and serve the current live event's lives inside one. Needs
/// the facade and the timer service's life managers.
class AddHeartController : public Component {
public:
    void InitFillData();
    /// A full refill for gems. With the lives already full (a second tap, or the retry after the low-gems popup)
    /// nothing is spent.
    virtual void GetLifeByGem();
    /// After the low-gems popup: the purchase is tried again.
    void LowGemsPopupCallback();
    void GetLifeByAds();
    void RewardedVideoCompleted();
    void RewardedVideoClosed();
    void RewardedVideoFailed();
    /// Grants the lives of a watched video.
    virtual void UpdateRewardAfterAds();
    /// Refreshes the view; the popup and the screen close once the lives are full.
    virtual void CheckForLifeGotFull() { InitFillData(); }

    void LifeUpdate(const std::string& count, const std::string& timer, bool unlimited,
                    const std::string& unlimitedTime);
    void LifeChangeCallback(int nextLife, int full, bool isFull, int count, bool unlimited);
    void UnlimitedLifeChangeCallback(bool unlimited);
    void PlayButtonClickSound();

    /// Called after every successful refill, when set by whoever opens the view.
    std::function<void()> _addHeartCompleted;
    /// The remote video placement whose `videoAdsInventory.lives` a video grants; `videoLives` without one.
    std::string videoPlacementId;
    int videoLives = 1;
    /// The video button: on for `videoPlacementId` (its caps, unlock and cooldown) while a refill is offered.
    Ref<AdVideoPlayer> adVideoPlayer;

    std::string livesKey, livesFullKey, noLivesLeftKey, unlimitedLifeKey;
    std::string fullTipKey, halfTipKey, emptyTipKey, unlimitedLifeTipKey;

    Ref<Label> headingLoc, tipLoc, lives, timerText, refillCostText, gemText;
    Ref<Image> heartImage;
    Ref<Object> unlimitedLifeSymbol, refillWithAd, doneButtonMaxLife;

    // What the view shows, written to the labels and objects above when they are bound.
    std::string shownHeadingKey, shownTipKey, livesText, shownTimer, shownRefillCost, shownGems;
    bool unlimitedSymbolShown = false;
    bool refillShown = false;
    bool doneButtonShown = false;

    AUTHORED(AddHeartController, livesKey, livesFullKey, noLivesLeftKey, unlimitedLifeKey, fullTipKey, halfTipKey,
             emptyTipKey, unlimitedLifeTipKey, videoPlacementId, videoLives, headingLoc, tipLoc, lives, timerText,
             refillCostText, gemText, heartImage, unlimitedLifeSymbol, refillWithAd, doneButtonMaxLife, adVideoPlayer)
    OPERATIONS(AddHeartController, GetLifeByGem, GetLifeByAds, PlayButtonClickSound)
    FIELD_MARKS(AddHeartController, TextKey(livesKey), TextKey(livesFullKey), TextKey(noLivesLeftKey),
                TextKey(unlimitedLifeKey), TextKey(fullTipKey), TextKey(halfTipKey), TextKey(emptyTipKey),
                TextKey(unlimitedLifeTipKey))

protected:
    void OnEnable() override;
    void OnDisable() override;

    Ref<LifeManager> Lives() const;
    int Count() const;
    int MaxLife() const;
    int Price() const;
    /// Spends the price and fills the lives; false when the gems did not suffice.
    bool BuyFullRefill();
    void AddVideoLives();
    /// After a full refill for gems: the view follows and the spend is reported.
    virtual void Refilled(int price);
    int VideoLives() const;
    void ReportVideo(const std::string& eventName);
    void ReportVideoReward();
    /// Writes what the view shows to its bound labels and objects.
    void ShowView();

    bool _isUnlimitedLifeOn = false;

private:
    ListenerId lifeUpdateId = 0;
    ListenerId lifeChangeId = 0;
    ListenerId toggleId = 0;
};

/// The low-lives popup, opened when a level cannot start for lack of lives; it hides once the lives are full.
class AddHeartPopupController : public AddHeartController {
public:
    static inline Ref<AddHeartPopupController> Instance;

    void GetLifeByGem() override;
    void UpdateRewardAfterAds() override;
    void CheckForLifeGotFull() override;
    /// Set once the popup asked to be hidden.
    bool hideRequested = false;

    AUTHORED(AddHeartPopupController)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The lives screen of the restaurant and world HUDs; it leaves once the lives are full.
class AddHeartScreenController : public AddHeartController {
public:
    void UpdateRewardAfterAds() override;
    void CheckForLifeGotFull() override;
    void DoneButton() { Close(); }
    void Close();

protected:
    void Refilled(int price) override;

public:
    /// Set once the screen asked to leave.
    bool closeRequested = false;

    AUTHORED(AddHeartScreenController)
    OPERATIONS(AddHeartScreenController, DoneButton, Close)

protected:
    void OnEnable() override;
    void OnDisable() override;
};
