/*
 * Runs the kitchen and interior tabs of the upgrade screen: the item list, the panel of the
 * selected item, buying, speeding up deliveries and the reward of watched videos. Enabling the
 * screen builds the shop from the current market and fills the item levels; after that the current
 * tab and the selected index decide what list and panel show. Purchases go through the shop and
 * are followed by a refill of both views, while deliveries come back through a timer listener that
 * refills them too. Disabling drops the shop, so buying and delivering test for it first.
 */
#include "game/upgrades/screen/UpgradeScreenController.h"

#include "base/Text.h"
#include "base/UpperText.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tween.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/assets/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/records/RCuisineData.h"
#include "game/core/remote/records/REconomyData.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/store/ads/AdService.h"
#include "game/store/ads/AdTypes.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/conversion/CurrencyShortfall.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/screens/Screens.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/cta/CTAReference.h"
#include "game/upgrades/decor/DecorTabController.h"
#include "game/upgrades/delivery/DeliveryPopups.h"
#include "game/upgrades/market/CurrentMarket.h"
#include "game/upgrades/market/UpgradeDataIconsHolder.h"
#include "game/upgrades/screen/ShowUpgradeScreen.h"
#include "game/upgrades/screen/UpgradeEffects.h"
#include "game/upgrades/screen/UpgradeRecommendation.h"
#include "game/upgrades/screen/UpgradeScrollItemController.h"

#include <cmath>

REGISTER(UI::UpgradeScreenController)

namespace UI {

namespace {

// Without a tour manager there is no tour, and prices hold as usual.
bool TourMakesItemFree() {
    auto tours = UITutorialManager::instance.TryGet();
    return tours && tours->isCurrenButtonItemFree;
}

bool TourRuns() {
    auto tours = UITutorialManager::instance.TryGet();
    return tours && tours->ifUITutActive;
}

} // namespace

namespace {

std::string Text(const std::string& key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

// References to labels and objects may be unassigned; the helpers skip those, so a layout that
// lacks a part still works.
void SetLabel(const Ref<Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

std::string Upper(const std::string& text) {
    return ToUpperText(text);
}

} // namespace

// The order matters: the timers get the market before the shop is built on them, and the item
// levels are filled before the recommendation picks the selected row and the list is drawn.
// Without a data provider the screen gets no shop and draws nothing.
void UpgradeScreenController::OnEnable() {
    shown = Ref<UpgradeScreenController>(this);
    auto* facade = DataProvider::instance.TryGet();
    if (!facade) return;
    std::string cuisineId = facade->GetCurrentCuisineID();
    data = CurrentMarket();
    auto& timers = TimerFramework::UpgradeTimerManager::Instance();
    timers.Init(data, cuisineId);
    // List and panel are refilled for any delivery, yet the arrival animation plays only if the
    // delivered item is the one selected in the current tab; the two are matched by timer id.
    deliveredListener = timers.onItemDelivered.Add(*this, [this](const TimerFramework::DeliveredUpgrade& delivered) {
        FillList();
        const UpgradeItem* shown = shop ? shop->ItemAt(currentTab, selectedIndex) : nullptr;
        bool arrivedHere = shown && delivered.item && shown->GetTimerID() == delivered.item->GetTimerID();
        FillUpgradePanel(selectedIndex, arrivedHere);
        // Asked after the refill, which decides whether a buy button belongs here: a fully
        // upgraded item has none and so plays nothing.
        if (arrivedHere && buyButton && buyButton->ActiveSelf())
            if (auto animator = buyButton->GetComponent<Animator>()) animator->Play("Button_In_New");
        RefreshHUD();
        if (auto link = PopupLink::instance) link->IsItemDeliveryVFXPending = true;
        // An instant delivery ends here without a popup. For the others the item and its tab are
        // stored first, as the popup call itself carries neither.
        if (delivered.instant || !delivered.item) return;
        DeliverySystem::SimpleDeliveryPopupController::tempDeliveredItem = *delivered.item;
        DeliverySystem::SimpleDeliveryPopupController::tempDeliveredItemUpgradeTab = delivered.tab;
        if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
            popups->ShowPopup(popups->simpleDeliveryPopup);
    });
    shop = std::make_unique<UpgradeShop>(data, cuisineId, timers);
    if (auto remote = facade->remoteDataHandler) {
        // An empty remote table leaves the shop's own conversion in place.
        if (auto economy = remote->GetEconomyData(); economy && !economy->timeToGemConversionJson.values.empty())
            shop->timeToGem = LinearInterpolation(economy->timeToGemConversionJson);
        if (auto cuisines = remote->GetCuisineData())
            shop->cutoffSeconds = cuisines->deliveryAdCutoffValueData.GetUpgradeMarketAdCutoffTime(cuisineId);
    }
    // The items are filled before the timers tick, so an overdue delivery meets the saved levels.
    shop->FillItems();
    if (auto service = TimerFramework::TimerManager::instance) service->StartUpgradeTimers(cuisineId);
    // A forced opening follows the recommendation's tab.
    bool openDecor = false;
    // Without a forced tab the current one keeps its value. Decor leaves it alone too: kitchen or
    // interior is laid out as usual, and decor is opened after that.
    switch (TakeForcedUpgradeTab()) {
    case ScreenSkip::UpgradeTab::Kitchen: currentTab = UpgradeTab::Kitchen; break;
    case ScreenSkip::UpgradeTab::Interior: currentTab = UpgradeTab::Interior; break;
    case ScreenSkip::UpgradeTab::Decor: openDecor = true; break;
    default: break;
    }
    SetCurrentTab(currentTab); // the popup link follows the tab shown
    // Has to follow FillItems, because the recommendation is matched against the item's level.
    selectedIndex = RecommendationLogic::RecoIndex(*data, shop->Recommendation(), currentTab);
    FillList();
    ShowPanel();
    RefreshHUD();
    RefreshTabBadges();
    ShowTabButtons();
    if (openDecor)
        if (auto decor = GetComponent<DecorTabController>()) decor->OpenDecor();
    AchievementCompleteInHandler();
}

// Another screen enabled later may have taken over the shared reference, so it is cleared just
// when it still points here. The listener is removed because it would otherwise go on refilling a
// disabled screen.
void UpgradeScreenController::OnDisable() {
    if (shown.TryGet() == this) shown = {};
    ClearRows();
    shop.reset();
    TimerFramework::UpgradeTimerManager::Instance().onItemDelivered.Remove(deliveredListener);
}

void UpgradeScreenController::OpenKitchen() {
    ShowTab(UpgradeTab::Kitchen);
}

void UpgradeScreenController::OpenInterior() {
    ShowTab(UpgradeTab::Interior);
}

// Changes the tab together with the popup link's copy; setting the field alone would leave the
// link on the old tab.
void UpgradeScreenController::SetCurrentTab(UpgradeTab tab) {
    currentTab = tab;
    if (auto link = PopupLink::instance) link->currentUpgradeTab = tab;
}

// A switch drops the old selection, which is an index into the other tab's list, and starts at the
// recommended row or at 0. Without a shop just the tab is remembered, and the next enabling starts
// on it unless another is forced.
void UpgradeScreenController::ShowTab(UpgradeTab tab) {
    SetCurrentTab(tab);
    if (!shop) return;
    selectedIndex = RecommendationLogic::RecoIndex(*data, shop->Recommendation(), currentTab);
    FillList();
    ShowPanel();
    ShowTabButtons();
}

void UpgradeScreenController::ShowTabButtons() {
    auto look = [](const Ref<CTA::CTAReference>& tab, bool open) {
        if (tab)
            if (auto image = tab->GetComponent<Image>()) image->SetSprite(open ? "tab_on" : "tab_off");
    };
    look(kitchenCTARef, currentTab == UpgradeTab::Kitchen);
    look(interiorCTARef, currentTab == UpgradeTab::Interior);
}

void UpgradeScreenController::RefreshTabBadges() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade) return;
    for (const auto& badge : {kitchenCTARef, interiorCTARef})
        if (badge) badge->Init(facade->GetCurrentWorldID(), facade->GetCurrentCuisineID(), "", "");
}

// Takes the row's id out of the CTA manager first and updates the row's badge and the tab badges
// after that, so both follow the removal. An index outside the rows is ignored.
void UpgradeScreenController::LookAt(int index) {
    if (index < 0 || index >= rows.Count() || !rows[index]) return;
    if (auto badge = rows[index]->GetComponent<CTA::CTAReference>()) {
        CTA::CTAManager::Instance().Remove(badge->ID());
        badge->Set();
    }
    RefreshTabBadges();
}

// Moves the selection without refilling the list. This runs inside a row's click handler, and a
// refill would destroy the very row that was tapped.
void UpgradeScreenController::Select(int index) {
    selectedIndex = index;
    MarkSelectedRow();
    ShowPanel();
}

void UpgradeScreenController::SetInitialSelected(int index, float kitchenScrollInitValue) {
    // Checked against the kitchen list before anything is changed, so a bad index leaves tab and
    // selection as they were.
    if (!shop || !shop->ItemAt(UpgradeTab::Kitchen, index)) {
        QelDebug::LogError("SetInitialSelected: no kitchen item at " + std::to_string(index));
        return;
    }
    if (currentTab != UpgradeTab::Kitchen) {
        SetCurrentTab(UpgradeTab::Kitchen);
        ShowTabButtons();
    }
    selectedIndex = index;
    FillList();
    FillUpgradePanel(selectedIndex, false);
    if (kitchenScrollbar) {
        // The rows were just created; the layout is brought up to date first, so that the scroll
        // position applies to the new content.
        Canvas::UpdateAll();
        kitchenScrollbar->SetVerticalNormalizedPosition(kitchenScrollInitValue);
    }
}

void UpgradeScreenController::MarkSelectedRow() {
    for (const auto& row : rows) {
        if (!row) continue;
        if (auto view = row->GetComponent<UpgradeScrollItemController>()) {
            if (view->Index() == selectedIndex)
                view->SetSelected();
            else
                view->SetUnselected();
        }
    }
}

void UpgradeScreenController::ClearRows() {
    for (const auto& row : rows)
        if (row) Destroy(row);
    rows.clear();
}

// The old rows are destroyed first, so a refill does not double the list. The saved recommendation
// is read through the shop, which must exist once there are items to show.
void UpgradeScreenController::FillList() {
    ClearRows();
    if (!data || !listContent) return;
    const auto& items = currentTab == UpgradeTab::Kitchen ? data->kitchenUpgradeItems : data->interiorUpgradeItems;
    for (int i = 0; i < items.Count(); ++i) {
        const auto& item = items[i];
        auto row = SceneLoader::Instantiate(rowTemplate, listContent);
        if (!row) continue;
        UpgradeLevel level{item.upgradeLevel.current, item.upgrades.Count()};
        bool recommended = RecommendationLogic::CheckIfRecommended(*data, shop->Recommendation(), currentTab, item);
        if (auto view = row->GetComponent<UpgradeScrollItemController>()) {
            view->Init(i, item.nameKey, level, {}, item.ifLocked, item.unlockAtLevel, item.ifDelivering);
            view->SetRecommended(recommended);
        } else if (auto name = row->FindChild("Name")) {
            SetLabel(name->GetComponent<Label>(), Text(item.nameKey));
        }
        if (auto levelText = row->FindChild("Level")) {
            // The unlock level counts from 0 and is shown from 1: a stored 4 reads as 5. An open
            // item reads as its level over its number of steps, such as 2/5.
            std::string text = item.ifLocked ? Format(Text("UpgradeScreen_UnlocksAt"), item.unlockAtLevel + 1)
                                             : Format("{0}/{1}", item.upgradeLevel.current, item.upgrades.Count());
            SetLabel(levelText->GetComponent<Label>(), text);
        }
        if (auto icon = row->FindChild("Icon"))
            if (auto image = icon->GetComponent<Image>(); image && !item.upgrades.empty()) {
                // The icon is that of the next step. An item at 5 of 5 has no step 5, so it keeps
                // the icon of step 4, the last one.
                int step = std::clamp(item.upgradeLevel.current, 0, item.upgrades.Count() - 1);
                image->SetSprite(item.upgrades[step].icon);
            }
        if (auto badge = row->GetComponent<CTA::CTAReference>()) {
            badge->type =
                currentTab == UpgradeTab::Kitchen ? CTA::CTARefType::KitchenItem : CTA::CTARefType::InteriorItem;
            auto* facade = DataProvider::instance.TryGet();
            if (facade) badge->Init(facade->GetCurrentWorldID(), facade->GetCurrentCuisineID(), "", item.GetTimerID());
        }
        // The handler holds the row's index instead of a pointer to the item, which is looked up
        // again when the panel is filled.
        if (auto button = row->GetComponent<Button>())
            button->onClick.Add(*this, [this, i] {
                LookAt(i);
                Select(i);
            });
        rows.Add(row);
    }
    // New rows know nothing of the selection, so it is marked again after each rebuild.
    MarkSelectedRow();
}

// The buttons, marks and the delivery bar are hidden first, then one case shows its own parts: no
// item or no steps, locked, fully upgraded, on delivery, or open for purchase. The early returns
// keep the cases apart. A part added to one case has to be hidden at the top or in the other
// cases, or it stays visible from the item shown before.
void UpgradeScreenController::FillUpgradePanel(int index, bool delivered) {
    UpgradeItem* item = shop ? shop->ItemAt(currentTab, index) : nullptr;
    Show(buyButton, false);
    Show(deliverNowButton, false);
    Show(videoButton, false);
    Show(maxedMark, false);
    Show(specialStatusPanel, false);
    Show(lockIcon, false);
    Show(deliveryBar, false);
    if (!item || item->upgrades.empty()) {
        // An empty list, or an item without steps: the panel shows nothing.
        if (effects) effects->ShowEffectsUI({}, {}, false);
        SetLabel(itemName, "");
        SetLabel(itemLevel, "");
        SetLabel(priceText, "");
        SetLabel(deliveryText, "");
        Show(fameGO, false);
        Show(pricePanel, false);
        Show(deliveryTimeObject, false);
        Show(noDeliveryTimeObject, false);
        return;
    }
    int steps = item->upgrades.Count();
    // The level doubles as the index of the next step: at level 2 the panel describes upgrades[2],
    // the third step. With 5 steps, level 5 is held at 4, so a finished item still has an icon and
    // effects to show.
    int level = std::clamp(item->upgradeLevel.current, 0, steps - 1);
    const Upgrade& step = item->upgrades[level];
    UpdateUpgradeIcons(step.upgradeEffects);
    SetLabel(itemName, Text(item->nameKey));
    SetLabel(itemLevel, Format(Text("UpgradeScreen_Level"), std::min(item->upgradeLevel.current, steps), steps));
    // By now the level already counts the delivered step, so one less gives the icon the change
    // starts from.
    if (delivered)
        StartRoutine(ChangeItemIconAfterProductDelivery(*item, item->upgradeLevel.current - 1));
    else if (itemIcon)
        itemIcon->SetSprite(step.icon);
    if (tooltip) tooltip->localizationKey = step.tooltipKey;
    SetLabel(fameCount, "+" + std::to_string(step.fame));
    // An item that must first be bought offers a purchase at level 0 and an upgrade from level 1
    // on.
    SetLabel(upgradeText,
             Upper(Text(item->upgradeLevel.current == 0 && item->shouldBePurchased ? "LowGemsPopup_Purchase"
                                                                                   : "UpgradeMarketScreen_Upgrade")));
    Show(fameGO, true);
    if (item->ifLocked) {
        Show(pricePanel, false);
        Show(deliveryTimeObject, false);
        Show(noDeliveryTimeObject, false);
        Show(specialStatusPanel, true);
        // The price label carries the status text here and for a fully upgraded item, while the
        // price panel is hidden.
        SetLabel(priceText,
                 Replace(Text("upg_market_lvlparam_qel"), "{[value1]}", std::to_string(item->unlockAtLevel + 1)));
        if (effects) effects->ShowEffectsUI({}, {}, false);
        return;
    }
    if (item->upgradeLevel.IsFullyUpgraded()) {
        Show(pricePanel, false);
        Show(deliveryTimeObject, false);
        Show(noDeliveryTimeObject, false);
        Show(specialStatusPanel, true);
        Show(fameGO, false);
        Show(maxedMark, true);
        SetLabel(priceText, Text("UpgradeScreen_UpgradeStatus"));
        if (effects) effects->ShowEffectsUI(*item, step.upgradeEffects, true);
        return;
    }
    // Also stores the amounts that ButtonWobble is given further down, so it has to run before
    // that call.
    updateCostTexts(step);
    if (effects) effects->ShowEffectsUI(*item, step.upgradeEffects, false);
    bool immediate = step.deliveryTime.TotalSeconds() == 0;
    // An item on its way shows the time row even if its step has a delivery time of zero.
    Show(noDeliveryTimeObject, immediate && !item->ifDelivering);
    Show(deliveryTimeObject, !immediate || item->ifDelivering);
    SetLabel(deliveryText, item->ifDelivering
                               ? item->currentDeliveryTime.ToString()
                               : Format(Text("UpgradeScreen_DeliveryTime"), step.deliveryTime.ToString()));
    // This is the step's fixed price; for an item on delivery the timer callback below overwrites
    // it with the shop's current one.
    SetLabel(deliverNowCostText, std::to_string(PriceIn(step.deliverNowCost, CurrencyType::Gems)));
    Show(deliveryBar, item->ifDelivering);
    if (item->ifDelivering) {
        Show(pricePanel, false);
        Show(deliverNowButton, true);
        Show(videoButton, true);
        // The deliver-now price is worked out for this item before it shows, not taken from another item's tick.
        float remaining = TimerFramework::UpgradeTimerManager::Instance().GetTime(item->GetTimerID());
        shop->OnTimerTick(item->GetTimerID(), remaining);
        TimerRunningCallback(*item, remaining);
    } else {
        Show(pricePanel, true);
        Show(buyButton, true);
        // Comes after the button is shown, because a hidden button gets no animation.
        if (buyButton) ButtonWobble(tempCoin, tempBankNote, tempGem, buyButton);
    }
}

// Entries are read in order, and a coin or bank note entry resets the two-currency flag, so gems
// must be listed after them for both to show. Coins 500 followed by gems 5 gives coinShown 500,
// gems 5 and twoCurrencies true; gems of 0 leave the flag false. Free means no entries at all: a
// single entry of 0 coins is shown as the number 0.
PriceLayout PriceLayout::Of(const Cost& cost) {
    PriceLayout layout;
    layout.free = cost.CurrencyCost.empty();
    for (const auto& entry : cost.CurrencyCost) {
        switch (entry.currencyType) {
        case CurrencyType::BankNotes:
            layout.bankNotes = entry.currencyAmount;
            layout.coinShown = entry.currencyAmount;
            layout.bankNotePicture = true;
            layout.twoCurrencies = false;
            break;
        case CurrencyType::Gems:
            layout.gems = entry.currencyAmount;
            layout.twoCurrencies = entry.currencyAmount >= 1;
            break;
        case CurrencyType::WorldCoin:
            layout.coins = entry.currencyAmount;
            layout.coinShown = entry.currencyAmount;
            layout.bankNotePicture = false;
            layout.twoCurrencies = false;
            break;
        default: break;
        }
    }
    return layout;
}

// The solo and the double group are alternatives. Both get the same amount and picture, and the
// two-currency flag picks the one on show, so neither can keep a price from the item before.
void UpgradeScreenController::updateCostTexts(const Upgrade& step) {
    auto layout = PriceLayout::Of(step.upgradeCost);
    tempCoin = layout.coins;
    tempGem = layout.gems;
    tempBankNote = layout.bankNotes;
    Show(gemGroup, layout.twoCurrencies);
    Show(doubleCoinGroup, layout.twoCurrencies);
    Show(soloCoinGroup, !layout.twoCurrencies);
    std::string picture = layout.bankNotePicture ? StoreReach::Sprites().GetBankNotesImage()
                                                 : StoreReach::Sprites().GetWorldCoinHUDImage();
    if (CoinSingleImage) CoinSingleImage->SetSprite(picture);
    if (CoinDoubleImage) CoinDoubleImage->SetSprite(picture);
    std::string amount = layout.free ? Text("UpgradeScreen_Free") : std::to_string(layout.coinShown);
    SetLabel(upgradeCostCoinSolo, amount);
    SetLabel(upgradeCostCoinDouble, amount);
    SetLabel(upgradeCostGem, std::to_string(layout.gems));
}

void UpgradeScreenController::SetOverlayBG(bool on) {
    if (!OverlayBG) {
        QelDebug::LogError("Overlay BG reference missing ");
        return;
    }
    // A fade still running is stopped, so a quick change from on to off does not leave two tweens
    // pulling at the same overlay.
    Tweens::Kill(*OverlayBG);
    Tween::Fade(Ref<Component>(OverlayBG), on ? 0.7f : 0.0f, 0.5f);
}

void UpgradeScreenController::ButtonWobble(int coins, int bankNotes, int gems, const Ref<Object>& button) {
    if (!button || !button->ActiveInHierarchy() || !button->GetComponent<Button>()) return;
    auto animator = button->GetComponent<Animator>();
    auto* facade = DataProvider::instance.TryGet();
    if (!animator || !facade) return;
    // One currency that falls short is enough to stop the wobble, and owning exactly the price
    // counts as enough: with a price of 300 coins, 300 wobbles and 299 does not.
    bool short_ = facade->economy->GetCurrency(facade->worldNumber()) < coins ||
                  facade->economy->GetWorldBankNotes() < bankNotes || facade->economy->GetGems() < gems;
    if (short_) {
        animator->SetTrigger("Normal");
        animator->Play("Normal");
    } else {
        animator->SetTrigger("Wobble");
    }
}

void UpgradeScreenController::UpdateUpgradeIcons(const List<UpgradeEffect>& effects) {
    if (effects.Count() == 1) {
        SetUpgradeIcon(SingleBarUpgradeIcon, effects[0].upgradeEffectType);
    } else if (effects.Count() == 2) {
        SetUpgradeIcon(DoubleUpgradeFirstIcon, effects[0].upgradeEffectType);
        SetUpgradeIcon(DoubleUpgradeSecondIcon, effects[1].upgradeEffectType);
    }
}

// A negative x scale mirrors the picture. Each visible kind sets the active state, sprite and
// scale anew, because the same image object serves item after item and may have been hidden,
// mirrored or shrunk for the last one.
void UpgradeScreenController::SetUpgradeIcon(const Ref<Image>& icon, UpgradeEffectType type) {
    if (!icon) return;
    auto& object = icon->object();
    const auto& sprites = StoreReach::Sprites();
    switch (type) {
    case UpgradeEffectType::CookingTime:
        object.SetActive(true);
        icon->SetSprite(sprites.GetTimerClockImage());
        object.transform().localScale = Vec3{1, 1, 1};
        break;
    case UpgradeEffectType::BurnTime:
        object.SetActive(true);
        icon->SetSprite(sprites.GetBurnPanImage());
        object.transform().localScale = Vec3{-1, 1, 1};
        break;
    case UpgradeEffectType::Tips:
    case UpgradeEffectType::Price:
        object.SetActive(true);
        icon->SetSprite(sprites.GetWorldCoinHUDImage());
        object.transform().localScale = Vec3{-0.8f, 0.8f, 0.8f};
        break;
    case UpgradeEffectType::None:
    case UpgradeEffectType::Count: object.SetActive(false); break;
    }
}

// The two layouts swap in the same frame, so the panel never shows neither button; the button that comes in grows
// in while the one that goes is already hidden.
void UpgradeScreenController::SwitchToDeliverNowPanel() {
    // The fill has to come first, since it hides both buttons and brings deliver-now back just for
    // an item on delivery.
    FillUpgradePanel(selectedIndex, false);
    if (deliverNowButton)
        if (auto animator = deliverNowButton->GetComponent<Animator>()) animator->Play("Button_In_New");
}

// Takes the item by value, since the routine outlives the call and the selection may change
// meanwhile. With 4 steps, a start from 1 shows icon 1 and then icon 2; from 3, the last step, the
// clamp keeps icon 3. From -1 there is no earlier icon to show, and it ends on icon 0.
Routine UpgradeScreenController::ChangeItemIconAfterProductDelivery(UpgradeItem item, int fromLevel) {
    int steps = item.upgrades.Count();
    if (itemIcon && fromLevel >= 0 && fromLevel < steps) itemIcon->SetSprite(item.upgrades[fromLevel].icon);
    // Two yoyo loops scale the icon up and back, 0.24 seconds in all; the wait below puts the new
    // sprite in while the icon is still growing.
    if (itemIcon) Tween::Scale(itemIcon->object().Self(), 1.12f, 0.12f).SetLoops(2, LoopType::Yoyo);
    co_await WaitSeconds(0.04f);
    if (itemImageVFX) {
        itemImageVFX->SetActive(true);
        // The delayed call holds the effect object and not this screen, and tests it, as it may be
        // gone a second later.
        Ref<Object> shine = itemImageVFX;
        Tween::Delay(1.0f, [shine] {
            if (shine) shine->SetActive(false);
        });
    }
    int to = std::clamp(fromLevel + 1, 0, steps - 1);
    if (itemIcon && steps > 0) itemIcon->SetSprite(item.upgrades[to].icon);
}

// Polls the timer every frame, for the selected item alone. The shop gets the tick first, because
// the callback prints the deliver-now price that the shop keeps.
void UpgradeScreenController::Update() {
    UpgradeItem* item = shop ? shop->ItemAt(currentTab, selectedIndex) : nullptr;
    if (!item || !item->ifDelivering) return;
    float remaining = TimerFramework::UpgradeTimerManager::Instance().GetTime(item->GetTimerID());
    shop->OnTimerTick(item->GetTimerID(), remaining);
    TimerRunningCallback(*item, remaining);
}

void UpgradeScreenController::TimerRunningCallback(const UpgradeItem& item, float remaining) {
    int steps = item.upgrades.Count();
    float total =
        steps > 0 ? static_cast<float>(
                        item.upgrades[std::clamp(item.upgradeLevel.current, 0, steps - 1)].deliveryTime.TotalSeconds())
                  : 0.0f;
    // With 120 seconds in total and 30 left, progress is 0.75, and the bar stands three quarters
    // of the way from its smallest to its largest width. More time left than the total gives 0, an
    // overdue delivery gives 1. A step without delivery time fills the bar, while the truck stays
    // at its start.
    float progress = total > 0 ? std::clamp(1 - remaining / total, 0.0f, 1.0f) : 1.0f;
    if (deliveryTimeFGRectTrans)
        deliveryTimeFGRectTrans->sizeDelta =
            Vec2{deliveryFGMin + progress * (deliveryFGMax - deliveryFGMin), deliveryFGHeight};
    if (truckRectTrans)
        truckRectTrans->anchoredPosition.x = total > 0 ? truckMin + progress * (truckMax - truckMin) : truckMin;
    // Rounded up, so 0.2 seconds left still counts as 1; an overdue timer is held at 0 instead of
    // going negative.
    SetLabel(deliveryText,
             DeliveryTime::FromSeconds(static_cast<std::int64_t>(std::ceil(std::max(0.0f, remaining)))).ToString());
    SetLabel(deliverNowCostText, std::to_string(shop->selectedItemDeliverNowCost));
    // Above the cutoff the video is offered as a speed-up; at the cutoff or below it, as delivery
    // at once.
    SetLabel(watchVideoLabel,
             Text(remaining > shop->cutoffSeconds ? "UpgradeScreen_SpeedUp" : "UpgradeScreen_DeliverNow"));
}

void UpgradeScreenController::UpgradeCallback() {
    if (!shop) return;
    // A tour's free-item step pays for this one purchase.
    bool tourFree = TourMakesItemFree();
    // Both tour flags are read before the purchase and used after it, so a tour that moves on
    // during the purchase is still treated as it stood at the tap.
    bool tourRuns = TourRuns();
    auto result = shop->Buy(currentTab, selectedIndex, tourFree);
    using Result = UpgradeShop::BuyResult;
    if (result == Result::ShortOfGems || result == Result::ShortOfCoins || result == Result::ShortOfBankNotes) {
        const UpgradeItem* item = shop->ItemAt(currentTab, selectedIndex);
        // The price of the refused step, the one at the item's current level.
        Prices price = Prices::Of(item->upgrades[std::max(0, item->upgradeLevel.current)].upgradeCost);
        Ref<UpgradeScreenController> self(this);
        // Reported only when the gems cover the step's own gem part, so that coins or bank notes
        // are what is lacking.
        if (result != Result::ShortOfGems && StoreReach::Gems() >= price.gems)
            AnalyticsMediator::Fire_Currency_Conversion_Popup_Shown_Event(
                result == Result::ShortOfCoins ? "Coins" : "Bank_Notes");
        // When the offer calls back, the whole purchase runs again, with the item, its price and
        // the tour flags read afresh. The reference is tested because the screen may be gone by
        // then.
        CurrencyShortfall::Offer(*this, {price.coins, price.gems, price.bankNotes}, [self] {
            if (self) self->UpgradeCallback();
        });
        return;
    }
    // An outcome that is neither a purchase nor a shortfall leaves the screen as it is.
    if (result != UpgradeShop::BuyResult::Bought) return;
    FillList();
    ShowBoughtItem();
    // A tour's purchase is tapped on a copy of the buy button, and the tour shows the real one again after the tap:
    // the panel is laid out once more when the tour has let go of it, so a step on its way shows no buy button.
    if (tourFree || tourRuns) StartRoutine(ShowBoughtItemAfterTour());
}

// A step that is now on its way brings in the deliver-now layout with its animation; otherwise the
// plain panel is filled for the item's new level.
void UpgradeScreenController::ShowBoughtItem() {
    const UpgradeItem* item = shop ? shop->ItemAt(currentTab, selectedIndex) : nullptr;
    if (item && item->ifDelivering)
        SwitchToDeliverNowPanel();
    else
        ShowPanel();
    RefreshHUD();
}

// The item is looked up after the frame has passed, so the panel follows the selection and
// delivery state of that moment.
Routine UpgradeScreenController::ShowBoughtItemAfterTour() {
    co_await WaitFrame();
    ShowBoughtItem();
}

void UpgradeScreenController::DeliverNowCallback() {
    if (!shop) return;
    bool tourRuns = TourRuns();
    // Unlike in buying, the offer's callback does not repeat the delivery: it just refreshes the
    // balances, and the player taps again.
    if (shop->DeliverNow(currentTab, selectedIndex, TourMakesItemFree()) ==
        UpgradeShop::DeliverNowResult::ShortOfGems) {
        Ref<UpgradeScreenController> self(this);
        CurrencyShortfall::OfferGems(*this, [self] {
            if (self) self->RefreshHUD();
        });
    }
    RefreshHUD();
    // Tapped on a tour's copy: the tour shows the real deliver-now button again, so the panel is laid out anew.
    if (tourRuns) StartRoutine(ShowBoughtItemAfterTour());
}

// Completion is left to the caller, while closing and failing are handled here; a failure also
// shows a popup before it is reported. Level and cuisine are read when the event fires, not when
// the video starts.
void UpgradeScreenController::ShowVideoAd(PointName point, std::function<void()> completed) {
    auto report = [](const char* eventName) {
        if (auto* facade = DataProvider::instance.TryGet())
            AnalyticsMediator::FireEvent(eventName, "Upgrade", "REDUCEDELIVERYTIME", DataProvider::GetSessionNumber(),
                                         facade->levelNumber(), facade->cuisineNumber());
    };
    auto closed = [report] { report("Video_Ad_Closed"); };
    auto failed = [report] {
        auto popups = Kelvane::Popup::VxPopupFlow::Instance();
        if (popups && popups->_globalPopups) popups->_globalPopups->ShowAdFailedPopup();
        report("Video_Ad_Failed");
    };
    AdService::ShowVideoAd(Screens::Upgrade, point, closed, std::move(completed), failed, "");
}

void UpgradeScreenController::WatchVideo() {
    // Noted before the video starts, because the completion picks the reward by this value and not
    // by the tab open at that time.
    adWatchType = currentTab == UpgradeTab::Kitchen ? UPGRADESCREENADSTYPE::KITCHEN : UPGRADESCREENADSTYPE::INTERIOR;
    auto self = Ref(this);
    ShowVideoAd(PointName::REDUCEDELIVERYTIME, [self] {
        if (self) self->RewardedVideoCompleted();
    });
}

void UpgradeScreenController::RewardedVideoCompleted() {
    // The decor tab's videos bring their own reward (the decor tab controller).
    auto kind = std::exchange(adWatchType, UPGRADESCREENADSTYPE::NONE);
    // The note was cleared as it was read, so a second completion without a new start gives no
    // reward here.
    if (kind == UPGRADESCREENADSTYPE::KITCHEN) OnKitchenAdSuccess();
    if (kind == UPGRADESCREENADSTYPE::INTERIOR) OnInteriorAdSuccess();
}

void UpgradeScreenController::OnKitchenAdSuccess() {
    if (!shop) return;
    shop->OnKitchenAdSuccess(selectedIndex);
    // Tested again, because disabling the screen in the course of the reward would have dropped
    // the shop.
    if (shop) ShowPanel();
}

void UpgradeScreenController::OnInteriorAdSuccess() {
    if (!shop) return;
    shop->OnInteriorAdSuccess(selectedIndex);
    if (shop) ShowPanel();
}

// Balances are not observed, so code that changes them has to call this afterwards. Coins are
// those of the current world, while gems are read without one.
void UpgradeScreenController::RefreshHUD() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade) return;
    SetLabel(gemText, std::to_string(facade->economy->GetGems()));
    SetLabel(coinText, std::to_string(facade->economy->GetCurrency(facade->worldNumber())));
}

} // namespace UI
