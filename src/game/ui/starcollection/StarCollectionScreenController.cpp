/*
 * Shows the story bar as it stands, grows it by the star just won, and then chooses the next
 * screen. OnEnable works out both ends of the bar and records the star with the story manager, so
 * it has to run before StarReached, which only animates to the stored end size. The tween's end
 * leads to WaitChangeScreen, and after a short delay to ChangeScreen, which reads the narrative
 * flag that OnEnable left.
 */
#include "game/ui/starcollection/StarCollectionScreenController.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"

#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/story/StoryManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/worldmap/CommonDataReferenceProvider.h"
#include "game/upgrades/screen/ShowUpgradeScreen.h"

REGISTER(StarCollectionScreenController)

void StarCollectionScreenController::OnEnable() {
    if (auto link = UILink::instance.TryGet()) link->starCollection = Ref(this);
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (flow) flow->backScreenElement = nullptr;
    auto game = GameLink::instance;
    auto player = game ? game->GetPlayerData() : Shared<PlayerData>();
    if (player) {
        if (auto provider = CommonDataReferenceProvider::instance; provider && playerProfileImage)
            playerProfileImage->SetSprite(provider->commonSpriteDirectory.GetProfileImageSprite(player->playerGender));
        if (playerNameText) playerNameText->SetText(player->playerName);
    }
    auto story = StoryModule::StoryManager::instance.TryGet();
    // Cleared before the early return, so that a narrative flag from an earlier showing can't
    // steer ChangeScreen.
    _ifShowNarrative = false;
    if (!game || !story || game->GetEpisodeNumber() < 0) return;
    int c = game->GetConversationNumber();
    _stars = game->GetStars();
    auto episode = story->GetEpisode(game->GetEpisodeNumber());
    float now = episode.GetCompletion(c, _stars);
    float next = episode.GetNextCompletion(c, _stars);
    // A conversation number outside the episode's list gives a target of 0 instead of an index out
    // of range.
    _nextStars = c >= 0 && c < episode.conversations.Count() ? episode.conversations[c].starsForNextConv : 0;
    if (narNext) narNext->SetText(ToText(_stars) + "/" + ToText(_nextStars));
    if (narrativeFG) {
        // The completion share is mapped onto the bar's width: with the default limits of 0 and
        // 600, a share of 0.25 gives a width of 150.
        narrativeFG->sizeDelta = Vec2{narFillMin + now * (narFillMax - narFillMin), narFillHeight};
        narrativeFG->object().SetActive(true);
    }
    _finalSizeDelta = Vec2{narFillMin + next * (narFillMax - narFillMin), narFillHeight};
    if (narrProgTrans)
        narrProgTrans->anchoredPosition = Vec2{narNextMin + next * (narNextMax - narNextMin), narNextHeight};
    // Called after the count and both bar ends are read, since the screen starts from the state
    // before this star.
    _ifShowNarrative = story->GiveStars();
    // Saved at once, as on the level-completed screen: a narrative screen opened next reads the saved position.
    story->SaveStarProgress();
}

void StarCollectionScreenController::OnDisable() {
    // The link is cleared only while it still points here, so a screen that registered later keeps
    // its place.
    if (auto link = UILink::instance.TryGet(); link && link->starCollection.TryGet() == this) link->starCollection = {};
    CancelInvoke();
}

void StarCollectionScreenController::StarReached() {
    if (!narrativeFG) return;
    // The callback tests this handle because the screen may be gone when the tween ends.
    Ref<StarCollectionScreenController> self(this);
    Tween::SizeDelta(narrativeFG, _finalSizeDelta, moveDuration).SetEase(moveEase).OnComplete([self] {
        if (self) self->WaitChangeScreen();
    });
}

void StarCollectionScreenController::WaitChangeScreen() {
    // Only the label counts the star in; _stars keeps the old value. With 4 stars and a target of
    // 6 it goes from "4/6" to "5/6".
    if (narNext) narNext->SetText(ToText(_stars + 1) + "/" + ToText(_nextStars));
    Invoke("ChangeScreen", sceneChangeDelay);
}

void StarCollectionScreenController::ChangeScreen() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!flow) return;
    // The order sets the priority: narrative, daily challenge, forced upgrade, then the
    // restaurant. The camera is moved only once the first two are ruled out.
    if (_ifShowNarrative) {
        flow->SwitchToScreen(flow->narrativeScreenMainMenu);
        return;
    }
    if (DailyChallengeSystem::DailyChallengeSystemManager::ShowScreenIfChallengeReady()) return;
    if (auto manager = GameManager::instance.TryGet()) manager->SetCameraToRestaurant();
    if (UI::ShowForcedUpgradeScreen(false)) return;
    flow->SwitchToScreen(flow->resturantScreen);
}
