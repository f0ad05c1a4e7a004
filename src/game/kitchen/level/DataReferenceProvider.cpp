#include "game/kitchen/level/DataReferenceProvider.h"

#include "base/Errors.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/Audio.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/events/EventManager.h"
#include "game/events/event_system/EventOnTheFlyManager.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/meta/leaderboard/CuisineLeaderboard.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/presentation/camera/CameraReferenceProvider.h"
#include "game/ui/framework/screenflow/ScreenUI.h"
#include "game/ui/tooltips/Barks.h"
#include "game/ui/tooltips/TooltipManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

REGISTER(DataReferenceProvider)

void DataReferenceProvider::Awake() {
    std::string cuisine = foodCatalogue;
    if (auto provider = DataProvider::instance.TryGet(); provider && cuisine.empty())
        cuisine = provider->GetCurrentCuisineID();
    if (!foodData1 && !cuisine.empty())
        Try("Reading the food catalogue", [&] { foodData1 = FoodData::ReadCatalogue(cuisine); });
    // The kept manager still holds the catalogue of the kitchen it came with (the map's next cuisine follows the
    // last): it takes this kitchen's at once, before the stations and foods of this scene read it at their start.
    if (auto manager = GameManager::instance; manager && foodData1) manager->foodData1 = foodData1;
    if (!cuisineLeaderboardData && !cuisineLeaderboard.empty())
        cuisineLeaderboardData = Leaderboard::CuisineLeaderboardSO::Read(cuisineLeaderboard, cuisine);
    if (powerupData || powerupCatalog.empty()) return;
    std::ifstream in(std::filesystem::path(CuisineTables::ContentFolder()) / powerupCatalog, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    Try("Reading the power-up catalog",
        [&] { powerupData = MakeShared<PowerupData>(PowerupData::FromJson(text.str())); });
}

namespace {

/// Reads the sounds the kitchen's stations and seats name while the scene loads, behind the loading screen: read at
/// its first play, each held up the frame it first played in (a station's first cooking, its first drink).
void PreloadKitchenSounds() {
    if (Audio::Silent()) return;
    struct Sounds : FieldInspector {
        const ComponentType* type = nullptr;
        void Text(std::string_view field, std::string_view value) override {
            if (!value.empty() && type->HasMark(field, FieldMark::Sound)) Audio::Preload(value);
        }
    } sounds;
    auto read = [&sounds](const Component& component) {
        sounds.type = &component.GetComponentType();
        if (sounds.type->inspectFields) sounds.type->inspectFields(component, sounds);
    };
    for (const auto& station : FindObjectsOfType<StationControl>(true))
        read(*station);
    for (const auto& seat : FindObjectsOfType<CustomerControl>(true))
        read(*seat);
}

/// Makes, while the scene loads, what a seat's first bark would otherwise make in the frame of a serve: the barks'
/// random sequence and a pooled bubble for each seat.
void PrepareKitchenBarks() {
    RandomBark::SeedDrawsAhead();
    auto manager = TooltipManager::instance.TryGet();
    if (!manager) return;
    int bubbles = 0;
    List<std::string> keys;
    for (const auto& seat : FindObjectsOfType<KitchenCustomer>(true))
        if (seat->tooltip && seat->tooltip->type == TooltipType::Bark) {
            ++bubbles;
            for (auto& key : seat->randomServedHappyBark.SimpleBarkKeys())
                if (!keys.Contains(key)) keys.Add(key);
        }
    manager->Reserve(TooltipType::Bark, bubbles);
    // Their lines, which a seat's bubble first draws in the frames after a serve.
    manager->PrimeTexts(TooltipType::Bark, keys);
}

} // namespace

void DataReferenceProvider::Start() {
    if (EventManager::IsInsideEvent()) {
        StartRoutine(StartInsideEvent());
        return;
    }
    auto manager = GameManager::instance;
    if (!manager) return;
    manager->FetchAllReferences();
    manager->LoadCuisine();
    PreloadKitchenSounds();
    PrepareKitchenBarks();
}

Routine DataReferenceProvider::StartInsideEvent() {
    if (auto manager = GameManager::instance) manager->FetchAllReferences();
    co_await WaitUntil([] { return static_cast<bool>(UI::CameraReferenceProvider::instance); });
    // The level loads without waiting for the event screen's template.
    LoadEventScreen();
    if (auto manager = GameManager::instance) manager->LoadCuisine();
    PreloadKitchenSounds();
    PrepareKitchenBarks();
}

void DataReferenceProvider::LoadEventScreen() {
    eventScreenLoadDone = false;
    StartRoutine(LoadEventScreenRoutine());
}

Routine DataReferenceProvider::LoadEventScreenRoutine() {
    auto references = UI::CameraReferenceProvider::instance;
    auto link = GameLink::instance;
    const auto* schedule = link ? link->GetCurrentLiveEvent() : nullptr;
    if (references && !references->_eventPrefabInstance && schedule) {
        auto templateFile = std::make_shared<std::optional<std::string>>();
        auto fetched = std::make_shared<bool>(false);
        Pantrova::EventSystem::EventOnTheFlyManager loader;
        RoutineHandle fetch =
            StartRoutine(loader.GetEventScenePrefab("EventScreen", *schedule, [templateFile, fetched](auto file) {
                *templateFile = std::move(file);
                *fetched = true;
            }));
        // A catalog that does not load ends the fetch without an answer.
        co_await WaitUntil([fetched, fetch] { return *fetched || !fetch.IsRunning(); });
        co_await WaitFrame();
        references = UI::CameraReferenceProvider::instance;
        if (references && *templateFile && !references->_eventPrefabInstance)
            Try("Making the event screen", [&] {
                references->_eventPrefabInstance = SceneLoader::InstantiateFile(
                    **templateFile,
                    references->_eventPrefabParent ? references->_eventPrefabParent : references->ObjectRef());
            });
    }
    if (references && references->_eventPrefabInstance)
        gameEventScreenUI = references->_eventPrefabInstance->GetComponent<Kelvane::ScreenFlow::ScreenUI>();
    if (!gameEventScreenUI) QelDebug::Log("The event screen is not there");
    eventScreenLoadDone = true;
}
