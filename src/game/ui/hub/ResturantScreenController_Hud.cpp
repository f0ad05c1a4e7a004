#include "game/ui/hub/ResturantScreenController.h"

#include "base/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/hub/FameBar.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/upgrades/cta/CTAReference.h"

namespace {

void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace

void ResturantScreenController::InitFillData(bool shouldUpdateFameData) {
    // The player's name and picture come with the avatar feature.
    // TODO(avatar): playerProfileImage from CommonSpriteDirectory.GetProfileImageSprite, playerNameText from the
    // player data's playerName, and SetAvatarBg.
    Write(playerNameText, "");
    RefreshHUD();
    if (auto provider = DataProvider::instance.TryGet(); provider && upgCTARef)
        upgCTARef->Init(provider->GetCurrentWorldID(), provider->GetCurrentCuisineID(), "", "");
    // TODO(daily-challenges): dcCTARef with four empty ids.
    // TODO(achievements): achCTARef with four empty ids.
    // TODO(support): supportCTARef with four empty ids.
    // TODO(inbox): newMailCTARef with four empty ids.
    // TODO(story): narrStar, the story bar and the TriggRUP rate-us routine.
    if (shouldUpdateFameData) UpdateFameUIData();
    // TODO(offers): runningTimers of the offer save part.
}

void ResturantScreenController::RefreshHUD() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->economy) return;
    Write(levelNumberText, ToText(provider->levelNumber() + 1));
    Write(goldText, ToText(provider->GetCurrency()));
    Write(gemText, ToText(provider->economy->GetGems()));
}

void ResturantScreenController::UpdateFameUIData() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->economy) return;
    int world = provider->worldNumber(), cuisine = provider->cuisineNumber();
    int level = provider->GetFameLevel(world, cuisine);
    int required = provider->GetFameRequiredForNextLevel(world, cuisine);
    int fame = provider->GetFame(world, cuisine);
    auto bar = FameBar::For(fame, required, fameFillMin, fameFillMax);
    if (bar.full) {
        auto full = LocalizationManager::GetTranslation("Full", "Common_UI");
        Write(fameLevel, full);
        Write(fameCountRatio, full);
    } else {
        Write(fameLevel, ToText(level));
        Write(fameCountRatio, bar.ratioText);
    }
    if (bar.width >= 0 && fameFG) fameFG->SetSizeDelta({bar.width, fameFillHeight});
    if (fameBG) {
        if (bar.fillShown) fameBG->fillAmount = bar.ratio;
        fameBG->object().SetActive(bar.fillShown);
    }
}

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

void ResturantScreenController::LifeUpdate(const std::string& lives, const std::string& timer, bool unlimited,
                                           const std::string& unlimitedTimer) {
    if (unlimitedLifeSymbol) unlimitedLifeSymbol->SetActive(unlimited);
    Write(lifeText, unlimited ? std::string() : lives);
    Write(lifeTimerText, unlimited ? unlimitedTimer : timer);
}

void ResturantScreenController::UnlimitedLifeChangeCallback(bool) {
    InitFillData(true);
}

void ResturantScreenController::RegisterCoinEffectCallbacks() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || coinCallbacksOn) return;
    provider->coinUpdatedCallback.Add(this, &ResturantScreenController::OnCoinsUpdatedCallback);
    provider->gemsUpdatedCallback.Add(this, &ResturantScreenController::OnGemsUpdatedCallback);
    coinCallbacksOn = true;
}

void ResturantScreenController::UnRegisterCoinEffectCallbacks() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !coinCallbacksOn) return;
    provider->coinUpdatedCallback.Remove(this, &ResturantScreenController::OnCoinsUpdatedCallback);
    provider->gemsUpdatedCallback.Remove(this, &ResturantScreenController::OnGemsUpdatedCallback);
    coinCallbacksOn = false;
}

void ResturantScreenController::OnCoinsUpdatedCallback() {
    if (goldText) GenericUtilities::ShowIncrementEffect(goldText, DataProvider::instance->GetCurrency(), 0.5f, false);
}

void ResturantScreenController::OnGemsUpdatedCallback() {
    if (gemText)
        GenericUtilities::ShowIncrementEffect(gemText, DataProvider::instance->economy->GetGems(), 0.5f, false);
}

void ResturantScreenController::StarReachDiaryCallBack() {
    // The story has no conversations yet, so the star always takes the branch without a next conversation.
    // TODO(story): StoryManager.SaveStarProgress, the bar's shake and, with a next conversation, its fill.
    if (resturantScreenPannelCanvasGroup) resturantScreenPannelCanvasGroup->interactable = false;
    if (narrativeBarVFX) narrativeBarVFX->SetActive(false);
    if (resturantScreenPannelCanvasGroup) resturantScreenPannelCanvasGroup->interactable = true;
}
