/*
 * Fills the hub's head-up display from saved player data: name, portrait, level, coins, gems,
 * lives, fame and the story bar. InitFillData is the full refresh and calls on the narrower
 * updaters, while coin and gem callbacks later animate single labels as balances change. The two
 * balance listeners are guarded by coinCallbacksOn, so they can be switched off while a reward is
 * in flight and on again afterwards. After a won level the story bar is left to
 * StarReachDiaryCallBack, which animates it, locks the panel meanwhile and then starts the
 * follow-up prompts.
 */
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/store/offers/OfferManager.h"
#include "game/ui/hub/ResturantScreenController.h"

#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/screens/AvatarBGApplier.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/story/StoryManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/FameBar.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/ui/worldmap/CommonDataReferenceProvider.h"
#include "game/upgrades/cta/CTAReference.h"

#include <algorithm>

namespace {

// A missing label is skipped here, which is why callers pass their label fields without testing
// them first.
void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace

// Redraws the display from current data and can run repeatedly, as UnlimitedLifeChangeCallback
// shows. Each source and widget is tested on its own, so one that is absent leaves the rest of the
// refresh to go on. The fame section is redrawn only on request.
void ResturantScreenController::InitFillData(bool shouldUpdateFameData) {
    auto player = GameLink::instance ? GameLink::instance->GetPlayerData() : Shared<PlayerData>();
    if (auto sprites = CommonDataReferenceProvider::instance.TryGet(); sprites && player && playerProfileImage)
        playerProfileImage->SetSprite(sprites->commonSpriteDirectory.GetProfileImageSprite(player->playerGender));
    // Before the chef has a name the button says what it opens.
    std::string name = player ? player->playerName : std::string();
    Write(playerNameText, name.empty() ? LocalizationManager::GetTranslation("Hub_Chef", "Common_UI") : name);
    RefreshHUD();
    SetAvatarBg();
    if (auto provider = DataProvider::instance.TryGet(); provider && upgCTARef)
        upgCTARef->Init(provider->GetCurrentWorldID(), provider->GetCurrentCuisineID(), "", "");
    if (dcCTARef) dcCTARef->Init("", "", "", "");
    if (achCTARef) achCTARef->Init("", "", "", "");
    if (supportCTARef) supportCTARef->Init("", "", "", "");
    if (newMailCTARef) newMailCTARef->Init("", "", "", "");
    // The star is hidden in endless levels. With no data provider the inner test is false, so the
    // star is shown.
    if (narrStar) narrStar->SetActive(!(DataProvider::instance && DataProvider::instance->IsEndlessLevel()));
    // Won stars fly into the story bar once the story has begun, else onto the level's star.
    bool storyBegun = GameLink::instance && GameLink::instance->GetEpisodeNumber() >= 0 && narrStar;
    // The target is chosen anew at each refresh, because an episode number that turns from -1 to 0
    // moves the landing point from VFXPos to narrStar.
    if (auto vfx = VFX::FlyVFXManager::instance.TryGet()) vfx->VFXDiaryTransform = storyBegun ? narrStar : VFXPos;
    // After a win the star's flight updates the bar instead.
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    // A missing flow or a missing level-completed screen counts as "not after a win", so the bar
    // is drawn at once without a tween. When the player does come from that screen, both calls
    // below are skipped, since StarReachDiaryCallBack makes its own versions of them and running
    // them here would show the new fill before the star lands.
    if (!flow || !flow->levelCompletedScreen || flow->previousScreen() != flow->levelCompletedScreen) {
        ShowStoryBar(false);
        StartRoutine(TriggRUP());
    }
    if (shouldUpdateFameData) UpdateFameUIData();
    runningTimers = Offers::OfferManager::Instance().SaveData().runningTimers;
}

// The level number is read back after the cheat has been applied, so the label follows what the
// provider then holds, not the count passed in.
void ResturantScreenController::SetLevelCheat(int levelCount) {
    if (auto game = GameManager::instance) game->CheatForLevelProgression(levelCount);
    if (auto provider = DataProvider::instance) Write(levelNumberText, ToText(provider->levelNumber() + 1));
}

void ResturantScreenController::SetAvatarBg() {
    std::string key = Customization::View::Layout::AvatarBGApplier::ApplyStoredBackground(playerBackgroundImage);
    // An empty key leaves the former loadAsset value in place.
    if (!key.empty()) loadAsset = key;
}

// Writes the balances at once, without the count-up used by the balance callbacks. If the provider
// or its economy is absent, the labels keep their former text.
void ResturantScreenController::RefreshHUD() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->economy) return;
    // The stored level number counts from zero and the label from one: a stored 0 reads "1", a
    // stored 11 reads "12".
    Write(levelNumberText, ToText(provider->levelNumber() + 1));
    Write(goldText, ToText(provider->GetCurrency()));
    Write(gemText, ToText(provider->economy->GetGems()));
}

// Draws the fame of the current world and cuisine. FameBar::For turns the raw numbers into text,
// width and ratio, so this method only decides which widgets receive them.
void ResturantScreenController::UpdateFameUIData() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->economy) return;
    int world = provider->worldNumber(), cuisine = provider->cuisineNumber();
    int level = provider->GetFameLevel(world, cuisine);
    int required = provider->GetFameRequiredForNextLevel(world, cuisine);
    int fame = provider->GetFame(world, cuisine);
    auto bar = FameBar::For(fame, required, fameFillMin, fameFillMax);
    // At the top both labels carry the same translated word, replacing the level number as well as
    // the ratio.
    if (bar.full) {
        auto full = LocalizationManager::GetTranslation("Full", "Common_UI");
        Write(fameLevel, full);
        Write(fameCountRatio, full);
    } else {
        Write(fameLevel, ToText(level));
        Write(fameCountRatio, bar.ratioText);
    }
    // A negative width means there is no size to apply, so the foreground keeps the one it had.
    if (bar.width >= 0 && fameFG) fameFG->SetSizeDelta({bar.width, fameFillHeight});
    if (fameBG) {
        if (bar.fillShown) fameBG->fillAmount = bar.ratio;
        // The object is switched off when no fill is to be shown; its old fillAmount then stays
        // but is not seen.
        fameBG->object().SetActive(bar.fillShown);
    }
}

// Finds the tooltip by its path below the hub and fills in the fame still missing. With 50
// required and 30 earned, param1 becomes "20". A wrong path, a child without a Tooltip or an
// absent provider shows nothing.
void ResturantScreenController::FameTooltip(const std::string& tooltipPath) {
    auto provider = DataProvider::instance.TryGet();
    auto at = object().FindChild(tooltipPath);
    auto tooltip = at ? at->GetComponent<Tooltip>() : Ref<Tooltip>{};
    if (!tooltip || !provider) return;
    int world = provider->worldNumber(), cuisine = provider->cuisineNumber();
    int required = provider->GetFameRequiredForNextLevel(world, cuisine);
    // Past the last fame level there is nothing left to earn: the other text says so.
    if (required < 1)
        tooltip->localizationKey = tooltip->alternateLocalizationKey;
    else
        tooltip->param1 = ToText(required - provider->GetFame(world, cuisine));
    tooltip->ShowTooltip();
}

// While lives are unlimited the count is blanked, because the symbol takes its place, and the
// timer label shows the unlimited period's time instead of the ordinary timer.
void ResturantScreenController::LifeUpdate(const std::string& lives, const std::string& timer, bool unlimited,
                                           const std::string& unlimitedTimer) {
    if (unlimitedLifeSymbol) unlimitedLifeSymbol->SetActive(unlimited);
    Write(lifeText, unlimited ? std::string() : lives);
    Write(lifeTimerText, unlimited ? unlimitedTimer : timer);
}

// The flag is ignored: starting and ending unlimited lives both lead to the same full refresh,
// fame included.
void ResturantScreenController::UnlimitedLifeChangeCallback(bool) {
    InitFillData(true);
}

// May be called repeatedly: coinCallbacksOn stops a second Add, which would otherwise run the
// count-up twice per change. The flag is set only after both listeners are in, so a call made
// without a provider can be repeated later.
void ResturantScreenController::RegisterCoinEffectCallbacks() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || coinCallbacksOn) return;
    provider->coinUpdatedCallback.Add(this, &ResturantScreenController::OnCoinsUpdatedCallback);
    provider->gemsUpdatedCallback.Add(this, &ResturantScreenController::OnGemsUpdatedCallback);
    coinCallbacksOn = true;
}

// The counterpart of RegisterCoinEffectCallbacks, which must name the same two methods. The video
// rewards call it before they change a balance, so that the labels wait for the flying icons.
void ResturantScreenController::UnRegisterCoinEffectCallbacks() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !coinCallbacksOn) return;
    provider->coinUpdatedCallback.Remove(this, &ResturantScreenController::OnCoinsUpdatedCallback);
    provider->gemsUpdatedCallback.Remove(this, &ResturantScreenController::OnGemsUpdatedCallback);
    coinCallbacksOn = false;
}

// Runs from the provider's own callback list, hence the direct use of the instance. The label
// counts to the new balance over half a second.
void ResturantScreenController::OnCoinsUpdatedCallback() {
    if (goldText) GenericUtilities::ShowIncrementEffect(goldText, DataProvider::instance->GetCurrency(), 0.5f, false);
}

void ResturantScreenController::OnGemsUpdatedCallback() {
    if (gemText)
        GenericUtilities::ShowIncrementEffect(gemText, DataProvider::instance->economy->GetGems(), 0.5f, false);
}

// Sets the bar's visibility, text and fill from the current conversation's star price. Returns
// true only when the text and fill were updated, which StarReachDiaryCallBack uses to decide
// whether there is an animation to wait for.
bool ResturantScreenController::ShowStoryBar(bool animate) {
    auto link = GameLink::instance;
    auto story = StoryModule::StoryManager::instance.TryGet();
    // Without a link the number becomes -1, the same value range that stands for a story not yet
    // begun.
    int episodeNumber = link ? link->GetEpisodeNumber() : -1;
    // Before the story begins there is no bar to fill.
    bool begun = link && story && episodeNumber >= 0;
    if (narrativeBar) narrativeBar->SetActive(begun);
    if (!begun) return false;
    auto episode = story->GetEpisode(episodeNumber);
    int conversation = link->GetConversationNumber();
    // The conversation number is used as an index below, so it is checked against the list first.
    // Past the last conversation the text and fill stay as they were.
    if (conversation < 0 || conversation >= episode.conversations.Count()) return false;
    int needed = episode.conversations[conversation].starsForNextConv;
    int stars = link->GetStars();
    // The text is not clamped: 10 stars against a price of 8 reads "10/8" beside a full bar.
    Write(fillBarText, ToText(stars) + "/" + ToText(needed));
    // A started bar never shows less than a quarter.
    float fill = needed > 0 ? std::clamp(static_cast<float>(stars) / static_cast<float>(needed), 0.25f, 1.0f) : 1.0f;
    if (filler) {
        if (animate) {
            // The tween holds its own reference to the image and tests it at each step, so it does
            // not reach through the controller, which may be gone before the half second is over.
            Ref<Image> image = filler;
            Tween::Float(filler->fillAmount, fill, 0.5f, [image](float v) {
                if (image) image->fillAmount = v;
            }).SetId("StoryBarFill");
        } else {
            filler->fillAmount = fill;
        }
    }
    if (narrativeFG) narrativeFG->object().SetActive(true);
    return true;
}

// Runs when the won star reaches the story bar. Input on the panel is locked first and released in
// finish, so every path from here has to reach finish or the hub stays unresponsive.
void ResturantScreenController::StarReachDiaryCallBack() {
    if (resturantScreenPannelCanvasGroup) resturantScreenPannelCanvasGroup->interactable = false;
    // Progress is saved before any effect starts, so it does not depend on the animation running
    // to its end.
    if (auto story = StoryModule::StoryManager::instance.TryGet()) story->SaveStarProgress();
    if (narrativeBar) Tween::ShakeScale(narrativeBar, 0.2f, Vec3{1, 1, 0}, 10);
    if (narrativeBarVFX) narrativeBarVFX->SetActive(true);
    // The delayed step can outlive the hub, so it works through a tested reference instead of a
    // bare this.
    Ref<ResturantScreenController> self(this);
    auto finish = [self] {
        if (!self) return;
        DailyChallengeSystem::DailyChallengeSystemManager::ShowScreenIfChallengeReady();
        if (self->narrativeBarVFX) self->narrativeBarVFX->SetActive(false);
        if (self->resturantScreenPannelCanvasGroup) self->resturantScreenPannelCanvasGroup->interactable = true;
        // A screen that opened over the hub while the star flew (the market's onboarding, the day's quests, a tour's
        // lifted button tapped meanwhile) has taken it away: the rating prompt waits for the hub's next showing,
        // which asks again.
        if (self->IsActiveAndEnabled()) self->StartRoutine(self->TriggRUP());
    };
    // The half-second delay equals the length of the fill tween in ShowStoryBar. When nothing was
    // filled there is nothing to wait for, and the panel is unlocked at once.
    if (ShowStoryBar(true))
        Tween::Delay(0.5f, finish);
    else
        finish();
}
