/*
 * Chooses random bark lines and times their bubbles for the diners, the player's chef and the
 * kitchen seats. RandomBark turns a draw into a numbered localization key, and the choices and
 * delays here share its one random stream. Diners register with GameSceneTooltipManager while
 * enabled; its timer picks one that isn't quiet, while the chef runs a timer of its own.
 * StartRestaurantBarks and StopRestaurantBarks switch both timers together. A timer keeps going
 * because ShowTooltip schedules its own next call, so cancelling the pending call ends it.
 */
#include "game/ui/tooltips/Barks.h"

#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/tooltips/TooltipManager.h"

#include <algorithm>

REGISTER(ResturantCustomer)
REGISTER(PlayerTooltip)
REGISTER(GameSceneTooltipManager)
REGISTER(KitchenCustomer)

namespace {

// The upper bound of the draw is exclusive: a count of 12 draws 0 to 11 and gives "01" to "12". No
// lines means an empty key, and no draw is used up.
std::string Numbered(const std::string& prefix, int count) {
    if (count <= 0) return {};
    int number = 1 + RandomBark::Draws().Range(0, count);
    return prefix + (number < 10 ? "0" : "") + std::to_string(number);
}

// The limits may come in either order: 5 and 2 with a draw of 0.5 still give 3.5 seconds.
float DelayBetween(float minTime, float maxTime) {
    float low = std::min(minTime, maxTime), high = std::max(minTime, maxTime);
    return low + (high - low) * RandomBark::Draws().Value();
}

} // namespace

// ---- Lines ----

namespace {
constexpr const char* DrawsName = "barks";
// Tells SeedDrawsAhead whether the stream exists without calling Draws, which would create it.
bool drawsMade = false;
} // namespace

RandomStream& RandomBark::Draws() {
    static RandomStream draws = [] {
        drawsMade = true;
        return RandomStream(DrawsName);
    }();
    return draws;
}

void RandomBark::SeedDrawsAhead() {
    // Seeding ahead only matters before the first draw; once the stream has been made, this does
    // nothing.
    if (!drawsMade) RandomStream::SeedAhead(DrawsName);
}

std::string RandomBark::GetRandomBark() const {
    std::string world = "W00_";
    int count = worldwiseBarkCounts.empty() ? 0 : worldwiseBarkCounts[0];
    // About half the barks come from the shared "W00_" lines, the others from the current world.
    // Entry 0 of the counts belongs to the shared lines, so a worldNumber of 2 reads entry 3.
    // Without a provider the second branch also ends at the shared lines, and a world with no
    // entry counts 0 lines and gives an empty key.
    if (Draws().Value() >= 0.5f) {
        auto provider = DataProvider::instance.TryGet();
        int index = provider ? provider->worldNumber() + 1 : 0;
        world = (provider ? provider->GetCurrentWorldID() : std::string("W00")) + "_";
        count = index >= 0 && index < worldwiseBarkCounts.Count() ? worldwiseBarkCounts[index] : 0;
    }
    return Numbered(keyPrefix + world, count);
}

std::string RandomBark::GetSimpleRandomBark() const {
    return Numbered(keyPrefix, simpleBarkCount);
}

// Lists each key GetSimpleRandomBark can return, so the zero padding has to stay the same as in
// Numbered.
List<std::string> RandomBark::SimpleBarkKeys() const {
    List<std::string> keys;
    for (int number = 1; number <= simpleBarkCount; ++number)
        keys.Add(keyPrefix + (number < 10 ? "0" : "") + std::to_string(number));
    return keys;
}

// ---- The diners ----

void ResturantCustomer::OnEnable() {
    // A diner that was still quiet when last disabled may speak again at once.
    ifShowTooltip = true;
    if (auto manager = GameSceneTooltipManager::instance.TryGet()) manager->AddCustomer(Ref(this));
}

void ResturantCustomer::OnDisable() {
    if (auto manager = GameSceneTooltipManager::instance.TryGet()) manager->RemoveCustomer(Ref(this));
}

void ResturantCustomer::RandomTooltip() {
    Bark(tooltip);
}

void ResturantCustomer::ClickedTooltip(Ref<Tooltip> tapped) {
    Bark(tapped);
}

// Timed and tapped barks both pass through here, so a tap during the quiet time is ignored too.
void ResturantCustomer::Bark(const Ref<Tooltip>& bubble) {
    if (!ifShowTooltip || !bubble) return;
    // A diner right of the screen's middle opens its bubble to the left, so that it stays on screen.
    if (auto manager = TooltipManager::instance.TryGet(); manager && bubble->trans)
        bubble->direction =
            Direction(manager->WorldToCanvas(bubble->trans->transform().Position()).x > 0 ? DirectionEnum::TopLeft
                                                                                          : DirectionEnum::TopRight);
    bubble->localizationKey = randomBark.GetRandomBark();
    bubble->ShowTooltip();
    // The quiet time equals the bubble's life, which keeps a second bark from replacing a line
    // still being shown.
    StartRoutine(QuietFor(bubble->lifeTime));
}

Routine ResturantCustomer::QuietFor(float seconds) {
    ifShowTooltip = false;
    co_await WaitSeconds(seconds);
    ifShowTooltip = true;
}

// ---- The player's chef ----

void PlayerTooltip::OnEnable() {
    if (auto manager = GameSceneTooltipManager::instance.TryGet()) manager->playerTooltip = Ref(this);
}

void PlayerTooltip::OnDisable() {
    StopShowingTooltip();
}

void PlayerTooltip::StartShowingTooltip() {
    Invoke("ShowTooltip", DelayBetween(minTime, maxTime));
}

void PlayerTooltip::StopShowingTooltip() {
    CancelInvoke();
}

void PlayerTooltip::ShowTooltip() {
    if (tooltip) {
        tooltip->localizationKey = randomBark.GetRandomBark();
        tooltip->ShowTooltip();
    }
    // Scheduled even without a tooltip, so the chef's timer doesn't die when there is nothing to
    // show.
    Invoke("ShowTooltip", DelayBetween(minTime, maxTime));
}

void PlayerTooltip::ShowTooltipWithText(const std::string& text) {
    if (!tooltip) return;
    tooltip->localizationKey = text;
    tooltip->ShowTooltip();
}

void PlayerTooltip::HideToolTip() {
    if (auto manager = TooltipManager::instance.TryGet()) manager->HideAllTooltipForcefully();
}

// ---- The schedule ----

void GameSceneTooltipManager::Awake() {
    // A second manager removes itself and leaves the first registered, because the first outlives
    // scene changes.
    if (instance && instance.TryGet() != this) {
        Destroy(ObjectRef());
        return;
    }
    instance = Ref(this);
    DontDestroyOnLoad(ObjectRef()->Root());
    if (!playerTooltip) playerTooltip = FindObjectOfType<PlayerTooltip>();
}

void GameSceneTooltipManager::OnDisable() {
    StopShowingTooltip();
}

void GameSceneTooltipManager::OnDestroy() {
    // A duplicate destroyed in Awake also gets here and must not clear the surviving manager's
    // registration.
    if (instance.TryGet() == this) instance = {};
}

void GameSceneTooltipManager::StartShowingTooltip() {
    Invoke("ShowTooltip", DelayBetween(minTime, maxTime));
}

void GameSceneTooltipManager::StopShowingTooltip() {
    try {
        CancelInvoke();
    } catch (const std::exception& error) {
        QelDebug::Log(Format("StopShowingTooltip {0}", error.what()), "");
    }
}

void GameSceneTooltipManager::ShowTooltip() {
    List<Ref<ResturantCustomer>> candidates;
    // Handles whose diner is gone and diners in their quiet time are left out of the draw.
    for (auto& customer : _customers)
        if (customer && customer->ifShowTooltip) candidates.Add(customer);
    if (candidates.empty()) return;
    auto& picked = candidates[RandomBark::Draws().Range(0, candidates.Count())];
    // During a tutorial tour the bark is skipped but the next one is still scheduled, so barks
    // resume after the tour.
    if (!UITutorialManager::TourActive()) picked->RandomTooltip();
    Invoke("ShowTooltip", DelayBetween(minTime, maxTime));
}

void GameSceneTooltipManager::AddCustomer(const Ref<ResturantCustomer>& customer) {
    // A diner listed twice would be drawn twice as often and would stay in the list after one
    // removal.
    if (customer && !_customers.Contains(customer)) _customers.Add(customer);
}

void GameSceneTooltipManager::RemoveCustomer(const Ref<ResturantCustomer>& customer) {
    _customers.Remove(customer);
    // The last diner to leave stops the timer; adding one doesn't start it again, that takes
    // StartShowingTooltip.
    if (_customers.empty()) StopShowingTooltip();
}

void GameSceneTooltipManager::StartRestaurantBarks() {
    auto manager = instance.TryGet();
    if (!manager) return;
    manager->StartShowingTooltip();
    if (auto chef = manager->playerTooltip.TryGet()) chef->StartShowingTooltip();
}

void GameSceneTooltipManager::StopRestaurantBarks() {
    auto manager = instance.TryGet();
    if (!manager) return;
    manager->StopShowingTooltip();
    if (auto chef = manager->playerTooltip.TryGet()) chef->StopShowingTooltip();
}

// ---- The kitchen seats ----

void KitchenCustomer::ShowServedHappyTooltip(DirectionEnum dir) {
    if (!tooltip) return;
    // Served lines use the simple keys, which carry no world part.
    tooltip->localizationKey = randomServedHappyBark.GetSimpleRandomBark();
    tooltip->direction = Direction(dir);
    tooltip->ShowTooltip();
}

void KitchenCustomer::Reset() {
    if (auto manager = TooltipManager::instance.TryGet()) manager->HideAllTooltipForcefully();
}
