/*
 * Fills and updates the three kinds of card in the leaderboard list: player rows, tier headers and
 * info cards. Each card is set up through its Init, and unassigned labels, pictures and objects
 * are skipped. A player card can also run a timed score animation, which ends either after its
 * wait or when the card is disabled. A header stretches its back panel by measuring the siblings
 * that follow it, so the panel has to be sized after those cards are in place.
 */
#include "game/meta/leaderboard/LeaderboardCards.h"

#include "base/Angles.h"
#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/meta/leaderboard/LeaderboardManager.h"
#include "game/tutorials/ui/TutorialReference.h"
#include "game/ui/framework/links/GameLink.h"

REGISTER(Leaderboard::PlayerController)
REGISTER(Leaderboard::TierController)
REGISTER(Leaderboard::lbInfoController)

namespace Leaderboard {

namespace {
void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}
void Text(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
void Picture(const Ref<Image>& image, const std::string& sprite) {
    if (image) image->SetSprite(sprite);
}
} // namespace

// ---- Player card ----

void PlayerController::Init(const std::string& name, const std::string& score, const std::string& rank,
                            const std::string& bgSprite, const std::string& /*backBg*/,
                            const std::string& /*backBgColorCode*/, bool actualPlayer) {
    Picture(bg, bgSprite);
    Text(playerName, name);
    Text(playerScore, score);
    Text(playerRank, rank);
    CrownEnablingOrDisabling(rank);
    // The flag must be set before the call below, which returns at once on a card that is not the
    // player's.
    isActualPlayer = actualPlayer;
    LoadTutorialRefs();
}

void PlayerController::TextColors(Color colour) {
    for (const auto& label : {playerName, playerRank, playerScore})
        if (label) label->SetColor(colour);
}

void PlayerController::reRank(const std::string& rank) {
    Text(playerRank, rank);
    CrownEnablingOrDisabling(rank);
}

// Differs from reRank in that it also replaces the back picture.
void PlayerController::ReRank(const std::string& newRank, const std::string& newbackBG) {
    Text(playerRank, newRank);
    Picture(backbg, newbackBG);
    CrownEnablingOrDisabling(newRank);
}

void PlayerController::UpdateScore(const std::string& newScore) {
    Text(playerScore, newScore);
}

void PlayerController::CrownEnablingOrDisabling(const std::string& rank) {
    // All three crowns are set on each call, so a card moving from rank 1 to 2 loses the gold
    // crown as it gains the silver one.
    int value = ParseInt(rank);
    Show(goldCrown, value == 1);
    Show(silverCrown, value == 2);
    Show(bronzeCrown, value == 3);
}

void PlayerController::PlayScoreIncreaseAnimation() {
    StartRoutine(ScoreIncrease());
}

Routine PlayerController::ScoreIncrease() {
    // Marks the flight as unfinished, so that OnDisable knows it still has to be ended.
    counting = true;
    Show(flyingIcon, true);
    if (auto animator = ObjectRef()->GetComponent<Animator>()) animator->SetTrigger("FlyIcon");
    // The wait is fixed and runs even when the card has no animator.
    co_await WaitSeconds(2);
    EndScoreIncrease();
}

// Shared ending for the finished wait and for a card disabled midway. The new score is read here,
// not when the flight starts; without a GameLink the old score text stays.
void PlayerController::EndScoreIncrease() {
    counting = false;
    Show(flyingIcon, false);
    if (auto link = GameLink::instance) UpdateScore(ToText(link->GetCuisineHappyCustomer()));
}

// Before Init has marked the card as the player's, this call does nothing.
void PlayerController::OnEnable() {
    LoadTutorialRefs();
}

void PlayerController::OnDisable() {
    // A card hidden while its icon flies (the moving copy takes its place) ends the count at once; its icon would
    // otherwise stay in the air.
    if (counting) EndScoreIncrease();
}

void PlayerController::LoadTutorialRefs() {
    if (!isActualPlayer || !happyCustomerIconGO) return;
    auto reference = happyCustomerIconGO->AddComponent<TutorialReference>();
    reference->ID = "Leaderboard_Icon";
    auto manager = LeaderboardManager::Instance;
    // The reference already has its ID here; without a manager only the registration with the
    // group is skipped.
    if (!manager) return;
    if (auto group = manager->ObjectRef()->GetComponent<AddTutorialReferences>()) group->AddRefs();
}

// ---- Tier header ----

void TierController::Init(TierState tierState, const std::string& name, const std::string& bgSprite,
                          const std::string& backbg, const std::string& backBGColorCode) {
    Picture(tierBG, bgSprite);
    if (tierBackBG) {
        tierBackBG->SetSprite(backbg);
        tierBackBG->SetColor(AssignBackBGColor(backBGColorCode));
        // Puts the panel back to the bare header height, the base to which SetBGHeight adds the
        // cards.
        if (auto rect = tierBackBG->ObjectRef()->GetComponent<RectTransform>())
            rect->sizeDelta = {rect->sizeDelta.x, BackBGHeight};
    }
    // The badge is visible only for Incomplete. Current and Completed set their sprite but disable
    // the image, and None leaves the badge as it was.
    if (tierImage) switch (tierState) {
        case TierState::Incomplete:
            tierImage->SetEnabled(true);
            tierImage->SetSprite(tierIncompleteSprite);
            break;
        case TierState::Current:
            tierImage->SetEnabled(false);
            tierImage->SetSprite(tierCurrentSprite);
            break;
        case TierState::Completed:
            tierImage->SetEnabled(false);
            tierImage->SetSprite(tierCompleteSprite);
            break;
        case TierState::None: break;
        }
    if (tierName)
        if (auto label = tierName->GetComponentInChildren<Label>(true))
            label->SetText(LocalizationManager::GetTranslation(name, "Common_UI"));
}

Color TierController::AssignBackBGColor(const std::string& backBGColorCode) {
    if (backBGColorCode.empty()) {
        QelDebug::LogError("[LB] background color not assigned in leaderboard SO");
        return Color::White();
    }
    Color colour = Color::White();
    if (!TryParseHtmlColor(backBGColorCode, colour)) {
        QelDebug::LogError("[LB] background color could not be set");
        return Color::White();
    }
    return colour;
}

// Sums height plus spacing for each sibling after this header and stops at the next header or the
// end of the list. With spacing 10, two cards of height 100 give 220. A sibling without a
// RectTransform adds neither height nor gap.
float TierController::GetTierBackBGAdditionalHeight() const {
    auto parent = ObjectRef()->Parent();
    if (!parent) return 0;
    auto siblings = parent->Children();
    int own = ObjectRef()->SiblingIndex();
    QelDebug::Log(Format("[LB] leaderboard content array size: {0}", siblings.Count()));
    QelDebug::Log(Format("[LB] this.transform.getsiblingindex(): {0}", own));
    // The list's gaps between the cards belong to the tier as well.
    auto layout = parent->GetComponent<VerticalLayoutGroup>();
    float gap = layout ? layout->spacing : 0;
    float height = 0;
    for (int i = own + 1; i < siblings.Count(); ++i) {
        if (siblings[i]->GetComponent<TierController>()) break;
        if (auto rect = siblings[i]->GetComponent<RectTransform>()) height += rect->Size().y + gap;
    }
    return height;
}

// Returning to the base height first keeps the previous extension out of the new sum: 220 of cards
// gives 319.7515 however often this is called.
void TierController::ResetBGHeight() {
    if (!tierBackBG) return;
    if (auto rect = tierBackBG->ObjectRef()->GetComponent<RectTransform>())
        rect->sizeDelta = {rect->sizeDelta.x, BackBGHeight};
    SetBGHeight();
}

// Adds to the panel's current height, so a second call without a reset would count the cards
// twice.
void TierController::SetBGHeight() {
    if (!tierBackBG) return;
    auto rect = tierBackBG->ObjectRef()->GetComponent<RectTransform>();
    if (!rect) return;
    rect->sizeDelta = {rect->sizeDelta.x, rect->sizeDelta.y + GetTierBackBGAdditionalHeight()};
}

// ---- Info card ----

void lbInfoController::Init(const std::string& infoText, const std::string& bgSprite, const std::string& backBG,
                            bool isReward) {
    Picture(bg, bgSprite);
    Picture(backbg, backBG);
    // A reward card ignores the info text. Both branches set both objects, so a later Init can
    // turn the card from one kind into the other.
    if (isReward) {
        if (reward) reward->AddComponent<TutorialReference>()->ID = "TierName";
        Show(reward, true);
        Show(nextInfo, false);
        return;
    }
    Text(info, infoText);
    Show(reward, false);
    Show(nextInfo, true);
}

} // namespace Leaderboard
