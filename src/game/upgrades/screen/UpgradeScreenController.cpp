#include "game/upgrades/screen/UpgradeScreenController.h"

#include "base/Text.h"
#include "engine/assets/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/records/RCuisineData.h"
#include "game/core/remote/records/REconomyData.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/store/ads/AdService.h"
#include "game/store/ads/AdTypes.h"
#include "game/store/conversion/CurrencyShortfall.h"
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

#include <cmath>

REGISTER(UI::UpgradeScreenController)

namespace UI {

namespace {

std::string Text(const std::string& key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

void SetLabel(const Ref<Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

std::string PriceText(const Prices& price) {
    std::string text;
    auto add = [&](int amount, const char* key) {
        if (amount <= 0) return;
        if (!text.empty()) text += "  ";
        text += std::to_string(amount) + " " + Text(key);
    };
    add(price.coins, "UpgradeScreen_Coins");
    add(price.gems, "UpgradeScreen_Gems");
    add(price.bankNotes, "UpgradeScreen_BankNotes");
    return text.empty() ? Text("UpgradeScreen_Free") : text;
}

} // namespace

void UpgradeScreenController::OnEnable() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade) return;
    std::string cuisineId = facade->GetCurrentCuisineID();
    data = CurrentMarket();
    auto& timers = TimerFramework::UpgradeTimerManager::Instance();
    timers.Init(data, cuisineId);
    deliveredListener = timers.onItemDelivered.Add(*this, [this](const TimerFramework::DeliveredUpgrade& delivered) {
        FillList();
        ShowPanel();
        RefreshHUD();
        if (auto link = PopupLink::instance) link->IsItemDeliveryVFXPending = true;
        if (delivered.instant || !delivered.item) return;
        DeliverySystem::SimpleDeliveryPopupController::tempDeliveredItem = *delivered.item;
        DeliverySystem::SimpleDeliveryPopupController::tempDeliveredItemUpgradeTab = delivered.tab;
        if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
            popups->ShowPopup(popups->simpleDeliveryPopup);
    });
    shop = std::make_unique<UpgradeShop>(data, cuisineId, timers);
    if (auto remote = facade->remoteDataHandler) {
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
    switch (TakeForcedUpgradeTab()) {
    case ScreenSkip::UpgradeTab::Kitchen: currentTab = UpgradeTab::Kitchen; break;
    case ScreenSkip::UpgradeTab::Interior: currentTab = UpgradeTab::Interior; break;
    case ScreenSkip::UpgradeTab::Decor: openDecor = true; break;
    default: break;
    }
    selectedIndex = RecommendationLogic::RecoIndex(*data, shop->Recommendation(), currentTab);
    FillList();
    ShowPanel();
    RefreshHUD();
    RefreshTabBadges();
    ShowTabButtons();
    if (openDecor)
        if (auto decor = GetComponent<DecorTabController>()) decor->OpenDecor();
}

void UpgradeScreenController::OnDisable() {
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

void UpgradeScreenController::ShowTab(UpgradeTab tab) {
    currentTab = tab;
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

void UpgradeScreenController::LookAt(int index) {
    if (index < 0 || index >= rows.Count() || !rows[index]) return;
    if (auto badge = rows[index]->GetComponent<CTA::CTAReference>()) {
        CTA::CTAManager::Instance().Remove(badge->ID());
        badge->Set();
    }
    RefreshTabBadges();
}

void UpgradeScreenController::Select(int index) {
    selectedIndex = index;
    ShowPanel();
}

void UpgradeScreenController::ClearRows() {
    for (const auto& row : rows)
        if (row) Destroy(row);
    rows.clear();
}

void UpgradeScreenController::FillList() {
    ClearRows();
    if (!data || !listContent) return;
    const auto& items = currentTab == UpgradeTab::Kitchen ? data->kitchenUpgradeItems : data->interiorUpgradeItems;
    for (int i = 0; i < items.Count(); ++i) {
        const auto& item = items[i];
        auto row = SceneLoader::Instantiate(rowTemplate, listContent);
        if (!row) continue;
        if (auto name = row->FindChild("Name")) SetLabel(name->GetComponent<Label>(), Text(item.nameKey));
        if (auto level = row->FindChild("Level")) {
            std::string text = item.ifLocked ? Format(Text("UpgradeScreen_UnlocksAt"), item.unlockAtLevel + 1)
                                             : Format("{0}/{1}", item.upgradeLevel.current, item.upgrades.Count());
            SetLabel(level->GetComponent<Label>(), text);
        }
        if (auto icon = row->FindChild("Icon"))
            if (auto image = icon->GetComponent<Image>(); image && !item.upgrades.empty()) {
                int step = std::clamp(item.upgradeLevel.current, 0, item.upgrades.Count() - 1);
                image->SetSprite(item.upgrades[step].icon);
            }
        if (auto mark = row->FindChild("Recommended"))
            mark->SetActive(RecommendationLogic::CheckIfRecommended(*data, shop->Recommendation(), currentTab, item));
        if (auto badge = row->GetComponent<CTA::CTAReference>()) {
            badge->type =
                currentTab == UpgradeTab::Kitchen ? CTA::CTARefType::KitchenItem : CTA::CTARefType::InteriorItem;
            auto* facade = DataProvider::instance.TryGet();
            if (facade) badge->Init(facade->GetCurrentWorldID(), facade->GetCurrentCuisineID(), "", item.GetTimerID());
        }
        if (auto button = row->GetComponent<Button>())
            button->onClick.Add(*this, [this, i] {
                LookAt(i);
                Select(i);
            });
        rows.Add(row);
    }
}

void UpgradeScreenController::ShowPanel() {
    UpgradeItem* item = shop ? shop->ItemAt(currentTab, selectedIndex) : nullptr;
    Show(buyButton, false);
    Show(deliverNowButton, false);
    Show(videoButton, false);
    Show(maxedMark, false);
    if (!item) {
        if (effects) effects->ShowEffectsUI({}, {}, false);
        SetLabel(itemName, "");
        SetLabel(itemLevel, "");
        SetLabel(priceText, "");
        SetLabel(deliveryText, "");
        return;
    }
    SetLabel(itemName, Text(item->nameKey));
    int steps = item->upgrades.Count();
    SetLabel(itemLevel, Format(Text("UpgradeScreen_Level"), std::min(item->upgradeLevel.current, steps), steps));
    if (itemIcon && steps > 0)
        itemIcon->SetSprite(item->upgrades[std::clamp(item->upgradeLevel.current, 0, steps - 1)].icon);
    if (tooltip)
        tooltip->localizationKey =
            steps > 0 ? item->upgrades[std::clamp(item->upgradeLevel.current, 0, steps - 1)].tooltipKey : std::string();
    if (effects && steps > 0) {
        const auto& shown = item->upgrades[std::clamp(item->upgradeLevel.current, 0, steps - 1)];
        effects->ShowEffectsUI(*item, shown.upgradeEffects, item->upgradeLevel.IsFullyUpgraded());
    }
    if (item->upgradeLevel.IsFullyUpgraded() || steps == 0) {
        Show(maxedMark, true);
        SetLabel(priceText, Text("UpgradeScreen_Maxed"));
        SetLabel(deliveryText, "");
        return;
    }
    const Upgrade& step = item->upgrades[std::max(0, item->upgradeLevel.current)];
    if (item->ifDelivering) {
        Show(deliverNowButton, true);
        Show(videoButton, true);
        SetLabel(priceText, "");
    } else {
        Show(buyButton, !item->ifLocked);
        SetLabel(priceText, item->ifLocked ? Format(Text("UpgradeScreen_UnlocksAt"), item->unlockAtLevel + 1)
                                           : PriceText(Prices::Of(step.upgradeCost)));
        SetLabel(deliveryText, step.deliveryTime.TotalSeconds() > 0
                                   ? Format(Text("UpgradeScreen_DeliveryTime"), step.deliveryTime.ToString())
                                   : "");
    }
}

void UpgradeScreenController::Update() {
    UpgradeItem* item = shop ? shop->ItemAt(currentTab, selectedIndex) : nullptr;
    if (!item || !item->ifDelivering) return;
    float remaining = TimerFramework::UpgradeTimerManager::Instance().GetTime(item->GetTimerID());
    shop->OnTimerTick(item->GetTimerID(), remaining);
    SetLabel(deliveryText,
             DeliveryTime::FromSeconds(static_cast<std::int64_t>(std::ceil(std::max(0.0f, remaining)))).ToString());
    SetLabel(deliverNowCostText, std::to_string(shop->selectedItemDeliverNowCost));
}

void UpgradeScreenController::UpgradeCallback() {
    if (!shop) return;
    auto result = shop->Buy(currentTab, selectedIndex);
    using Result = UpgradeShop::BuyResult;
    if (result == Result::ShortOfGems || result == Result::ShortOfCoins || result == Result::ShortOfBankNotes) {
        const UpgradeItem* item = shop->ItemAt(currentTab, selectedIndex);
        Prices price = Prices::Of(item->upgrades[std::max(0, item->upgradeLevel.current)].upgradeCost);
        Ref<UpgradeScreenController> self(this);
        CurrencyShortfall::Offer(*this, {price.coins, price.gems, price.bankNotes}, [self] {
            if (self) self->UpgradeCallback();
        });
        return;
    }
    if (result != UpgradeShop::BuyResult::Bought) return;
    FillList();
    ShowPanel();
    RefreshHUD();
}

void UpgradeScreenController::DeliverNowCallback() {
    if (!shop) return;
    if (shop->DeliverNow(currentTab, selectedIndex) == UpgradeShop::DeliverNowResult::ShortOfGems) {
        Ref<UpgradeScreenController> self(this);
        CurrencyShortfall::OfferGems(*this, [self] {
            if (self) self->RefreshHUD();
        });
    }
    RefreshHUD();
}

void UpgradeScreenController::ShowVideoAd(PointName point, std::function<void()> completed) {
    auto failed = [] {
        auto popups = Kelvane::Popup::VxPopupFlow::Instance();
        if (popups && popups->_globalPopups) popups->_globalPopups->ShowAdFailedPopup();
    };
    AdService::ShowVideoAd(Screens::Upgrade, point, [] {}, std::move(completed), failed, "");
}

void UpgradeScreenController::WatchVideo() {
    auto self = Ref(this);
    ShowVideoAd(PointName::REDUCEDELIVERYTIME, [self] {
        if (self) self->RewardedVideoCompleted();
    });
}

void UpgradeScreenController::RewardedVideoCompleted() {
    if (!shop) return;
    shop->ReduceDeliveryTime(currentTab, selectedIndex);
    if (shop) ShowPanel();
}

void UpgradeScreenController::RefreshHUD() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade) return;
    SetLabel(gemText, std::to_string(facade->economy->GetGems()));
    SetLabel(coinText, std::to_string(facade->economy->GetCurrency(facade->worldNumber())));
}

} // namespace UI
