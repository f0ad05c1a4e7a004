#pragma once
#include "base/Maths.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/avatar/CustomizationConstants.h"

#include <optional>
#include <random>
#include <string>
#include <vector>

class Label;
class SkeletonGraphic;

namespace Customization {
class AvatarSkin;
}

namespace Customization::View::Layout {

class PrimaryLayoutView;

/// One ready-made face that the dice puts on: the item of every face part and the colours (RGBA, 0 to 1).
struct RandomCostumeList {
    std::string faceId, hairId, eyesId, eyeBrowsId, noseId, lipId;
    Color faceColor, hairColor, eyesColor, eyeBrowsColor, lipColor;
    RECORD(RandomCostumeList, faceId, faceColor, hairId, hairColor, eyesId, eyesColor, eyeBrowsId, eyeBrowsColor,
           noseId, lipId, lipColor)
};

/// A screen part and where it stands during the onboarding.
struct ObjectOnBoardPosition {
    Ref<Object> objReference;
    Vec3 objPosition;
    RECORD(ObjectOnBoardPosition, objReference, objPosition)
};

/// The first-run onboarding of the customization screen: the chef explains the screen, the player shapes the face
/// (the dice rolls a ready-made one), Ready moves the avatar forward, it cheers, the name popup follows, and the
/// screen closes into the story. The progress lives in "pc_onboardState": 0 to do, 1 look chosen, 2 done, 3 done by
/// a player whose market was already open.
class OnboardManager : public Component {
public:
    std::vector<Ref<Object>> objectToHide;
    std::vector<ObjectOnBoardPosition> objectToChangePosition;
    Ref<Object> character;
    Vec3 characterPosition, characterPositionAfterReady, characterScaleAfterReady{1, 1, 1};
    Vec3 DicePosition;
    std::vector<RandomCostumeList> rndCostumeList;
    Ref<Object> diceBg, ready, mat, hand, chef;
    Ref<Label> chefText;
    Ref<PrimaryLayoutView> layoutView;
    Ref<AvatarSkin> avatar;
    std::string playerHappySfx;
    Ref<SkeletonGraphic> diceSkeletonAnim;

    bool characterMoving = false;
    bool stopHand = true;
    float handShowCounter = 0;
    Vec3 handPrevPosition;
    bool handActive = false;
    bool chefActive = true;
    float timer = 0;
    std::vector<RandomCostumeList> tempCostumeList;
    int CostumeIndex = -1;

    void ClickedReady();
    void OnDiceClick();
    void setInfoText(const std::string& key);

    /// The next face of the dice: the first roll shuffles the faces with `seed`, and the rolls then run through
    /// that order again and again.
    static int NextIndex(int current, int count);
    /// The faces in a shuffled order: each gets a random key, and they are sorted by it (stable).
    static std::vector<RandomCostumeList> Shuffle(const std::vector<RandomCostumeList>& faces, unsigned seed);

    AUTHORED(OnboardManager, objectToHide, objectToChangePosition, character, characterPosition,
             characterPositionAfterReady, characterScaleAfterReady, DicePosition, rndCostumeList, diceBg, ready, mat,
             hand, chef, chefText, layoutView, avatar, playerHappySfx, diceSkeletonAnim)
    OPERATIONS(OnboardManager, ClickedReady, OnDiceClick)

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void SetUp();
    void GoToReady();
    Routine Cheer();
    Routine Close();
    Routine DiceToIdle();
    void ColourPart(PC_SubCategoryEnum sub, const Color& color);
    bool started = false;
};

} // namespace Customization::View::Layout
