/*
 * Makes one food item look like what has been done to it: the set of finished processes is the key
 * to a catalogue entry, which supplies pictures or skeleton animations, scale and offset. A redraw
 * runs from GetFood through ApplySprites, which picks the look of each layer, to EnableFood, which
 * shows it, and ends with FollowHolder setting the draw order. The process set therefore has to be
 * up to date before a redraw, scale or offset call. Without a catalogue the redraws return at once
 * and leave the item as it is.
 */
#include "game/kitchen/stations/food/Food.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/persistence/DataProvider.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationSave.h"
#include "game/kitchen/stations/StationsHandler.h"

#include <algorithm>

REGISTER(Food)

namespace {
// Above a station's picture (10) and the rigs that play on it (up to 12), below the assistant (17) and the chef (18)
// who stand in front of the back counter.
constexpr int kOrderOnStation = 16;

// These flags are shared by all foods, so each kind of error is logged once per run and not on
// every redraw of every item.
bool enableFoodErrorReported = false;
bool scaleErrorReported = false;

// Yields an empty list while there is no manager or handler, which makes the level and time
// lookups below answer 0.
List<Ref<StationControl>> RegisteredStations() {
    if (!GameManager::instance || !GameManager::instance->stationsHandler) return {};
    return GameManager::instance->stationsHandler->stationControls;
}

// Compares the whole value and does not test single bits: a combined value such as 1 | 4 = 5 finds
// only a station whose own value is 5.
Ref<StationControl> FirstStationWithBit(Stations bit) {
    for (const auto& station : RegisteredStations())
        if (station && station->station == bit) return station;
    return {};
}
} // namespace

void Food::Awake() {
    if (GameManager::instance) foodData = GameManager::instance->foodData1;
    DisableFood();
}

// Switches off the two group objects and also each renderer inside them, so showing a layer again
// needs both its group and its own renderer enabled.
void Food::DisableFood() {
    if (spriteFood) spriteFood->SetActive(false);
    if (spineFood) spineFood->SetActive(false);
    for (auto& renderer : spriteRenderers)
        if (renderer) renderer->SetEnabled(false);
    for (auto& skeleton : spineAnimation)
        if (skeleton) skeleton->SetEnabled(false);
}

void Food::InitialiseFood() {
    // ResetFoodScale returns to this value, so it has to be taken before SetScale changes the
    // transform.
    defaultScale = transform().localScale;
    GetFood(false, false);
}

// Repaints without touching the food's identity, unlike UpdateFoodSprites, which extends the ID on
// each call.
void Food::Redraw(bool ifOnStation) {
    GetFood(ifOnStation, false);
}

void Food::UpdateFoodSprites(const Ref<StationControl>& station, bool ifOnStation, bool reduceAnimationTime) {
    currentStationType = station->stationType;
    // The ID grows by one piece per call: "A" at a station named "B" with food level 2 becomes
    // "AB2", and a negative level adds no number. Calling this twice for one process would add the
    // piece twice.
    foodID += EnumName(station->station);
    if (station->foodLevel >= 0) foodID += std::to_string(station->foodLevel);
    GetFood(ifOnStation, reduceAnimationTime);
}

void Food::GetFood(bool ifOnStation, bool reduceAnimationTime) {
    if (!foodData) return;
    for (int i = 0; i < foodData->foodInfos.Count(); ++i) {
        const auto& info = foodData->foodInfos[i];
        // The sets must be equal, so a food with an extra process does not match. If no entry
        // matches, the earlier pictures and name stay.
        if (info.foodProcess != processes) continue;
        for (int layer = 0; layer < info.foodSpriteLayers.Count(); ++layer) {
            ApplySprites(i, ifOnStation, reduceAnimationTime);
            foodName = info.foodName;
        }
    }
    // Runs even when no entry matched, so the draw order still follows a change of holder.
    FollowHolder();
}

void Food::ApplySprites(int entryIndex, bool ifOnStation, bool reduceAnimationTime) {
    myFoodId = ToInt(processes);
    const auto& info = foodData->foodInfos[entryIndex];
    for (int k = 0; k < info.foodSpriteLayers.Count(); ++k) {
        const auto& d = info.foodSpriteLayers[k].foodUpgradeData;
        // Only a food last updated by a topping station can be excluded; it then keeps the
        // off-station look although it is on a station.
        bool excludedTopping =
            currentStationType == StationType::ToppingStation && d.exludedStations.Contains(currentStationType);
        bool onStationLook = d.ifUseDifferentSprites && ifOnStation && !excludedTopping;
        // The level comes from the station that drives this layer, not from the food's own
        // foodLevel, so layers of one food can show different levels.
        int level = GetFoodLevel(d.stations);
        float time = reduceAnimationTime ? 0.1f : GetStationProcessTime(d.stations);
        // A food level past the authored pictures shows the last one, as the process time takes the last level.
        auto at = [level](const auto& list) { return std::clamp(level, 0, list.Count() - 1); };
        if (d.useSpineAnimation) {
            const auto& names = onStationLook ? d.onStationAnimation : d.offStationAnimation;
            // Must come before the index is computed: an empty list would give the clamp an upper
            // bound of -1, below its lower bound. The layer keeps its present look.
            if (names.empty()) continue;
            EnableFood(k, "", onStationLook ? d.onStationSpineAnimationData : d.offStationSpineAnimationData,
                       names[at(names)], time);
        } else {
            const auto& sprites = onStationLook ? d.onStationSprites : d.offStationSprites;
            if (sprites.empty()) continue;
            // The empty skeleton data is what tells EnableFood to show a sprite.
            EnableFood(k, sprites[at(sprites)], "", "", time);
        }
    }
}

void Food::EnableFood(int layerIndex, const std::string& sprite, const std::string& skeletonData,
                      const std::string& animationName, float animationTime) {
    try {
        if (spriteFood) spriteFood->SetActive(false);
        if (spineFood) spineFood->SetActive(false);
        if (skeletonData.empty()) {
            if (spriteFood) spriteFood->SetActive(true);
            auto& renderer = spriteRenderers[layerIndex];
            renderer->sprite = sprite;
            renderer->SetEnabled(true);
            return;
        }
        if (spineFood) spineFood->SetActive(true);
        auto& skeleton = spineAnimation[layerIndex];
        if (!skeleton->Valid()) {
            skeleton->SetEnabled(true);
            skeleton->rig = skeletonData;
            skeleton->Initialize(true);
            if (!skeleton->Valid()) return;
            auto entry = skeleton->SetAnimation(0, animationName, false);
            // Stretches the animation to fill the cooking time: a 2 second animation over 4
            // seconds runs at speed 0.5. A time of 0, as when no station is found, leaves the
            // speed alone and avoids dividing by zero.
            if (animationTime > 0) skeleton->timeScale = entry->Duration() / animationTime;
        } else if (skeleton->rig == skeletonData && skeleton->CurrentAnimation(0) == animationName) {
            // The same animation is already loaded, so a redraw jumps to its last frame instead of
            // playing it again.
            auto entry = skeleton->State().Current(0);
            if (entry) entry->time = entry->Duration();
        }
    } catch (const std::exception& error) {
        if (enableFoodErrorReported) return;
        enableFoodErrorReported = true;
        std::string where = "Food Name - " + foodName + " : Index - " + std::to_string(layerIndex) + " : spineAnim - " +
                            animationName + " ";
        QelDebug::LogError("Food Null Error - " + where + "Erorr = " + error.what());
        auto provider = DataProvider::instance;
        QelTechEvents::FireEvent("Enable Food Null", std::string("Food Spine - ") +
                                                         (skeletonData.empty() ? "False" : "True") + " : FoodID - " +
                                                         foodID + " :" + where + ": CuisineID - " +
                                                         (provider ? provider->GetCurrentLevelID() : std::string()));
    }
}

void Food::BurnFood() {
    // Everything is hidden first because the burnt picture uses layer 0 alone, and other layers
    // would otherwise still show.
    DisableFood();
    if (!foodData) return;
    if (foodData->listfoodBurenSpriteData.empty()) {
        EnableFood(0, foodData->burnSprite, "", "", 1);
        return;
    }
    // A list without a picture for this food falls back to the generic one, so that the burnt food stays visible.
    std::string onStation = stationControl && stationControl->food ? stationControl->food->foodName : foodName;
    // The loop runs to the end, so of several entries with the same name the last one decides.
    std::string picture = foodData->burnSprite;
    for (const auto& entry : foodData->listfoodBurenSpriteData)
        if (entry.foodName == onStation) picture = entry.foodBurntSprite;
    EnableFood(0, picture, "", "", 1);
}

void Food::SetScale(FoodLocation location, float baseScale) {
    if (!foodData) {
        QelDebug::LogError(std::string("Food Set Scale Value Null "));
        return;
    }
    try {
        int at = foodData->FirstIndexByProcess(processes);
        if (at < 0) {
            // A process set without an entry gets size one, whereas the location None below leaves
            // the current scale untouched.
            transform().localScale = Vec3::One();
            return;
        }
        if (location == FoodLocation::None) return;
        _scaleOverrides = foodData->foodInfos[at].scaleOverrides;
        // The result replaces the old scale, so repeated calls do not add up: base 1 with an
        // override of 0.8 gives 0.8 each time.
        float s = baseScale * _scaleOverrides.For(location);
        transform().localScale = Vec3{s, s, s};
    } catch (const std::exception& error) {
        if (!scaleErrorReported) {
            scaleErrorReported = true;
            QelDebug::LogError("Food Error - " + FlagsText(processes) + " - " + error.what());
        }
        transform().localScale = Vec3::One();
    }
}

void Food::SetYOffset(FoodLocation location) {
    if (!foodData) {
        QelDebug::LogError(std::string("Food Set Yoffset Value Null "));
        return;
    }
    int at = foodData->FirstIndexByProcess(processes);
    if (at < 0 || location == FoodLocation::None) return;
    positionOffsets = foodData->foodInfos[at].positionOffsets;
    Vec3 p = transform().Position();
    // The offset is added to the current position, so calling twice with 0.2 lifts the food by
    // 0.4. The holder has to place the food anew before each call.
    p.y += positionOffsets.For(location);
    transform().SetPosition(p);
}

void Food::ResetFoodScale() {
    transform().localScale = defaultScale;
}

// Lasts until the next redraw for pictures on the "Default" layer, where FollowHolder sets the
// order again.
void Food::SetOrderInLayer(int order) {
    for (auto& renderer : spriteRenderers)
        if (renderer) renderer->sortingOrder = order;
}

void Food::FollowHolder() {
    // The first call finds the template's order still on the pictures.
    if (heldOrder < 0)
        heldOrder = !spriteRenderers.empty() && spriteRenderers[0] ? spriteRenderers[0]->sortingOrder : 0;
    // Looks at the parents, so the food has to be attached to its new holder before it is redrawn.
    bool onStation = static_cast<bool>(object().GetComponentInParent<StationControl>(true));
    // A picture a lesson or a highlight has lifted to a layer of its own keeps the order it was given there.
    for (auto& renderer : spriteRenderers)
        if (renderer && renderer->sortingLayerName == "Default")
            renderer->sortingOrder = onStation ? kOrderOnStation : heldOrder;
}

int Food::GetFoodLevel(Stations bit) {
    auto station = FirstStationWithBit(bit);
    return station ? station->foodLevel : 0;
}

float Food::GetStationProcessTime(Stations bit) const {
    auto station = FirstStationWithBit(bit);
    if (!station) return 0;
    const auto& levels = station->stationData.stationLevels;
    if (levels.empty()) return 0;
    // A saved level above the table counts as the table's last level.
    int level = std::clamp(SavedStationLevel(station->stationData.stationName, true), 0, levels.Count() - 1);
    return levels[level].processTime;
}

void Food::SetFoodLevel(const Ref<StationControl>& station) {
    // A negative station level leaves the food's level unchanged.
    if (station->foodLevel >= 0) foodLevel = station->foodLevel;
}

void Food::PlayFoodAnim(const std::string& triggerName, std::function<void()>) {
    if (animator) animator->SetTrigger(triggerName);
}

void Food::PlayFoodVFX(const Ref<ParticleSystem>& effect) {
    if (!effect) return;
    // StopFoodVFX hides an effect by deactivating its object, so the object must be active again
    // before playing.
    effect->object().SetActive(true);
    effect->Play();
}

void Food::StopFoodVFX(const Ref<ParticleSystem>& effect) {
    if (effect) effect->object().SetActive(false);
}

void Food::ActiveVFXNew(const Ref<ParticleSystem>& effect, bool isEnable) {
    if (!effect) return;
    effect->object().SetActive(isEnable);
    effect->Play();
}

void Food::UpdateDrinkFoodSprite(const Ref<StationControl>&) {
    if (!foodData) return;
    // Matches the collected ID against the entry's foodId, a different field from its foodID, and
    // ignores the process set. The name and draw order are not updated here.
    for (int i = 0; i < foodData->foodInfos.Count(); ++i)
        if (foodData->foodInfos[i].foodId == foodID) ApplySprites(i, false, false);
}
