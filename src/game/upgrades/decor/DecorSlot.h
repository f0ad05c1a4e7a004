#pragma once
#include "engine/scene/Object.h"
#include "game/upgrades/decor/DecorTypes.h"

#include <functional>
#include <string>

class SpriteRenderer;
class SkeletonAnimation;
class GameSceneClickHandle;

/// One place of the restaurant where a decor item stands: the renderer that shows the item (or the skeleton
/// that plays it), the frame shown behind it while the player edits decor, the effect played when a bought item
/// is presented, and the tap catcher that lets the player pick the slot while a poster is placed.
class DecorSlot : public Component {
public:
    Ref<SpriteRenderer> bgSpRenderer;
    Ref<SpriteRenderer> spRenderer;
    Ref<SkeletonAnimation> skeletalAnimationObject;
    Ref<Object> upgradeVFX;
    Ref<GameSceneClickHandle> stationButtonRef;

    /// Called with this slot when the player taps it; set by the decor tab while a poster is placed.
    std::function<void(DecorSlot&)> _decorSlotSelectFromSprite;
    Color colorAtStart = Color::White();

    void InitDecorSlot(bool useSkeletalAnimation);
    void SetAnimation(const std::string& name);
    void SetSprite(const std::string& sprite);
    void RemoveSprite();
    /// The sprite shown; empty when none.
    std::string GetSpriteName() const;
    void ToggleBGSprite(bool state);
    void PlayUpgradeVFX();
    void DecorSlotSelectedCallback();
    void HighlightColorForPoster(bool isHighlight);
    void SetRedColorForPoster();

    AUTHORED(DecorSlot, bgSpRenderer, spRenderer, skeletalAnimationObject, upgradeVFX, stationButtonRef)

protected:
    void Awake() override;
    void Start() override;

private:
    void TakeRenderer();
};

/// The neighbours of a poster slot and the large posters that may start there: a two-wide poster covers the
/// slot to the right (`horizontalPosterObject`), a two-tall one the slot below (`verticalPosterObject`). The
/// marks say what the shown poster makes of this slot.
class DecorPosterHelper : public Component {
public:
    bool singlePoster = true;
    bool horizontalPoster = false;
    Ref<DecorSlot> horizontalPosterObject;
    bool verticalPoster = false;
    Ref<DecorSlot> verticalPosterObject;
    bool IsHorizontallyFilledPreview = false;
    bool IsVerticallyFilledPreview = false;
    bool IsHorizontallyPlaced = false;
    bool IsVerticallyPlaced = false;
    bool IsMain = false;
    std::string PrevDecorID;
    Ref<DecorSlot> Left;
    Ref<DecorSlot> Right;
    Ref<DecorSlot> Top;
    Ref<DecorSlot> Down;

    bool IsFilled() const { return IsHorizontallyFilledPreview || IsVerticallyFilledPreview; }
    void ClearMarks() { IsHorizontallyPlaced = IsVerticallyPlaced = IsMain = false; }

    AUTHORED(DecorPosterHelper, singlePoster, horizontalPoster, horizontalPosterObject, verticalPoster,
             verticalPosterObject, Left, Right, Top, Down)
};
