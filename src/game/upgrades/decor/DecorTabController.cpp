/*
 * Runs the decor tab: group buttons, item cards, the live preview in the restaurant and the arrows
 * that move a poster between slots. OpenDecor creates the shop over the current market data, fills
 * the groups and selects the first; choosing a group or card drives preview, whose state then
 * decides what is lifted, highlighted and framed. Purchases and placements go through the shop,
 * and RefreshCards brings the resulting statuses back to the cards. The ways out all pass through
 * LeaveDecor, which undoes what opening changed in the scene.
 */
#include "game/upgrades/decor/DecorTabController.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/assets/SceneLoader.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/scroll/ScrollRectExtension.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/store/conversion/CurrencyShortfall.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/screenflow/ScreenUI.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/cta/CTAReference.h"
#include "game/upgrades/decor/DecorController.h"
#include "game/upgrades/decor/DecorDefaults.h"
#include "game/upgrades/decor/DecorHandler.h"
#include "game/upgrades/decor/DecorScrollItemController.h"
#include "game/upgrades/decor/DecorShop.h"
#include "game/upgrades/decor/DecorSlot.h"
#include "game/upgrades/market/CurrentMarket.h"
#include "game/upgrades/screen/UpgradeScreenController.h"

REGISTER(UI::DecorGroupItemController)
REGISTER(UI::WorldSpaceArrowPlacement)
REGISTER(UI::DecorTabController)

namespace UI {

namespace {

// Looked up afresh at each use and empty when there is no current handler, so callers test the
// result before using it.
Ref<DecorController> Posters() {
    auto handler = DecorHandler::Current();
    return handler ? handler->GetControllerFor(INVENTORYTYPE::POSTER) : Ref<DecorController>();
}

Ref<DecorController> Curtains() {
    auto handler = DecorHandler::Current();
    return handler ? handler->GetControllerFor(INVENTORYTYPE::CURTAINS) : Ref<DecorController>();
}

// The ID leaves the manager before the badge is set again; in the other order the badge would be
// set while its ID is still registered.
void RemoveBadge(const Ref<CTA::CTAReference>& badge) {
    if (!badge) return;
    CTA::CTAManager::Instance().Remove(badge->ID());
    badge->Set();
}

} // namespace

// ---- Group buttons ----

void DecorGroupItemController::Init(int index_, const std::string& selectedIcon, const std::string& unselectedIcon,
                                    std::function<void(int)> callback) {
    index = index_;
    itemSelectedIcon = selectedIcon;
    itemUnselectedIcon = unselectedIcon;
    _callback = std::move(callback);
    // Comes after the icons are stored, because it already draws the unselected one.
    SetUnselected();
}

void DecorGroupItemController::ButtonListener() {
    if (_callback) _callback(index);
}

void DecorGroupItemController::SetSelected() {
    if (unselectedBGObj) unselectedBGObj->SetActive(false);
    if (selectedBGObj) selectedBGObj->SetActive(true);
    if (icon) {
        icon->SetSprite(itemSelectedIcon);
        icon->color = selectedColor;
    }
}

void DecorGroupItemController::SetUnselected() {
    if (unselectedBGObj) unselectedBGObj->SetActive(true);
    if (selectedBGObj) selectedBGObj->SetActive(false);
    if (icon) {
        icon->SetSprite(itemUnselectedIcon);
        icon->color = unselectedColor;
    }
}

// ---- Placement arrows ----

WorldSpaceArrowPlacement& WorldSpaceArrowPlacement::InitPlacementButtons(std::function<void()> left,
                                                                         std::function<void()> right,
                                                                         std::function<void()> close) {
    leftButtonCallback = std::move(left);
    rightButtonCallback = std::move(right);
    closeButtonCallback = std::move(close);
    return *this;
}

void WorldSpaceArrowPlacement::Awake() {
    // The handles are tied to the click methods, not to the callbacks, which are read only at the
    // moment of a click. InitPlacementButtons may therefore run after Awake, or again later,
    // without hooking anything twice.
    auto hook = [this](const Ref<Object>& button, void (WorldSpaceArrowPlacement::*click)()) {
        if (!button) return;
        if (auto handle = button->GetComponent<GameSceneClickHandle>())
            handle->RegisterCallback(Delegate<>(*this, [this, click] { (this->*click)(); }));
    };
    hook(leftButton, &WorldSpaceArrowPlacement::LeftButtonClicked);
    hook(rightButton, &WorldSpaceArrowPlacement::RightButtonClicked);
    hook(closeButton, &WorldSpaceArrowPlacement::CloseButtonClicked);
}

void WorldSpaceArrowPlacement::ToggleButtons(bool left, bool right, bool) {
    if (leftButton) leftButton->SetActive(left);
    if (rightButton) rightButton->SetActive(right);
}

void WorldSpaceArrowPlacement::ChangePositionTo(Vec3 position, int orientation) {
    transform().SetPosition(position);
    // The arrows' rectangle frames the poster: a two-wide poster's frame is wider and reaches over the slot to its
    // right. The buttons stand at the frame's lower corners.
    auto rect = GetComponent<RectTransform>();
    if (!rect) return;
    // Any orientation other than horizontal uses the one-slot width, a two-tall poster included.
    bool wide = orientation == static_cast<int>(POSTER_ORIENTATION::HORIZONTAL);
    // The pivot sits on the slot. A wide frame of 8.93 with pivot 0.25 reaches about 2.23 to the
    // left and 6.70 to the right; the narrow one of 5.8 with pivot 0.5 reaches 2.9 to each side.
    rect->pivot = wide ? Vec2{0.25f, 0.5f} : Vec2{0.5f, 0.5f};
    rect->SetSizeDelta(wide ? Vec2{8.93f, 6.1f} : Vec2{5.8f, 6.1f});
    rect->Apply();
    // The buttons follow the frame's corners, so they are applied after the frame has its new
    // size.
    for (const auto& button : {leftButton, rightButton})
        if (auto corner = button ? button->GetComponent<RectTransform>() : Ref<RectTransform>()) corner->Apply();
}

void WorldSpaceArrowPlacement::LeftButtonClicked() {
    if (leftButtonCallback)
        leftButtonCallback();
    else
        QelDebug::Log("Callbacks Not Assigned");
}

void WorldSpaceArrowPlacement::RightButtonClicked() {
    if (rightButtonCallback)
        rightButtonCallback();
    else
        QelDebug::Log("Callbacks Not Assigned");
}

void WorldSpaceArrowPlacement::CloseButtonClicked() {
    if (closeButtonCallback)
        closeButtonCallback();
    else
        QelDebug::Log("Callbacks Not Assigned");
}

// ---- The tab ----

DecorTabController::DecorTabController() = default;
// Defined here, where DecorShop.h is included, because destroying shop needs the complete type.
DecorTabController::~DecorTabController() = default;

void DecorTabController::OnClick_OpenDecor() {
    OpenDecor();
}

// Without the player state nothing is opened or changed. Otherwise the shop and its statuses come
// first, then the scene is prepared, and the first group is selected at the end, when its button
// and card data are ready.
void DecorTabController::OpenDecor() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade) return;
    DecorButtonAnimCheck(0.7f);
    open = true;
    data = CurrentMarket();
    shop = std::make_unique<DecorShop>(data);
    // Has to precede the filling of the groups and cards, which show the statuses found in data.
    shop->FillStatuses();
    preview.Reset();
    if (upgradeFrame) upgradeFrame->SetActive(false);
    if (decorLayout) decorLayout->SetActive(true);
    // A clear dim that takes no raycasts lets taps through to the poster slots behind it.
    // LeaveDecor gives it back its 0.6 alpha and its raycasts.
    if (screenDim) {
        screenDim->color.a = 0;
        screenDim->raycastTarget = false;
    }
    RemoveBadge(decorCTARef);
    if (auto link = GameLink::instance) {
        link->DisableCameraInput();
        link->MoveCameraToRestraunt();
    }
    StepChefAside(true);
    if (auto posters = Posters())
        for (const auto& slot : posters->decorPositionList)
            if (slot) {
                // The slots belong to the restaurant and can outlive this tab, so the callback
                // holds a Ref and also checks that the tab is still open. A tap moves the preview
                // first, then redraws the arrows around the new slot.
                Ref<DecorTabController> self(this);
                slot->_decorSlotSelectFromSprite = [self](DecorSlot& tapped) {
                    if (!self || !self->open) return;
                    self->preview.SelectSlot(tapped);
                    self->ShowPlacement();
                };
            }
    // Has to come before DecorGroupCallback, which needs the buttons to mark one as selected and
    // currentCuisinePosterIndex to decide whether the poster frames show.
    FillDecor();
    FillDecorFame();
    RefreshHUD();
    DecorGroupCallback(0);
}

// Goes to the kitchen first and opens decor 0.75 seconds later.
void DecorTabController::OpenAchivementsDecor() {
    if (auto screen = GetComponent<UpgradeScreenController>()) {
        screen->SetOverlayBG(false);
        screen->OpenKitchen();
    }
    preview.Reset();
    if (auto* facade = DataProvider::instance.TryGet()) facade->decorItemInPreview.clear();
    if (auto link = GameLink::instance) link->DisableCameraInput();
    Ref<DecorTabController> self(this);
    Tween::Delay(0.75f, [self] {
        // Much can happen during the delay: the tab may be gone, hidden or already opened by the
        // player, and in each of these cases the delayed opening is dropped.
        if (self && !self->open && self->object().ActiveInHierarchy()) self->OpenDecor();
    });
}

// Puts the six kinds back to the default layer first and then lifts the previewed one, so a kind
// lifted by an earlier preview cannot stay in front. With forceDefault it stops after the first
// half.
void DecorTabController::SetDecorItemSortingOrderBasedOnSelection(bool forceDefault) {
    auto handler = DecorHandler::Current();
    if (handler)
        for (auto kind : {INVENTORYTYPE::POSTER, INVENTORYTYPE::CURTAINS, INVENTORYTYPE::TABLECORSET,
                          INVENTORYTYPE::LAMP, INVENTORYTYPE::FLOOR, INVENTORYTYPE::WALL}) {
            auto controller = handler->GetControllerFor(kind);
            if (!controller) continue;
            auto group = controller->GetComponent<SortingGroup>();
            // Added on first need, so a controller authored without a sorting group can still be
            // lifted.
            if (!group) group = controller->object().AddComponent<SortingGroup>();
            group->sortingLayerName = "DEFAULT";
            group->sortingOrder = 0;
            group->SetEnabled(false);
        }
    auto screen = GetComponent<UpgradeScreenController>();
    INVENTORYTYPE kind = preview.Kind();
    bool lift = !forceDefault && preview.InPreview();
    // The overlay goes behind a lifted item but is left out for floors and walls. This call stands
    // before the early return so that the overlay is also switched off when nothing is lifted.
    if (screen) screen->SetOverlayBG(lift && kind != INVENTORYTYPE::FLOOR && kind != INVENTORYTYPE::WALL);
    if (!lift || !handler) return;
    if (auto controller = handler->GetControllerFor(kind))
        if (auto group = controller->GetComponent<SortingGroup>()) {
            group->sortingLayerName = "UI";
            group->sortingOrder = 1;
            group->SetEnabled(true);
        }
}

void DecorTabController::LeaveDecor() {
    // Stands before the open test, so a lock on the tab buttons ends even when decor is not open.
    ResetDecorAnimCoroutine();
    // Makes a second call harmless: after CloseDecor, an OnDisable finds open false and does not
    // restore the scene twice.
    if (!open) return;
    open = false;
    StepChefAside(false);
    // The preview ends before sorting, arrows and highlights are reset, as those steps read its
    // state.
    preview.Reset();
    SetDecorItemSortingOrderBasedOnSelection(true);
    HidePlacement();
    TogglePosterBackgroudSprites(false);
    if (auto curtains = Curtains()) curtains->ToggleAllCurtainBackgrounds(false);
    if (auto posters = Posters()) {
        for (const auto& slot : posters->decorPositionList)
            if (slot) {
                // Clears the callback set in OpenDecor and returns the poster and its frame from
                // dimmed or red to the highlighted colours.
                slot->_decorSlotSelectFromSprite = nullptr;
                slot->HighlightColorForPoster(true);
            }
    }
    ClearCards();
    ClearGroups();
    if (decorLayout) decorLayout->SetActive(false);
    if (upgradeFrame) upgradeFrame->SetActive(true);
    if (screenDim) {
        screenDim->color.a = 0.6f;
        screenDim->raycastTarget = true;
    }
    if (auto link = GameLink::instance) link->EnableCameraInput(true);
}

// While she stands aside, chefHome holds her own position; an empty chefHome means she is at home.
// If she is not found, neither changes.
void DecorTabController::StepChefAside(bool aside) {
    auto chef = Object::Find("RestaurantChef");
    auto front = Object::Find("Restaurant");
    if (!chef) return;
    auto& at = chef->transform().localPosition;
    if (!aside) {
        if (chefHome) at = *chefHome;
        chefHome.reset();
        return;
    }
    // A second step aside is ignored, since it would store the shifted position as her home and
    // she could not return.
    if (chefHome || !front) return;
    chefHome = at;
    // A little left of the door's middle: her ponytail falls to the right.
    constexpr float PonytailRoom = 0.2f;
    at.x = front->transform().Position().x - PonytailRoom;
}

void DecorTabController::OnDisable() {
    LeaveDecor();
    // Dropped only here, not in LeaveDecor; the buy, apply and install callbacks do nothing once
    // it is gone.
    shop.reset();
}

void DecorTabController::CloseDecor() {
    LeaveDecor();
    if (auto screen = GetComponent<Kelvane::ScreenFlow::ScreenUI>()) screen->GoBack();
}

void DecorTabController::OpenKitchenFromDecor() {
    LeaveDecor();
    if (auto screen = GetComponent<UpgradeScreenController>()) screen->OpenKitchen();
}

void DecorTabController::OpenInteriorFromDecor() {
    LeaveDecor();
    if (auto screen = GetComponent<UpgradeScreenController>()) screen->OpenInterior();
}

// Locks the three tab buttons for the given seconds. A new call replaces the running wait but
// keeps the states saved first: a 0.7 s lock renewed for 0.7 s after 0.5 s ends at 1.2 s, with the
// buttons as they were before the first lock.
void DecorTabController::DecorButtonAnimCheck(float delay) {
    // Only the first lock saves the buttons' state: one started while another runs would save "held" and give
    // that back at its end, leaving the tabs dead.
    if (!tabsHeld) {
        if (KitchenTabButton) upgButtonStateStoreKitchen = KitchenTabButton->interactable;
        if (InteriorTabButton) upgButtonStateStoreInterior = InteriorTabButton->interactable;
        if (DecorTabButton) upgButtonStateStoreDecor = DecorTabButton->interactable;
    }
    // The older wait has to stop, or it would release the buttons before the new delay is over.
    if (DecorAnimCoroutine.IsRunning()) StopRoutine(DecorAnimCoroutine);
    tabsHeld = true;
    for (const auto& button : {KitchenTabButton, InteriorTabButton, DecorTabButton})
        if (button) button->SetInteractable(false);
    DecorAnimCoroutine = StartRoutine(TabLock(delay));
}

Routine DecorTabController::TabLock(float delay) {
    co_await WaitRealSeconds(delay);
    GiveTabsBack();
}

void DecorTabController::ResetDecorAnimCoroutine() {
    if (DecorAnimCoroutine.IsRunning()) StopRoutine(DecorAnimCoroutine);
    // Gives the buttons back at once, because the stopped routine will no longer do it.
    GiveTabsBack();
}

void DecorTabController::GiveTabsBack() {
    // Without this test, a call outside a lock would overwrite the buttons with states saved for
    // an earlier one.
    if (!tabsHeld) return;
    tabsHeld = false;
    if (KitchenTabButton) KitchenTabButton->SetInteractable(upgButtonStateStoreKitchen);
    if (InteriorTabButton) InteriorTabButton->SetInteractable(upgButtonStateStoreInterior);
    if (DecorTabButton) DecorTabButton->SetInteractable(upgButtonStateStoreDecor);
}

// The buttons are destroyed immediately, so those created right after do not share the parent with
// old ones.
void DecorTabController::ClearGroups() {
    for (const auto& group : groups)
        if (group) DestroyImmediate(group);
    groups = {};
}

void DecorTabController::ClearCards() {
    for (int i = cards.Count() - 1; i >= 0; --i)
        if (cards[i]) DestroyImmediate(cards[i]);
    cards = {};
    // With the old index kept, the next selection would first unselect a new card that happens to
    // stand at that position.
    selectedCard = -1;
}

// Gives null for -1, an index past the end, a destroyed card or one without a controller, so
// selectedCard can be passed as it is. The pointer is for immediate use: ClearCards destroys what
// it points to.
DecorScrollItemController* DecorTabController::Card(int index) const {
    if (index < 0 || index >= cards.Count() || !cards[index]) return nullptr;
    return cards[index]->GetComponent<DecorScrollItemController>().TryGet();
}

// Looks in the selected group only, so an index is meaningful just for the cards now shown.
const DecorUpgrade* DecorTabController::Item(int index) const {
    return shop ? shop->ItemAt(selectedGroup, index) : nullptr;
}

void DecorTabController::FillDecor() {
    auto* facade = DataProvider::instance.TryGet();
    ClearGroups();
    if (!data || !facade) return;
    // Stays -1 when no group matches, and then no group index equals it and the poster frames stay
    // hidden.
    currentCuisinePosterIndex = -1;
    for (int i = 0; i < data->decorUpgradeGroups.Count(); ++i) {
        const auto& group = data->decorUpgradeGroups[i];
        // The first letter is left out so that either case matches: "Poster" and "poster" both
        // contain "oster". If several groups match, the last one counts.
        if (group.nameKey.find("oster") != std::string::npos || group.nameKey.find("rafitti") != std::string::npos)
            currentCuisinePosterIndex = i;
        auto button = decorGroupParent ? SceneLoader::Instantiate(decorGroupItem, decorGroupParent) : Ref<Object>();
        if (!button) continue;
        button->SetName("Group" + std::to_string(i));
        if (auto controller = button->GetComponent<DecorGroupItemController>()) {
            // Shows the second item's icon, as the first is the kind's default. With four items
            // the index is min(1, 3) = 1, with a single one min(1, 0) = 0, and an empty group
            // falls back to its own icon.
            std::string picture = group.decorUpgrades.empty()
                                      ? group.icon
                                      : group.decorUpgrades[std::min(1, group.decorUpgrades.Count() - 1)].icon;
            // A group whose asset names a picture for its unselected button shows that one there.
            std::string unselected =
                group.iconDisabled.empty() || group.iconDisabled == group.icon ? picture : group.iconDisabled;
            controller->Init(i, picture, unselected, [this](int g) { DecorGroupCallback(g); });
        }
        if (auto badge = button->GetComponentInChildren<CTA::CTAReference>(true))
            badge->Init(facade->GetCurrentWorldID(), facade->GetCurrentCuisineID(), "Group" + std::to_string(i), "");
        groups.Add(button);
    }
}

void DecorTabController::FillDecorList(int g) {
    // Runs before the range check, so an invalid group leaves an empty list instead of the
    // previous group's cards.
    ClearCards();
    Ref<DecorScrollItemController> installed;
    if (!data || g < 0 || g >= data->decorUpgradeGroups.Count()) return;
    const auto& group = data->decorUpgradeGroups[g];
    if (groupName) groupName->SetText(LocalizationManager::GetTranslation(group.nameKey, "Common_UI"));
    for (int j = 0; j < group.decorUpgrades.Count(); ++j) {
        const auto& item = group.decorUpgrades[j];
        auto card = decorScrollParent ? SceneLoader::Instantiate(decorScrollItem, decorScrollParent) : Ref<Object>();
        if (!card) continue;
        card->SetName("Card" + std::to_string(j));
        if (auto controller = card->GetComponent<DecorScrollItemController>()) {
            // Each callback takes a copy of this Ref, so a card that outlives the tab calls
            // nothing.
            Ref<DecorTabController> self(this);
            DecorScrollItemController::Callbacks callbacks;
            callbacks.select = [self](int i) {
                if (self) self->DecorListSelectedCallback(i);
            };
            callbacks.preview = [self](int i) {
                if (self) self->DecorListPreviewCallback(i);
            };
            callbacks.buy = [self](int i) {
                if (self) self->DecorListBuyCallback(i);
            };
            callbacks.install = [self](int i) {
                if (self) self->DecorListInstallCallback(i);
            };
            callbacks.apply = [self](int i) {
                if (self) self->DecorListApplyCallback(i);
            };
            callbacks.ads = [self](int i, const std::string& id) {
                if (self) self->DecorListAdsCallback(i, id);
            };
            callbacks.wobble = [](int coins, int notes, int gems, const Ref<Object>& button) {
                (void)coins, (void)notes, (void)gems, (void)button;
            };
            // Uses shop without a test: OpenDecor sets it together with data before any group is
            // filled.
            controller->Init(j, item, shop->VideosWatched(item), std::move(callbacks));
            if (controller->Status() == DecorStatus::Installed) installed = controller;
        }
        cards.Add(card);
    }
    // The item unlocked at the level just reached is selected first; a position the group lacks means none.
    int unlocked = CTA::CTAManager::Instance().GetDecorItemUnlockIndex(g);
    if (unlocked < 0 || unlocked >= cards.Count()) unlocked = 0;
    // Marks the card without previewing it; DecorGroupCallback makes its own choice afterwards and
    // starts the preview.
    DecorListSelectedCallback(unlocked);
    if (decorScrollbar && cards.Count() > 0) StartRoutine(ScrollToItem(unlocked, cards.Count()));
    // Then the list stands with the installed item in its middle (a group without one keeps the position above).
    if (installed && scrollViewDecor) StartRoutine(CentreOnInstalled(installed));
}

Routine DecorTabController::ScrollToItem(int index, int count) {
    // The cards were created in this frame, so the scroll waits for its end, when the list has had
    // time to take its new size.
    co_await WaitEndOfFrame();
    // The first item gives 1 and later ones less: item 2 of 8 gives 1 - 2/8 = 0.75. The count is
    // never 0 here, because the caller starts this only for a list with cards.
    if (decorScrollbar)
        decorScrollbar->SetValue(std::clamp(1.0f - static_cast<float>(index) / static_cast<float>(count), 0.0f, 1.0f));
}

Routine DecorTabController::CentreOnInstalled(Ref<DecorScrollItemController> installed) {
    co_await WaitEndOfFrame();
    // Checked again after the wait, as another group may have been chosen meanwhile and the card
    // destroyed.
    if (!installed || !scrollViewDecor) co_return;
    if (auto rect = installed->GetComponent<RectTransform>())
        ScrollRectExtension::ScrollDecorToCenter(scrollViewDecor, rect);
}

// Switches the tab to another group: the old preview and arrows go first, then buttons, cards and
// camera change, and at the end one item is selected and previewed.
void DecorTabController::DecorGroupCallback(int g) {
    if (!data || g < 0 || g >= data->decorUpgradeGroups.Count()) return;
    preview.Reset();
    HidePlacement();
    if (auto curtains = Curtains()) curtains->ToggleAllCurtainBackgrounds(false);
    // Has to happen while selectedGroup still names the old group.
    if (auto old = selectedGroup < groups.Count() && groups[selectedGroup]
                       ? groups[selectedGroup]->GetComponent<DecorGroupItemController>()
                       : Ref<DecorGroupItemController>())
        old->SetUnselected();
    selectedGroup = g;
    if (g < groups.Count() && groups[g]) {
        if (auto button = groups[g]->GetComponent<DecorGroupItemController>()) button->SetSelected();
        RemoveBadge(groups[g]->GetComponentInChildren<CTA::CTAReference>(true));
    }
    RemoveBadge(decorCTARef);
    TogglePosterBackgroudSprites(g == currentCuisinePosterIndex);
    FillDecorList(g);
    QelDebug::Log("indexes: " + std::to_string(g));
    const auto& items = data->decorUpgradeGroups[g].decorUpgrades;
    if (items.empty()) return;
    INVENTORYTYPE kind = items[0].inventoryType;
    auto link = GameLink::instance;
    int shown = 0;
    if (kind != INVENTORYTYPE::POSTER) {
        // FindIndex gives -1 when nothing of this kind is installed; the maximum with 0 then shows
        // the default item.
        int installed =
            items.FindIndex([](const DecorUpgrade& item) { return item.decorStatus == DecorStatus::Installed; });
        shown = std::max(0, installed);
        // A kind without a case here, such as lamps, leaves the camera where it is.
        if (link) switch (kind) {
            case INVENTORYTYPE::CURTAINS: link->SetCameraToCurtains(); break;
            case INVENTORYTYPE::FLOOR: link->SetCameraToFloorTiles(); break;
            case INVENTORYTYPE::WALL: link->SetCameraToWallPaint(); break;
            case INVENTORYTYPE::TABLE: link->SetCameraToTable(); break;
            default: break;
            }
    } else {
        // The stored index counts only if it is above 0 and inside the list: in a group of five, 3
        // stays 3, while 0 or 7 gives 1. In a group of one, min(1, 0) gives 0.
        if (link) link->SetCameraToPoster();
        // The first poster is the no-poster item: a new visit shows the second.
        shown = previouslySelectedPosterIndex > 0 && previouslySelectedPosterIndex < items.Count()
                    ? previouslySelectedPosterIndex
                    : std::min(1, items.Count() - 1);
    }
    DecorListSelectedCallback(shown);
    // Written before the preview starts, because DecorListPreviewCallback clears it again when
    // nothing ends up in preview.
    if (auto* facade = DataProvider::instance.TryGet()) facade->decorItemInPreview = items[shown].itemID;
    DecorListPreviewCallback(shown);
}

// The previous card is unselected by its index, so at most one is marked through this path. An
// index without a card is still stored, and then none is marked.
void DecorTabController::DecorListSelectedCallback(int j) {
    if (auto old = Card(selectedCard)) old->SetUnselected();
    selectedCard = j;
    if (auto card = Card(j)) {
        card->SetSelected();
        // FillDecorList also selects through here, so filling the poster group writes this index
        // too.
        if (card->InventoryType() == INVENTORYTYPE::POSTER) previouslySelectedPosterIndex = j;
    }
    QelDebug::Log("index: " + std::to_string(j));
}

void DecorTabController::DecorListPreviewCallback(int j) {
    DecorListSelectedCallback(j);
    const DecorUpgrade* item = Item(j);
    if (!item) return;
    preview.Preview(*item);
    if (!preview.InPreview())
        if (auto* facade = DataProvider::instance.TryGet()) facade->decorItemInPreview.clear();
    // Both this and ShowPlacement read the state that Preview has just set, so they have to follow
    // it.
    SetDecorItemSortingOrderBasedOnSelection(false);
    ShowPlacement();
}

// Brings arrows, highlights and the card's button in line with the preview, and is called again
// after each change of item or slot. Anything other than a poster with a chosen slot hides the
// arrows.
void DecorTabController::ShowPlacement() {
    auto posters = Posters();
    if (!posters || preview.Kind() != INVENTORYTYPE::POSTER || preview.Slot() < 0) {
        HidePlacement();
        return;
    }
    int slot = preview.Slot();
    // The arrows are created at the first poster preview, as a child of the poster controller, and
    // only shown, hidden and moved after that.
    if (!placementArrowsManager) {
        auto arrows = SceneLoader::Instantiate(placementArrowsPrefab, Ref<Object>(&posters->object()));
        placementArrowsManager =
            arrows ? arrows->GetComponent<WorldSpaceArrowPlacement>() : Ref<WorldSpaceArrowPlacement>();
        if (placementArrowsManager) {
            Ref<DecorTabController> self(this);
            placementArrowsManager->InitPlacementButtons(
                [self] {
                    if (self) self->MoveLeft();
                },
                [self] {
                    if (self) self->MoveRight();
                },
                [self] {
                    if (self) self->ClosePlacementButtons();
                });
            arrows->SetAsLastSibling();
        }
    }
    if (placementArrowsManager) {
        placementArrowsManager->object().SetActive(true);
        // The list is read without a range check, so it relies on the preview giving a slot that
        // exists. An empty entry only skips the move.
        if (const auto& anchor = posters->decorPositionList[slot])
            placementArrowsManager->ChangePositionTo(anchor->transform().Position(),
                                                     posters->GetPosterOrientation(preview.ItemID()));
        placementArrowsManager->ToggleButtons(preview.CanMoveLeft(), preview.CanMoveRight(), true);
    }
    // Comes before the red mark, since highlighting recolours every slot and would paint over it.
    HighlightEmptyAndSelectedSlot(false);
    if (preview.RemovesPoster())
        if (const auto& chosen = posters->decorPositionList[slot]) chosen->SetRedColorForPoster();
    // The card's button tells whether this poster already hangs in the chosen slot, so it can
    // change with each move.
    if (auto card = Card(selectedCard)) card->ToggleInstalledButton(preview.SlotAlreadyHolds());
}

void DecorTabController::HidePlacement() {
    if (placementArrowsManager) {
        placementArrowsManager->ToggleButtons(false, false, false);
        placementArrowsManager->object().SetActive(false);
    }
    // With reset given, every slot becomes bright again instead of being dimmed around a choice.
    HighlightEmptyAndSelectedSlot(true);
}

// During a poster preview, the chosen slot and the empty ones stay bright and the filled ones are
// dimmed. With slot 2 chosen, slot 0 empty and slot 1 holding a poster, 0 and 2 are bright and 1
// is dim.
void DecorTabController::HighlightEmptyAndSelectedSlot(bool reset) {
    auto posters = Posters();
    if (!posters) return;
    for (int k = 0; k < posters->SlotCount(); ++k) {
        const auto& slot = posters->decorPositionList[k];
        if (!slot) continue;
        if (reset || preview.Slot() < 0) {
            slot->HighlightColorForPoster(true);
            continue;
        }
        std::string id = DataProvider::instance ? DataProvider::instance->GetSelectedID(INVENTORYTYPE::POSTER, k) : "";
        // A slot counts as empty when it holds a default poster, recognised either by the general
        // test or by the ID this controller names as its default.
        slot->HighlightColorForPoster(k == preview.Slot() || IsDefaultPosterID(id) ||
                                      id == posters->GetDefaultItemId());
    }
}

void DecorTabController::TogglePosterBackgroudSprites(bool state) {
    if (auto posters = Posters()) posters->ToggleAllPosterBackgrounds(state);
}

void DecorTabController::MoveLeft() {
    preview.MoveLeft();
    ShowPlacement();
}

void DecorTabController::MoveRight() {
    preview.MoveRight();
    ShowPlacement();
}

// Cancels the placement: the previewed look goes back and nothing is saved. The card loses its
// mark, but selectedCard still points to it.
void DecorTabController::ClosePlacementButtons() {
    preview.Reset();
    SetDecorItemSortingOrderBasedOnSelection(true);
    HidePlacement();
    if (auto card = Card(selectedCard)) card->SetUnselected();
}

void DecorTabController::DecorListBuyCallback(int j) {
    if (!shop) return;
    DecorListSelectedCallback(j);
    // Kept for the conversion offer, which may finish much later and then needs to know which item
    // to buy.
    _index = j;
    // A bought item is put in place at once: the purchase and the new look reach the disk as one save.
    std::optional<DataProvider::HeldSaves> held;
    // Declared outside the call so that it lives until this method returns and so covers the
    // placement in AfterObtained as well as the purchase.
    if (auto* facade = DataProvider::instance.TryGet()) held.emplace(*facade);
    auto result = shop->Buy(selectedGroup, j);
    using Result = DecorShop::BuyResult;
    if (result == Result::ShortOfGems || result == Result::ShortOfCoins || result == Result::ShortOfBankNotes) {
        // Not null here: a shortfall is reported only after Buy has found the item at this same
        // group and index.
        const DecorUpgrade* item = Item(j);
        Prices price = Prices::Of(item->upgradeCost);
        Ref<DecorTabController> self(this);
        // Passes the full price, not the missing part. Once the offer succeeds, the purchase
        // starts from the beginning, with all its checks.
        CurrencyShortfall::Offer(*this, {price.coins, price.gems, price.bankNotes}, [self] {
            if (!self || self->_index < 0) return;
            int index = self->_index;
            // Cleared before the retry, so a repeated answer to the same offer buys nothing more.
            // If the retry falls short again, it sets the index anew.
            self->_index = -1;
            self->DecorListBuyCallback(index);
        });
        return;
    }
    // The remaining results, such as Locked or AlreadyOwned, leave the card selected and do
    // nothing else.
    if (result == Result::Bought) AfterObtained(j);
}

// The common end of a purchase and of the last rewarded video: currency and fame are redrawn
// first, as obtaining may have changed both, then the item is placed.
void DecorTabController::AfterObtained(int j) {
    if (auto card = Card(j)) card->SetStatus(DecorStatus::Bought, 0);
    RefreshHUD();
    FillDecorFame();
    Place(j);
}

void DecorTabController::Place(int j) {
    const DecorUpgrade* item = Item(j);
    if (!item) return;
    // A poster needs the slot its preview chose, the other kinds do not. If the preview shows a
    // different item, ApplyPoster refuses and the new poster is owned but not hung.
    if (item->inventoryType == INVENTORYTYPE::POSTER)
        DecorListApplyCallback(j);
    else
        DecorListInstallCallback(j);
}

void DecorTabController::DecorListApplyCallback(int j) {
    if (!shop) return;
    const DecorUpgrade* item = Item(j);
    if (!item || !shop->ApplyPoster(selectedGroup, j, preview)) return;
    bool removed = IsDefaultPosterID(item->itemID) || j == 0;
    HidePlacement();
    // The refill writes into the existing items and does not replace them, so item is still valid
    // below.
    RefreshCards();
    // Taking a poster down keeps the no-poster item on offer for the next filled slot.
    if (removed) {
        if (auto* facade = DataProvider::instance.TryGet()) facade->decorItemInPreview = item->itemID;
        DecorListPreviewCallback(j);
    } else if (auto card = Card(j)) {
        card->SetUnselected();
    }
}

void DecorTabController::DecorListInstallCallback(int j) {
    if (!shop) return;
    DecorListSelectedCallback(j);
    // The preview is handed over so that the shop can undo it before the real change. If the item
    // is not owned, the method ends here with the card selected.
    if (!shop->Install(selectedGroup, j, &preview)) return;
    SetDecorItemSortingOrderBasedOnSelection(true);
    if (auto curtains = Curtains()) curtains->ToggleAllCurtainBackgrounds(false);
    HidePlacement();
    RefreshCards();
}

void DecorTabController::DecorListAdsCallback(int j, const std::string& itemID) {
    // The video ends later, and the item is then found by this ID, not by its position in the
    // list.
    adWatchID = itemID;
    DecorListSelectedCallback(j);
    Ref<DecorTabController> self(this);
    UpgradeScreenController::ShowVideoAd(PointName::DECOR, [self] {
        if (self) self->OnDecorAdSuccess();
    });
}

void DecorTabController::OnDecorAdSuccess() {
    if (!shop || !data || selectedGroup >= data->decorUpgradeGroups.Count()) return;
    auto* facade = DataProvider::instance.TryGet();
    if (facade)
        AnalyticsMediator::FireEvent("Video_Ad_Completed", "Upgrade", "DECOR", DataProvider::GetSessionNumber(),
                                     facade->levelNumber(), facade->cuisineNumber());
    UpdateDecorRewardAfterAds();
}

// Counts one watched video for the remembered item, which is searched for in the selected group
// only.
void DecorTabController::UpdateDecorRewardAfterAds() {
    if (!shop || !data || selectedGroup >= data->decorUpgradeGroups.Count()) return;
    const auto& items = data->decorUpgradeGroups[selectedGroup].decorUpgrades;
    int j = items.FindIndex([&](const DecorUpgrade& item) { return item.itemID == adWatchID; });
    // Cleared even if the item is not found, so one video cannot be counted for it twice.
    adWatchID.clear();
    if (j < 0) return;
    DecorStatus before = items[j].decorStatus;
    int count = shop->VideoWatched(selectedGroup, j);
    if (auto card = Card(j)) card->SetStatus(items[j].decorStatus, count);
    // The shop writes to the same data that items refers to, so comparing with the status from
    // before shows whether this video was the last one needed. Only that change leads to placing
    // the item.
    if (before == DecorStatus::NotBought && items[j].decorStatus != DecorStatus::NotBought) AfterObtained(j);
}

// The statuses are filled before the cards read them. The loop stops at the shorter of the two
// lists.
void DecorTabController::RefreshCards() {
    if (!shop || !data || selectedGroup >= data->decorUpgradeGroups.Count()) return;
    shop->FillStatuses();
    const auto& items = data->decorUpgradeGroups[selectedGroup].decorUpgrades;
    for (int j = 0; j < cards.Count() && j < items.Count(); ++j)
        if (auto card = Card(j)) card->SetStatus(items[j].decorStatus, shop->VideosWatched(items[j]));
    RefreshHUD();
}

void DecorTabController::DecorItemRefresh() {
    for (int j = 0; j < cards.Count(); ++j)
        if (auto card = Card(j)) card->PlayWobble();
}

void DecorTabController::RefreshHUD() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade) return;
    if (decorCoin) decorCoin->SetText(std::to_string(facade->economy->GetCurrency(facade->worldNumber())));
    if (decorGem) decorGem->SetText(std::to_string(facade->economy->GetGems()));
}

// A requirement below 1 means there is no further level: the text reads as full and the bar is
// filled completely.
void DecorTabController::FillDecorFame() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade || !facade->economy) return;
    int world = facade->worldNumber(), cuisine = facade->cuisineNumber();
    int current = facade->GetFame(world, cuisine);
    int required = facade->GetFameRequiredForNextLevel(world, cuisine);
    if (decorFameRatio)
        decorFameRatio->SetText(required < 1 ? LocalizationManager::GetTranslation("Full", "Common_UI")
                                             : std::to_string(current) + "/" + std::to_string(required));
    if (decorFameFG)
        if (auto rect = decorFameFG->GetComponent<RectTransform>()) {
            // With 30 of 120 fame the ratio is 0.25, so a bar running from 10 to 210 would be 10 +
            // 0.25 * 200 = 60 wide. Fame beyond the requirement is held at 1.
            float ratio = required < 1 ? 1.0f : std::clamp(float(current) / float(required), 0.0f, 1.0f);
            rect->sizeDelta.x = decorFameFillMin + ratio * (decorFameFillMax - decorFameFillMin);
        }
    if (decorFameToolTip) {
        // With 30 of 120 there are 90 left, so the tooltip asks for 90 more; with nothing left,
        // including the case without a further level, the other text is chosen.
        decorFameToolTip->localizationKey =
            required - current < 1 ? "Resturant_FameBar_Tooltip" : "upg_market_earn_fame_qel";
        decorFameToolTip->param1 = std::to_string(required - current);
    }
}

} // namespace UI
