/*
 * Builds the leaderboard list of the current cuisine when the panel is enabled and, after a level
 * that brought a score, moves the player's card from its saved place to its new one. InitUI works
 * out both positions and draws the list as it stood at the saved score; GenericScrollToPlayerCard
 * then scrolls to the player and starts the climb. Without a tier change the climb is one scroll
 * and one card move. With one, the card first goes to the top of the old tier, a reward popup
 * opens, and its closing starts a second move into the new tier. The flags reset in InitUI tell
 * the shared steps which move they serve.
 */
#include "game/meta/leaderboard/LeaderboardManager.h"

#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/challenges/GameEventsHelper.h"
#include "game/meta/leaderboard/LeaderboardCards.h"
#include "game/tutorials/triggers/TriggerManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/levelscreens/LevelCompletedScreen.h"
#include "game/ui/tooltips/Tooltip.h"

#include <algorithm>
#include <cmath>
#include <exception>

REGISTER(Leaderboard::LeaderboardManager)

namespace Leaderboard {

namespace {
// An empty object gives an empty view, so callers can nest the lookup in an if without testing the
// object first.
Ref<PlayerController> Card(const Ref<Object>& object) {
    return object ? object->GetComponent<PlayerController>() : Ref<PlayerController>();
}
Ref<RectTransform> Rect(const Ref<Object>& object) {
    return object ? object->GetComponent<RectTransform>() : Ref<RectTransform>();
}
// Score and rank are left out on purpose: both change when the list is ranked again, and
// RefreshRows must still recognise the row afterwards.
bool SameRow(const PlayerOnLeaderboad& a, const PlayerOnLeaderboad& b) {
    return a.isActualPlayer == b.isActualPlayer && a.id == b.id && a.name == b.name;
}
// Empty without a data provider; CardName then falls back to the "You" caption for the player's
// row.
std::string PlayerName() {
    auto provider = DataProvider::instance.TryGet();
    return provider ? provider->GetPlayerName() : std::string();
}
/// The name on the player's card: the player's own, or "You" before one is chosen.
std::string CardName(const PlayerOnLeaderboad& row) {
    if (!row.isActualPlayer || !row.name.empty()) return row.name;
    return LocalizationManager::GetTranslation("Leaderboard_You", "Common_UI");
}

/// The progress card's caption in the player's language; the built-in one without a translation.
std::string ProgressCaption() {
    std::string caption = LocalizationManager::GetTranslation("Leaderboard_Progress", "Common_UI");
    // A result equal to the key counts as untranslated, just like an empty one, so the raw key
    // does not reach the card.
    if (caption.empty() || caption == "Leaderboard_Progress") return "Progress :         ";
    return caption + " ";
}
} // namespace

// The first manager to wake keeps the shared Instance; a second one does not replace it.
void LeaderboardManager::Awake() {
    if (!Instance) Instance = Ref(this);
}

void LeaderboardManager::OnDestroy() {
    // Only the registered manager clears the reference, so destroying a second one leaves the
    // first reachable.
    if (Instance.TryGet() == this) Instance = {};
}

void LeaderboardManager::OnEnable() {
    // The listener is kept and tested because the panel can be enabled repeatedly; adding it anew
    // each time would run the handler several times per click.
    if (continueButton && !continueListener)
        continueListener = continueButton->onClick.Add([this] {
            // The popup goes first, so that the level-complete screen's route can switch screens.
            if (auto popup = ObjectRef()->GetComponent<Kelvane::Popup::Popup1Btn>()) popup->CancelPopUp();
            if (auto screen = LevelCompletedScreen::Instance) screen->Continue();
        });
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    // While the level-complete screen itself is the current screen, nothing is built and no
    // routine starts.
    if (flow && flow->levelCompletedScreen && flow->currentScreen() == flow->levelCompletedScreen) return;
    auto screen = LevelCompletedScreen::Instance;
    // A score counts only just after a level. Otherwise it is 0, which leaves
    // happyCustomerGratification false: the list is still drawn and scrolled, but the climb does
    // not start.
    int score = screen && screen->IsPostLevelComplete() ? screen->PersistentScore() : 0;
    happyCustomerGratification = score > 0;
    // InitUI has to run before the scroll routine, which aims at the player's card that InitUI
    // creates. The returned flag says whether the tier changed and steers the later steps.
    _ifLeaderboardReward = InitUI(score);
    StartRoutine(GenericScrollToPlayerCard());
    RefreshLevelCompleteScreen();
}

// Destroys the cards and headers registered in prefabsToClear. The reward card is not registered
// there, since ShowRewardCard keeps it and shows it again.
void LeaderboardManager::OnDisable() {
    for (const auto& object : prefabsToClear)
        if (object) Destroy(object);
    prefabsToClear.clear();
}

// This count, not the score handed to InitUI, is what the player is ranked by throughout. It is 0
// without a GameLink.
int LeaderboardManager::CuisineHappyCustomers() const {
    auto link = GameLink::instance;
    return link ? link->GetCuisineHappyCustomer() : 0;
}

// Builds a row for asking the leaderboard where a given score would stand; nothing is added to the
// list by making it.
PlayerOnLeaderboad LeaderboardManager::PlayerRow(int score) const {
    PlayerOnLeaderboad row;
    row.name = PlayerName();
    row.score = score;
    row.isActualPlayer = true;
    return row;
}

// Finds the save entry of the current cuisine, adding and saving a new one on the first visit. The
// pointer leads into the saved list itself, so callers write through it and then save; they fetch
// it again for each use instead of holding it, as adding an entry may move the others. Null when
// the provider, its UI save handler, the save data or the GameLink is absent.
SaveSpace::LeaderboardStatus* LeaderboardManager::SavedStatus() {
    auto provider = DataProvider::instance.TryGet();
    auto link = GameLink::instance;
    if (!provider || !provider->uiSaveDataHandler || !link) return nullptr;
    auto ui = provider->uiSaveDataHandler->GetUiSaveData();
    if (!ui) return nullptr;
    std::string cuisine = link->GetCurrentCuisineID();
    for (auto& entry : ui->leaderboardStatuses)
        if (entry.cuisineID == cuisine) return &entry;
    ui->leaderboardStatuses.Add(SaveSpace::LeaderboardStatus(cuisine));
    provider->SaveGame(GameDataEnum::ECONOMY_DATA);
    return &ui->leaderboardStatuses.back();
}

// Takes a copy, so later writes to the save entry do not show in _leaderboardStatus until it is
// assigned again. Without save data the previous copy stays.
void LeaderboardManager::GetSavedLeaderboardStatus() {
    if (auto* status = SavedStatus()) _leaderboardStatus = *status;
}

// A tier outside the list, or a missing asset, yields an empty sprite set, so callers need no
// range check of their own.
CuisineLeaderboard::LeaderBoardSpriteData LeaderboardManager::Sprites(int tier) const {
    if (!asset || tier < 0 || tier >= _leaderboard.tiers.Count()) return {};
    return asset->GetLeaderBoardSpriteSet(_leaderboard.tiers[tier].spriteDataSetId);
}

// Adds an active copy of the prefab to the list at normal scale. The order of calls decides the
// order on screen, which is why InitUI draws from the top tier down. Returns an empty reference
// without a prefab or list parent.
Ref<Object> LeaderboardManager::Create(const Ref<Object>& prefab, bool last) {
    if (!prefab || !parentRectTrans) return {};
    auto made = Instantiate(prefab, parentRectTrans->ObjectRef());
    made->transform().localScale = Vec3::One();
    if (last) made->SetAsLastSibling();
    made->SetActive(true);
    return made;
}

// Prepares the data first and draws second: saved status, ranked leaderboard, old and new
// position, then the list with the player at the old score. Returns true when the player's tier
// differs from the saved one.
bool LeaderboardManager::InitUI(int currentPatienceCollected) {
    isGratStarted = false;
    _currentPatienceCollected = currentPatienceCollected;
    GetSavedLeaderboardStatus();
    auto manager = GameManager::instance;
    asset = manager ? manager->GetCuisineLeaderboardSO() : nullptr;
    // Works on a clone because the player's row is added, removed and added again here during the
    // climb.
    _leaderboard = manager ? manager->GetCuisineLeaderboard().Clone() : CuisineLeaderboard{};
    _leaderboard.AssignRanks();
    if (_leaderboard.tiers.empty()) {
        QelDebug::LogError("[LB] the cuisine has no leaderboard");
        ifReward = false;
        return false;
    }
    int happy = CuisineHappyCustomers();
    // Built before the status is overwritten further down. It holds the old score, so the list is
    // drawn with the player still in the old place and the climb has somewhere to start from.
    PlayerOnLeaderboad saved = PlayerRow(_leaderboardStatus.lastSavedPatience);
    _leaderboard.GetPositionInLeaderboard(saved, previousTier, previousRank);
    QelDebug::Log(Format("[LB] previous saved tier: {0} //// previous saved rank: {1}", previousTier, previousRank));
    _leaderboard.GetPositionInLeaderboard(PlayerRow(happy), currentTier, currentRank);
    QelDebug::Log(Format("[LB] new tier: {0} //// new rank: {1}", currentTier, currentRank));
    // Compared with the tier in the save, not with previousTier, which is derived from the saved
    // score. With saved tier 1 and a new count that lands in tier 2 this is true and the reward
    // path is taken; a rise in rank inside tier 1 leaves it false.
    ifReward = currentTier != _leaderboardStatus.tier;
    lastPatience = _leaderboardStatus.lastSavedPatience;
    chestShown = false;
    firstMoveDone = false;
    isLeaderBoardRewardGiven = false;
    // With no tier change the new position is committed at once, so leaving during the animation
    // loses nothing. On a tier change the save waits, because the tier left must stay on record
    // until its chest has opened.
    if (!ifReward) {
        if (auto* status = SavedStatus()) {
            status->lastSavedPatience = happy;
            status->rank = currentRank;
            status->tier = currentTier;
            _leaderboardStatus = *status;
        }
        if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
    }
    _leaderboard.AddPlayerToLeaderboard(saved);
    _tierPlayersRefs.clear();
    _newtierPlayersRefs.clear();
    _leaderBoardTierControllerRefs.clear();
    hasActualPlayerData = false;

    // Higher indices are higher tiers, so counting down puts the top tier first. With four tiers,
    // previousTier 1 and no tier change, tier 3 is a bare incomplete header, tier 2 is incomplete
    // with the progress card, tier 1 is current with its rows and tier 0 is completed. On a tier
    // change, tier 2 is drawn with its rows as the new tier and the progress card moves up to tier
    // 3.
    for (int i = _leaderboard.tiers.Count() - 1; i >= 0; --i) {
        const auto& tier = _leaderboard.tiers[i];
        auto sprites = Sprites(i);
        // On a tier change the new tier draws its own header with its rows.
        if (ifReward && i == previousTier + 1) {
            DrawLeaderboardNewTier(i);
            continue;
        }
        auto header = Create(tierPrefab, false);
        if (!header) continue;
        prefabsToClear.Add(header);
        QelDebug::Log(Format("[LB] tier controller parent: {0}", header->Parent() ? header->Parent()->Name() : ""));
        auto controller = header->GetComponent<TierController>();
        if (controller) _leaderBoardTierControllerRefs.Add(controller);
        if (i < previousTier) {
            if (controller)
                controller->Init(TierState::Completed, tier.name, sprites.image, sprites.playerImageBG,
                                 sprites.playerImageBGColorCode);
        } else if (i == previousTier) {
            if (controller)
                controller->Init(TierState::Current, tier.name, sprites.image, sprites.playerImageBG,
                                 sprites.playerImageBGColorCode);
            if (!ifReward) ShowRewardCard(i);
            // Rows are held in ascending order, so running backwards puts the highest score at the
            // top.
            for (int j = tier.players.Count() - 1; j >= 0; --j) {
                const auto& row = tier.players[j];
                auto card = Create(playerPrefab, false);
                if (!card) continue;
                prefabsToClear.Add(card);
                auto view = Card(card);
                if (view) {
                    view->Init(CardName(row), ToText(row.score), ToText(row.displayRank),
                               row.isActualPlayer ? sprites.playerImageHighlighted : sprites.playerImage,
                               sprites.playerImageBG, sprites.playerImageBGColorCode, row.isActualPlayer);
                    view->TextColors(row.isActualPlayer ? view->textColorForPlayer : view->textColorForOtherPlayers);
                }
                card->SetName(row.isActualPlayer ? "PlayerCard" : "Card_" + row.name);
                // Remembers the card and row that the whole climb works on. Without them the
                // scroll targets fall back to 0 and no card is moved.
                if (row.isActualPlayer) {
                    _actualPlayerData = row;
                    hasActualPlayerData = true;
                    _actualPlayerObject = card;
                }
                // Pairs a copy of the row with its card. The copy goes stale once the leaderboard
                // is ranked again, and RefreshRows brings it up to date.
                _tierPlayersRefs.Add({row, card});
            }
        } else {
            if (controller)
                controller->Init(TierState::Incomplete, tier.name, sprites.image, sprites.playerImageBG,
                                 sprites.playerImageBGColorCode);
            if (i == previousTier + (ifReward ? 2 : 1)) ShowProgressCard(i);
        }
    }
    // Runs after the loop, when the headers and rows have all been created.
    for (const auto& header : _leaderBoardTierControllerRefs) {
        if (!header) continue;
        auto parent = header->ObjectRef()->Parent();
        QelDebug::Log(Format("[LB] leaderboard tier controller refs parent: {0}", parent ? parent->Name() : ""));
        header->SetBGHeight();
    }
    if (ifReward)
        if (auto triggers = TriggerManager::instance.TryGet()) triggers->LeaderboardTierChanged(currentTier);
    GameEventsHelper::FireEventReachLeaderboard(IsTopOfLeaderboard());
    return ifReward;
}

// Called straight after a tier's header and before its rows, so that moving the card to the end of
// the list places it between the two. The object is made once, then shown and moved on later
// calls.
void LeaderboardManager::ShowRewardCard(int tier) {
    auto sprites = Sprites(tier);
    if (!rewardInfo) {
        rewardInfo = Create(infoPrefab, true);
        if (rewardInfo) rewardInfo->SetName("RewardCard");
    } else {
        rewardInfo->SetActive(true);
        rewardInfo->SetAsLastSibling();
    }
    if (!rewardInfo) return;
    rewardInfo->transform().localScale = Vec3::One();
    if (auto view = rewardInfo->GetComponent<lbInfoController>())
        view->Init("", sprites.infoImage, sprites.playerImageBG, true);
}

// Shows how far the player is from the given tier. With 55 happy customers and a threshold of 80
// the caption ends in "55/80" and the tooltip receives 25. Unlike the reward card, this one is
// registered for destruction in OnDisable. The tier must be a valid index.
void LeaderboardManager::ShowProgressCard(int tier) {
    if (!infoPlayer) {
        infoPlayer = Create(infoPrefab, true);
        if (infoPlayer) infoPlayer->SetName("ProgressCard");
    } else {
        infoPlayer->SetActive(true);
        infoPlayer->SetAsLastSibling();
    }
    if (!infoPlayer) return;
    infoPlayer->transform().localScale = Vec3::One();
    prefabsToClear.Add(infoPlayer);
    int happy = CuisineHappyCustomers();
    int threshold = _leaderboard.tiers[tier].threshold;
    if (auto tooltip = infoPlayer->GetComponentInChildren<Tooltip>(true)) tooltip->param1 = ToText(threshold - happy);
    auto sprites = Sprites(tier);
    if (auto view = infoPlayer->GetComponent<lbInfoController>())
        view->Init(ProgressCaption() + ToText(happy) + "/" + ToText(threshold), sprites.infoImage,
                   sprites.playerImageBG, false);
}

// Draws the tier right above the saved one, with its header, reward card and rows; another index
// is ignored. The player is still in the old tier at this point, so the cards here are all drawn
// as rivals. They go into _newtierPlayersRefs, which TierJumpSiblingIndex searches for the landing
// place.
void LeaderboardManager::DrawLeaderboardNewTier(int i) {
    int savedTier = 0, savedRank = 0;
    _leaderboard.GetPositionInLeaderboard(PlayerRow(_leaderboardStatus.lastSavedPatience), savedTier, savedRank);
    if (i != savedTier + 1) return;
    const auto& tier = _leaderboard.tiers[i];
    auto sprites = Sprites(i);
    auto header = Create(tierPrefab, false);
    if (header) {
        header->SetName("NewTierHeader");
        if (auto controller = header->GetComponent<TierController>()) {
            _leaderBoardTierControllerRefs.Add(controller);
            controller->Init(TierState::Current, tier.name, sprites.image, sprites.playerImageBG,
                             sprites.playerImageBGColorCode);
        }
    }
    ShowRewardCard(i);
    for (int j = tier.players.Count() - 1; j >= 0; --j) {
        const auto& row = tier.players[j];
        auto card = Create(playerPrefab, false);
        if (!card) continue;
        if (auto view = Card(card)) {
            view->Init(row.name, ToText(row.score), ToText(row.displayRank), sprites.playerImage, sprites.playerImageBG,
                       sprites.playerImageBGColorCode, false);
            view->TextColors(view->textColorForOtherPlayers);
        }
        _newtierPlayersRefs.Add({row, card});
    }
}

void LeaderboardManager::ContinueButtonInteractable(bool interactable) {
    if (continueButton) continueButton->interactable = interactable;
}

// Plays the click and locks the button against a second press; closing the popup and moving on is
// done by the listener added in OnEnable.
void LeaderboardManager::Continue() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    ContinueButtonInteractable(false);
}

// Hides the star after an endless level. Without a GameLink the level counts as not endless and
// the star is shown.
void LeaderboardManager::RefreshLevelCompleteScreen() {
    bool endless = false;
    if (auto link = GameLink::instance) endless = link->GetLevelCompletedData().isEndlessLevel;
    if (withoutAdsStar) withoutAdsStar->SetActive(!endless);
}

// Needs both the highest tier and no rival above the current count; being in the top tier alone is
// not enough.
bool LeaderboardManager::IsTopOfLeaderboard() const {
    if (_leaderboard.tiers.empty() || currentTier != _leaderboard.tiers.Count() - 1) return false;
    return _leaderboard.NoRivalAbove(currentTier, CuisineHappyCustomers());
}

// Both positions come from the same lookup, GetPositionInLeaderboardNew, so they can be compared
// with each other; the positions stored by InitUI come from a different one.
bool LeaderboardManager::IsTierOrRankChanged(const PlayerOnLeaderboad& first, const PlayerOnLeaderboad& second) const {
    int firstTier = 0, firstRank = 0, secondTier = 0, secondRank = 0;
    _leaderboard.GetPositionInLeaderboardNew(first, firstTier, firstRank);
    _leaderboard.GetPositionInLeaderboardNew(second, secondTier, secondRank);
    return firstTier != secondTier || firstRank != secondRank;
}

// Gives the rank for today's count by asking with a changed copy of the player's row, so neither
// the stored row nor the leaderboard is altered.
int LeaderboardManager::GetActualPlayersUpdatedRank() const {
    PlayerOnLeaderboad row = _actualPlayerData;
    row.score = CuisineHappyCustomers();
    int tier = 0, rank = 0;
    _leaderboard.GetPositionInLeaderboard(row, tier, rank);
    return rank;
}

// Saves the score alone and leaves the saved tier and rank as they were, so the chest can still be
// matched to the tier being left. SaveLastSavedPatience commits those.
void LeaderboardManager::SaveNewLBData() {
    if (auto* status = SavedStatus()) {
        status->lastSavedPatience = CuisineHappyCustomers();
        _leaderboardStatus = *status;
    }
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
}

// Commits score, rank and tier together. After this the next InitUI sees no tier change for the
// same count, so on the reward path it must not run before the chest has opened.
void LeaderboardManager::SaveLastSavedPatience() {
    int happy = CuisineHappyCustomers();
    int tier = 0, rank = 0;
    _leaderboard.GetPositionInLeaderboard(PlayerRow(happy), tier, rank);
    if (auto* status = SavedStatus()) {
        status->lastSavedPatience = happy;
        status->rank = rank;
        status->tier = tier;
        _leaderboardStatus = *status;
    }
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
}

// ---- The climb ----

void LeaderboardManager::LeaderBoardGratification() {
    if (continueButton)
        if (auto animator = continueButton->ObjectRef()->GetComponent<Animator>()) animator->SetTrigger("StarAppears");
    if (auto view = Card(_actualPlayerObject)) view->PlayScoreIncreaseAnimation();
    if (isGratStarted) return;
    isGratStarted = true;
    StartRoutine(SetScrollToPlayerCard());
    if (ifReward) {
        StartRoutine(StartLeaderBoardGratification());
        return;
    }
    if (!hasActualPlayerData || _leaderboardStatus.lastSavedPatience > CuisineHappyCustomers()) {
        ContinueButtonInteractable(true);
        return;
    }
    // A larger rank is a better place. Going from rank 2 to 4 starts the climb, while staying at 2
    // only unlocks the button.
    if (GetActualPlayersUpdatedRank() > _actualPlayerData.rank)
        StartRoutine(StartLeaderBoardGratification());
    else
        ContinueButtonInteractable(true);
}

// Looks up the scroll view two levels above the list and the canvas group one level above that.
// References already set are kept, so callers that want a new lookup clear them first.
void LeaderboardManager::TakeScroll() {
    if (!scrollRef && parentRectTrans)
        if (auto parent = parentRectTrans->ObjectRef()->Parent())
            if (auto grand = parent->Parent()) scrollRef = grand->GetComponent<ScrollRect>();
    if (!lbGraphicRayCaster && scrollRef)
        if (auto parent = scrollRef->ObjectRef()->Parent()) lbGraphicRayCaster = parent->GetComponent<CanvasGroup>();
}

// Switches pointer input to the list off or on. The calls come in pairs: blocked before a move
// starts, released in the callback when its scroll ends.
void LeaderboardManager::StopTouches(bool stop) {
    if (lbGraphicRayCaster) lbGraphicRayCaster->blocksRaycasts = !stop;
}

void LeaderboardManager::SetScrollRectToPlayerPosition() {
    StartRoutine(SetScrollToPlayerCard());
}

// Jumps to the player's card without a tween, after one frame for the new cards to be laid out.
// Positions run from 0 at the bottom to 1 at the top.
Routine LeaderboardManager::SetScrollToPlayerCard() {
    co_await WaitFrame();
    TakeScroll();
    if (!scrollRef) co_return;
    float at = CenterToItemNormalizedPosition(Rect(_actualPlayerObject));
    // Cards in the middle band are nudged upwards; those near either end are left alone.
    if (at >= 0.3f && at <= 0.65f) at += scrollRectOffset;
    scrollRef->SetVerticalNormalizedPosition(at);
    // The lowest rank of the lowest tier is the very bottom of the list, so the computed position
    // is overridden with 0.
    if (previousTier == 0 && previousRank == 0) {
        scrollRef->SetHorizontalNormalizedPosition(0);
        scrollRef->SetVerticalNormalizedPosition(0);
    }
}

// The moving card replaces the real one before the scroll starts, and touches stay blocked until
// the tween's callback. Clearing scrollRef forces a new lookup.
Routine LeaderboardManager::StartLeaderBoardGratification() {
    co_await WaitSeconds(GratificationStartDelay);
    GenerateDummyPlayerCard();
    scrollRef = {};
    TakeScroll();
    StopTouches(true);
    co_await StartScrolling();
    if (auto triggers = TriggerManager::instance.TryGet()) triggers->LeaderboardTierChanged(currentTier);
    co_await WaitFrame();
}

// Moves the list to the target and calls done in each of its paths: no scroll view, immediate jump
// or finished tween. In the first two, done runs before this returns, so callers must have their
// state ready beforehand.
void LeaderboardManager::TweenScroll(float target, std::function<void()> done) {
    if (!scrollRef) {
        done();
        return;
    }
    float from = scrollRef->VerticalNormalizedPosition();
    // A target below the current position is reached at once, one above it in the scroll time.
    float duration = from < target ? std::fabs(scrollSpeed) : -std::fabs(scrollSpeed);
    // The sign is stored with the speed, and fabs removes it on the next call. With a speed of 2,
    // going from 0.3 to 0.7 takes 2 seconds; from 0.7 to 0.3 the value is -2 and the list jumps.
    scrollSpeed = duration;
    // The tween holds its own reference to the scroll view, so its steps do not depend on the
    // manager and stop having effect once the view is gone.
    Ref<ScrollRect> scroll = scrollRef;
    if (duration <= 0) {
        scroll->SetVerticalNormalizedPosition(target);
        done();
        return;
    }
    Tween::Float(from, target, duration, [scroll](float value) {
        if (scroll) scroll->SetVerticalNormalizedPosition(value);
    }).OnComplete(std::move(done));
}

// First move of the climb, and the only one without a tier change. On a tier change it goes on to
// open the reward popup, whose closing leads to the second move.
Routine LeaderboardManager::StartScrolling() {
    co_await WaitSeconds(ScrollStartDelay);
    // On a tier change the goal is the top of the old tier: ranks start at 0, so with five cards
    // it is rank 4. Otherwise it is the new rank found by InitUI.
    auto targetRank = [this] { return _ifLeaderboardReward ? _tierPlayersRefs.Count() - 1 : currentRank; };
    float target = CenterToItemNormalizedPosition(Rect(GetPlayerGOWithRank(targetRank())));
    // The callback can fire after the panel is gone, so it holds a reference it can test instead
    // of relying on this.
    Ref<LeaderboardManager> self(this);
    TweenScroll(target, [self, targetRank] {
        if (!self) return;
        Debug2::LogColGreen("LB Tween Done");
        self->AssignPlayerToNewPosition(targetRank(), true);
        self->StopTouches(false);
        if (!self->_ifLeaderboardReward) self->ContinueButtonInteractable(true);
    });
    co_await WaitFrame();
    QelDebug::Log("[LB] scroll target: " + ToText(target));
    if (!_ifLeaderboardReward) {
        co_await WaitFrame();
        co_return;
    }
    co_await WaitSeconds(TierChestDelay);
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance()) {
        Ref<LeaderboardManager> me(this);
        popups->ShowPopup(popups->leaderboardRewardPopup, [me](int) {
            if (me) me->OnChestClosed();
        });
    }
    // The chest has named and paid the tier just left as it opened; the new tier is committed from now on.
    chestShown = true;
    // The scroll and the chest delay run side by side, and either may finish first. Whichever
    // comes second commits the new tier: here if the card has already moved, otherwise in
    // AssignPlayerToNewPosition.
    if (firstMoveDone) SaveLastSavedPatience();
    GameEventsHelper::FireEventReachLeaderboard(IsTopOfLeaderboard());
    co_await WaitFrame();
}

// Raising the flag first switches AssignPlayerToNewPosition and SortPlayerRanks from the old tier
// to the new one. The moving card is made again because the first move destroyed it.
void LeaderboardManager::OnChestClosed() {
    isLeaderBoardRewardGiven = true;
    GenerateDummyPlayerCard();
    scrollRef = {};
    lbGraphicRayCaster = {};
    TakeScroll();
    StopTouches(true);
    StartRoutine(StartScrollingTierJump());
}

// Second move, into the new tier. It scrolls to whatever card now occupies the place the player
// will take.
Routine LeaderboardManager::StartScrollingTierJump() {
    co_await WaitSeconds(ScrollStartDelay);
    QelDebug::Log(Format("[LB] PlayerData - current tier: {0} / current rank: {1}", currentTier, currentRank));
    Ref<Object> aim;
    int index = TierJumpSiblingIndex();
    // The index can lie one past the last child when the player lands at the end; then there is no
    // card to aim at and the target becomes 0.
    if (parentRectTrans && index >= 0 && index < parentRectTrans->ObjectRef()->ChildCount())
        aim = parentRectTrans->ObjectRef()->Child(index);
    float target = CenterToItemNormalizedPositionTierJump(Rect(aim));
    Ref<LeaderboardManager> self(this);
    TweenScroll(target, [self] {
        if (!self) return;
        Debug2::LogColGreen("[LB] Tween Done");
        // Once the reward is given the rank passed here is not used for placing;
        // TierJumpSiblingIndex decides that. False leaves out the text effect, which played with
        // the first move.
        self->AssignPlayerToNewPosition(self->GetActualPlayersUpdatedRank(), false);
        self->StopTouches(false);
        self->ContinueButtonInteractable(true);
    });
    co_await WaitFrame();
}

int LeaderboardManager::TierJumpSiblingIndex() const {
    // The rival the player now ranks below is the one of rank `currentRank` in the new tier (its rows ascending);
    // past every rival, the player takes the top rival's place.
    Ref<Object> above, top;
    // Suppose the new tier's cards sit at indices 5, 6 and 7 with ranks 2, 1 and 0. A currentRank
    // of 1 matches index 6 and gives 7, just below that rival. A currentRank of 3 matches none and
    // gives 5, the top. In a tier without rivals the place is right after the reward card, and -1
    // means there is nothing to go by.
    for (const auto& [row, card] : _newtierPlayersRefs)
        if (card && row.rank == currentRank) above = card;
    if (!_newtierPlayersRefs.empty()) top = _newtierPlayersRefs.front().second; // drawn highest score first
    if (above) return above->SiblingIndex() + 1;
    if (top) return top->SiblingIndex();
    return rewardInfo ? rewardInfo->SiblingIndex() + 1 : -1;
}

// Puts the real card in its new place and removes the moving copy. Without a tier change it takes
// the place of the card with the given rank, on the first move of a tier change that of the old
// tier's top card, and after the chest the index from TierJumpSiblingIndex.
void LeaderboardManager::AssignPlayerToNewPosition(int rank, bool toPlayTextEffect) {
    try {
        if (_actualPlayerObject) {
            Ref<Object> anchor;
            if (!_ifLeaderboardReward)
                anchor = GetPlayerGOWithRank(rank);
            else if (!isLeaderBoardRewardGiven)
                anchor = GetPlayerGOWithRank(_tierPlayersRefs.Count() - 1);
            // Taking over the anchor's index pushes the anchor down: a card moving from 9 to an
            // anchor at 6 ends at 6, with the rival it passed at 7.
            if (anchor)
                _actualPlayerObject->SetSiblingIndex(anchor->SiblingIndex());
            else if (_ifLeaderboardReward && isLeaderBoardRewardGiven) {
                int index = TierJumpSiblingIndex();
                // Coming from further down the list, the card's own place no longer counts once it is lifted out.
                if (index >= 0) _actualPlayerObject->SetSiblingIndex(index);
            }
            _actualPlayerObject->SetActive(false);
            if (auto view = Card(_actualPlayerObject)) {
                auto highlighted = asset
                                       ? asset->GetLeaderBoardSpriteSet(_leaderboard.GetActualPlayerHighlightedImage())
                                       : CuisineLeaderboard::LeaderBoardSpriteData{};
                view->Init(CardName(_actualPlayerData), ToText(CuisineHappyCustomers()),
                           ToText(_actualPlayerData.displayRank), highlighted.playerImageHighlighted,
                           highlighted.playerImageBG, highlighted.playerImageBGColorCode, false);
                view->TextColors(view->textColorForPlayer);
            }
            _actualPlayerObject->SetActive(true);
        }
        // Must be asked before SortPlayerRanks, which replaces the stored score with the current
        // one; after that the score comparison would no longer show a gain.
        if (IsLBGratNeeded()) StartRoutine(PlayUpgradeVFXSequence(toPlayTextEffect));
        if (_dummyPlayer) {
            _dummyPlayer->SetActive(false);
            Destroy(_dummyPlayer);
            _dummyPlayer = {};
        }
        SaveNewLBData();
        if (_ifLeaderboardReward) {
            // Before the chest has opened the saved tier still names the chest of the tier left.
            firstMoveDone = true;
            if (chestShown) SaveLastSavedPatience();
        }
        SortPlayerRanks();
    } catch (const std::exception& e) {
        // The exception ends here so that the tween callbacks can go on to release touches and
        // free the button. The moving copy is removed and the real card shown, so the player is
        // not left without a card.
        QelDebug::LogError(std::string("Following Exception occurred While Assigning player to new position in LB:") +
                           e.what());
        if (_dummyPlayer) {
            _dummyPlayer->SetActive(false);
            Destroy(_dummyPlayer);
            _dummyPlayer = {};
        }
        if (_actualPlayerObject) _actualPlayerObject->SetActive(true);
    }
}

// Replaces the stored row copies with the current rows of the leaderboard, matched by identity.
// Cards keep their objects; their visible numbers are updated by SortPlayerRanks.
void LeaderboardManager::RefreshRows() {
    auto refresh = [this](List<std::pair<PlayerOnLeaderboad, Ref<Object>>>& refs) {
        for (auto& [row, card] : refs)
            for (const auto& tier : _leaderboard.tiers)
                for (const auto& fresh : tier.players)
                    if (SameRow(fresh, row)) row = fresh;
    };
    refresh(_tierPlayersRefs);
    refresh(_newtierPlayersRefs);
}

// Takes the player out of the leaderboard, puts them back with the current count and renumbers the
// cards. The old entry is erased first, while _actualPlayerData still holds the identity it was
// stored under.
void LeaderboardManager::SortPlayerRanks() {
    std::erase_if(_tierPlayersRefs, [this](const auto& entry) { return SameRow(entry.first, _actualPlayerData); });
    // The first move of a tier change placed the row in the old tier by force, so the jump has to
    // remove it from that tier by index.
    bool jumped = _ifLeaderboardReward && isLeaderBoardRewardGiven;
    if (jumped)
        _leaderboard.removePlayerFromLeaderboard(_actualPlayerData, previousTier);
    else
        _leaderboard.removePlayerFromLeaderboard(_actualPlayerData);
    PlayerOnLeaderboad row = PlayerRow(CuisineHappyCustomers());
    // Before the chest the player is kept in the old tier even though the count already belongs to
    // a higher one; otherwise the card would be ranked in a tier it has not visibly reached.
    if (_ifLeaderboardReward && !isLeaderBoardRewardGiven)
        _leaderboard.AddPlayerToLeaderboard(row, previousTier);
    else
        _leaderboard.AddPlayerToLeaderboard(row);
    // The fresh row as ranked.
    for (const auto& tier : _leaderboard.tiers)
        for (const auto& fresh : tier.players)
            if (fresh.isActualPlayer) row = fresh;
    _actualPlayerData = row;
    hasActualPlayerData = true;
    _tierPlayersRefs.Add({row, _actualPlayerObject});
    RefreshRows();
    if (auto view = Card(_actualPlayerObject)) {
        int tier = 0, rank = 0;
        _leaderboard.GetPositionInLeaderboard(row, tier, rank);
        // Set by hand because the card was last initialised with false when it was moved.
        view->isActualPlayer = true;
        view->ReRank(ToText(row.displayRank), Sprites(tier).playerImageBG);
        view->LoadTutorialRefs();
    }
    // Passing a rival shifts the rival's number too, so the other cards of both tiers are
    // renumbered. The player's card was handled above, together with its background.
    for (auto* refs : {&_newtierPlayersRefs, &_tierPlayersRefs})
        for (const auto& [entry, card] : *refs)
            if (!entry.isActualPlayer)
                if (auto view = Card(card)) view->reRank(ToText(entry.displayRank));
    // The card that jumped left one tier's panel for the other's.
    if (jumped)
        for (const auto& header : _leaderBoardTierControllerRefs)
            if (header) header->ResetBGHeight();
}

// Shows a copy of the player's card above the list and hides the real one, so the copy seems to
// travel while the list scrolls beneath it. An existing copy is reused. Without the prefab or the
// target transform nothing happens and the real card stays visible.
void LeaderboardManager::GenerateDummyPlayerCard() {
    if (!_dummyPlayer) {
        if (!playerPrefab || !gratificationRectTrans) return;
        _dummyPlayer = Instantiate(playerPrefab, gratificationRectTrans->ObjectRef());
        _dummyPlayer->SetName("MovingCard");
    }
    _dummyPlayer->SetActive(true);
    if (_actualPlayerObject) {
        // The container is moved onto the real card first, then the copy is set half a unit below
        // that card's position.
        gratificationRectTrans->ObjectRef()->transform().SetPosition(_actualPlayerObject->transform().Position());
        _dummyPlayer->SetParent(gratificationRectTrans->ObjectRef(), false);
        _dummyPlayer->transform().SetPosition(_actualPlayerObject->transform().Position() + Vec3{0, -0.5f, 0});
        _actualPlayerObject->SetActive(false);
    }
    if (auto view = Card(_dummyPlayer)) {
        auto highlighted = asset ? asset->GetLeaderBoardSpriteSet(_leaderboard.GetActualPlayerHighlightedImage())
                                 : CuisineLeaderboard::LeaderBoardSpriteData{};
        view->Init(CardName(_actualPlayerData), ToText(CuisineHappyCustomers()), ToText(_actualPlayerData.displayRank),
                   highlighted.playerImageHighlighted, highlighted.playerImageBG, highlighted.playerImageBGColorCode,
                   false);
        view->TextColors(view->textColorForPlayer);
    }
    auto canvas = _dummyPlayer->GetComponent<Canvas>();
    if (!canvas) canvas = _dummyPlayer->AddComponent<Canvas>();
    // Over the list: above the canvas the popups are drawn on, which may itself be ordered above 23.
    auto below = gratificationRectTrans->ObjectRef()->GetComponentInParent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = "UI";
    // A parent canvas ordered 40 gives 41; one ordered 10 gives 23, as does having no parent
    // canvas.
    canvas->sortingOrder = std::max(23, below ? below->sortingOrder + 1 : 0);
    if (auto animator = _dummyPlayer->GetComponent<Animator>()) animator->SetTrigger("RankUp");
}

// Lets a frame pass after the card has been moved and shown again, because the effects read its
// position.
Routine LeaderboardManager::PlayUpgradeVFXSequence(bool toPlayTextEffect) {
    co_await WaitFrame();
    if (_actualPlayerObject)
        if (auto animator = _actualPlayerObject->GetComponent<Animator>()) animator->SetTrigger("OnExit");
    PlayUpgradeVFX();
    if (toPlayTextEffect) PlayUpgradeTextVFX();
}

void LeaderboardManager::PlayUpgradeVFX() {
    if (!VFX::FlyVFXManager::instance || !_actualPlayerObject) return;
    VFX::FlyVFXSettings settings;
    settings.flyVFXPrefabType = VFX::VFXPrefabType::LeaderBoardUpgradeEffect;
    settings.originPos = _actualPlayerObject->transform().Position();
    // Origin and destination are the same, so the effect plays on the spot.
    settings.destinationPos = settings.originPos;
    settings.duration = 1.5f;
    settings.Play(false);
}

void LeaderboardManager::PlayUpgradeTextVFX() {
    if (!VFX::FlyVFXManager::instance || !_actualPlayerObject) return;
    VFX::FlyVFXSettings settings;
    settings.flyVFXPrefabType = VFX::VFXPrefabType::LeaderBoardUpgradeTextEffect;
    settings.originPos = _actualPlayerObject->transform().Position() + Vec3{5, 0, 0};
    settings.destinationPos = _actualPlayerObject->transform().Position() + Vec3{5, 1, 0};
    settings.duration = 1.5f;
    // The number handed to the text effect is the distance between the ranks found by InitUI: from
    // 2 to 5 gives 3.
    settings.param1 = std::abs(currentRank - previousRank);
    settings.Play(false);
}

// Relies on _actualPlayerData still holding the score the list was drawn with, so it turns false
// after SortPlayerRanks unless the tier changed.
bool LeaderboardManager::IsLBGratNeeded() const {
    return ifReward || (hasActualPlayerData && _actualPlayerData.score < CuisineHappyCustomers());
}

namespace {
Ref<Object> WithRank(List<std::pair<PlayerOnLeaderboad, Ref<Object>>>& refs, int rank) {
    if (refs.empty()) return {};
    // A rank beyond the list is cut to the last one, so asking for 7 among five cards looks for
    // rank 4. If no row carries the rank, the result is empty.
    if (rank >= refs.Count()) rank = refs.Count() - 1;
    for (auto& [row, card] : refs) {
        if (row.isActualPlayer && card) card->SetName("PlayerCard");
        if (row.rank == rank) return card;
    }
    return {};
}
} // namespace

Ref<Object> LeaderboardManager::GetPlayerGOWithRank(int rank) {
    return WithRank(_tierPlayersRefs, rank);
}

Ref<Object> LeaderboardManager::GetNewTierPlayerGOWithRank(int rank) {
    return WithRank(_newtierPlayersRefs, rank);
}

// Guarded form used for the player and rival cards: a missing card or an exception is logged and
// gives 0, the bottom of the list.
float LeaderboardManager::CenterToItemNormalizedPosition(const Ref<RectTransform>& item) const {
    if (!item) {
        QelDebug::Log("@@@ Player object is found NULL");
        return 0;
    }
    try {
        float result = CenterToItemNormalizedPositionTierJump(item);
        result = std::clamp(result, 0.0f, 1.0f);
        QelDebug::Log("CenterToItemNormalizedPosition(): Return= " + ToText(result));
        return result;
    } catch (const std::exception& e) {
        QelDebug::LogError(std::string("[LB_ISSUE] Caught an exception with msg::") + e.what());
        return 0;
    }
}

float LeaderboardManager::CenterToItemNormalizedPositionTierJump(const Ref<RectTransform>& item) const {
    // How far down the content the item sits, as a share of the room the content has to scroll.
    if (!item || !scrollRef || !scrollRef->content) return 0;
    auto content = scrollRef->content;
    auto viewport = scrollRef->viewport ? scrollRef->viewport : scrollRef->ObjectRef()->GetComponent<RectTransform>();
    float contentHeight = content->Size().y;
    float viewHeight = viewport ? viewport->Size().y : 0;
    float room = contentHeight - viewHeight;
    // Content that fits in the view has nothing to scroll; returning the top here also avoids
    // dividing by zero.
    if (room <= 0) return 1;
    // Positions count downwards from the content's top edge, hence the minus sign. Take content
    // 1000 high, a view of 400 and an item 100 high with pivot 0.5 at y -500: top is 450, centre
    // is 450 + 50 - 200 = 300, the room is 600 and the result 0.5. An item at y -50 gives 1.25,
    // which is clamped to 1.
    float top = -item->anchoredPosition.y - item->Size().y * (1 - item->pivot.y);
    float centre = top + item->Size().y / 2 - viewHeight / 2;
    float result = 1 - centre / room;
    return std::clamp(result, 0.0f, 1.0f);
}

// Scrolls down in small steps to the player's card, then starts the climb if the level brought a
// score, and last shows the panel. The waits use real time, so they do not depend on the game's
// time scale.
Routine LeaderboardManager::GenericScrollToPlayerCard() {
    co_await WaitRealSeconds(0.2f);
    TakeScroll();
    float target = CenterToItemNormalizedPosition(Rect(_actualPlayerObject));
    // A target of 1 is the top and skips the loop. From 1 down to 0.5 it takes 34 steps, ending
    // just below the target at about 0.49.
    while (scrollRef && scrollRef->VerticalNormalizedPosition() >= target && target < 1) {
        scrollRef->SetVerticalNormalizedPosition(scrollRef->VerticalNormalizedPosition() - 0.015f);
        // scrollRectOffset serves here as the pause between steps in seconds, while
        // SetScrollToPlayerCard adds it to a scroll position; changing it affects both.
        co_await WaitRealSeconds(scrollRectOffset);
    }
    if (happyCustomerGratification) LeaderBoardGratification();
    if (withoutAdsPanel) withoutAdsPanel->SetActive(true);
}

} // namespace Leaderboard
