#pragma once
#include "base/Handle.h"
#include "base/Maths.h"
#include "engine/animation/tween/Ease.h"
#include "engine/scene/Object.h"

class Image;
class Label;
class RectTransform;

/// The star collection screen: the player's picture and name over the story episode's bar; when the level's star
/// arrives the bar grows to the end of the current conversation, the star is counted in, and the game moves on as
/// after the level-completed screen's story bar.
class StarCollectionScreenController : public Component {
public:
    Ref<Label> playerNameText;
    Ref<Image> playerProfileImage;
    Ref<RectTransform> narrativeFG;
    Ref<Label> narNext;
    Ref<RectTransform> narrProgTrans;
    float narFillMin = 0, narFillMax = 600, narFillHeight = 40;
    float narNextMin = 0, narNextMax = 600, narNextHeight = 0;
    Ease moveEase = Ease::OutCubic;
    float moveDuration = 1;
    float sceneChangeDelay = 0.2f;

    int _stars = 0;
    int _nextStars = 0;
    Vec2 _finalSizeDelta;
    bool _ifShowNarrative = false;

    void StarReached();
    void WaitChangeScreen();
    void ChangeScreen();

    AUTHORED(StarCollectionScreenController, playerNameText, playerProfileImage, narrativeFG, narNext, narrProgTrans,
             narFillMin, narFillMax, narFillHeight, narNextMin, narNextMax, narNextHeight, moveEase, moveDuration,
             sceneChangeDelay)
    FIELD_MARKS(StarCollectionScreenController, Required(narrativeFG), Required(narNext))
    OPERATIONS(StarCollectionScreenController, StarReached, ChangeScreen)

protected:
    void OnEnable() override;
    void OnDisable() override;
};
