// The runner's lines that put the save where a script starts: a level, a story, an achievement, an event, damaged
// files.
#include "playtest/PlayRunner.h"
#include "playtest/PlayRunnerParts.h"

#include "game/core/persistence/PartFile.h"
#include "game/kitchen/level/GameManager.h"

#include "platform/net/HttpClient.h"
#include "platform/services/ServiceControl.h"

#include "local/server/SqliteDatabase.h"
#include "playtest/PlaySave.h"
#include "playtest/PlayWorld.h"
#include "playtest/WindowInput.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/draw/Display.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"
#include "engine/host/GameHost.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include "base/Json.h"
#include "base/time/WallClock.h"
#include "engine/text/FontSet.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/persistence/TutorialDataHandler.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationConfiguration.h"
#include "game/core/remote/localization/LocalizeTypes.h"
#include "game/events/EventManager.h"
#include "game/meta/achievements/AchievementSystemManager.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "game/tutorials/triggers/TriggerList.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/ProjectInitialization.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"

#include "playtest/Autoplay.h"
#include "playtest/Film.h"
#include "playtest/Stranger.h"
#include <algorithm>
#include <charconv>
#include <chrono>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

using play_runner::Fail;
using play_runner::SettleSave;

void PlayRunner::DeleteData(const std::string& path) {
    SettleSave();
    auto& files = host.Data().Files();
    bool deleted = false;
    try {
        auto names = files.ListFiles(path);
        for (const auto& name : names)
            deleted = files.Delete(path + "/" + name) || deleted;
        if (names.empty()) deleted = files.Delete(path);
    } catch (const std::exception&) {
        Fail("\"" + path + "\" is not a path below the data folder");
    }
    if (!deleted) Fail("there is nothing at \"" + path + "\" in the data folder");
}

// A file's bytes as a damaged disk or another program might leave them. Every kind is one the save's readers
// must refuse; the game must keep the bytes, reset what they held and go on.
void PlayRunner::DamageData(const std::string& path, const std::string& how) {
    static const std::vector<std::string> kinds{"torn", "empty", "long", "array", "nested", "outside"};
    if (std::find(kinds.begin(), kinds.end(), how) == kinds.end())
        Fail("write it as: damage PATH torn|empty|long|array|nested|outside");
    SettleSave();
    auto& files = host.Data().Files();
    std::vector<std::string> paths{path};
    if (how != "outside") {
        std::vector<std::string> names;
        try {
            names = files.ListFiles(path);
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): not a folder; a file is looked for next
        }
        if (!names.empty()) paths.clear();
        for (const auto& name : names)
            paths.push_back(path + "/" + name);
        bool found = !names.empty();
        try {
            found = found || files.Read(path).has_value();
        } catch (const std::exception&) {
            Fail("\"" + path + "\" is not a path below the data folder");
        }
        if (!found) Fail("there is nothing at \"" + path + "\" in the data folder");
    }
    for (const auto& file : paths) {
        std::string bytes = files.Read(file).value_or("");
        std::string damaged;
        if (how == "torn") {
            damaged = bytes.substr(0, bytes.size() / 2);
        } else if (how == "long") {
            // The text's length promises more bytes than follow it.
            std::string text = "{}";
            try {
                text = DecodePartFile(bytes);
            } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): any text will do
            }
            std::string whole = EncodePartFile(text + std::string(200, ' '));
            damaged = whole.substr(0, whole.size() - 150);
        } else if (how == "array") {
            damaged = EncodePartFile("[]");
        } else if (how == "nested") {
            constexpr std::size_t depth = 300000;
            damaged = EncodePartFile("{\"deep\":" + std::string(depth, '[') + std::string(depth, ']') + "}");
        } else if (how == "outside") {
            // A journal of an interrupted save that names a file outside the save folder.
            damaged = "../../outside.txt\n7\noutside";
        }
        files.Write(file, damaged);
    }
}

void PlayRunner::StartStoryAt(const std::string& episodeText, const std::string& conversationText,
                              const std::string& starsText) {
    for (int frames = 0; DataProvider::instance && !DataProvider::instance->CuisineData(); ++frames) {
        if (frames == 120) Fail("the remote settings were not installed in 120 frames");
        Frames(1);
    }
    auto provider = DataProvider::instance;
    if (!provider) Fail("the save is not loaded yet");
    auto count = [&](const std::string& text, const char* what) {
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value < 0)
            Fail(std::string("a story ") + what + " is a number from 0, not \"" + text + "\"");
        return value;
    };
    int episode = count(episodeText, "episode");
    auto& story = *provider->newGameData.narrativeData;
    story.currentEpisodeNumber = episode;
    story.previouslyGivenStar = 0;
    if (conversationText.empty()) {
        // As the onboarding leaves a new player: at the episode's first conversation, which is to play.
        story.currentConversationNumber = 0;
        story.currentStars = 0;
        story.isNarrativeStarted = true;
    } else {
        // As a player who has seen that conversation and won stars towards the next.
        story.currentConversationNumber = count(conversationText, "conversation");
        story.currentStars = count(starsText, "star count");
        story.isNarrativeStarted = false;
    }
    provider->SaveAllGame();
    Frames(2);
}

void PlayRunner::SetAchievement(const std::string& name, const std::string& tierText, const std::string& countText) {
    using AchievementSystem::AchievementSystemManager;
    // The list is loaded on the way to the hub, once the remote settings and the cloud login are ready.
    for (int frames = 0; !AchievementSystemManager::instance || !AchievementSystemManager::instance->IsListLoaded();
         ++frames) {
        if (frames == 600) Fail("the achievements' list was not loaded in 600 frames");
        Frames(1);
    }
    auto manager = AchievementSystemManager::instance;
    int index = -1;
    for (int i = 0; i < manager->rawData->Count(); ++i)
        if ((*manager->rawData)[i].name == name) index = i;
    auto* var = index >= 0 ? manager->Var(index) : nullptr;
    if (!var) Fail("the achievements' list has no achievement " + name);
    const auto& entry = (*manager->rawData)[index];
    int tiers = entry.IsTiered() && entry.tierValue != "1" ? 3 : 1;
    int tier = 0, count = 0;
    if (!TryParseInt(tierText, tier) || tier < 1 || tier > tiers)
        Fail(name + " has tiers 1 to " + std::to_string(tiers) + ", not \"" + tierText + "\"");
    if (!TryParseInt(countText, count) || count < 0) Fail("a count is a number from 0, not \"" + countText + "\"");
    // The first tier's target is the entry's count, a later tier's its own target.
    int target = 0;
    List<int> targets;
    bool read = tier == 1 ? TryParseInt(entry.count, target)
                          : AchievementSystem::TryParseIntList(entry.tierTarget, targets) && tier <= targets.Count();
    if (tier > 1 && read) target = targets[tier - 1];
    if (!read) Fail(name + " has no target for tier " + tierText);
    var->currentTierVal = tier - 1;
    var->numberOfStartsActivated = tier - 1;
    var->target = target;
    var->count = std::min(count, target);
    var->status = count >= target ? AchievementSystem::AchievementStatus::ReadyToClaim
                                  : AchievementSystem::AchievementStatus::Active;
    DataProvider::instance->SaveAllGame();
    Frames(2);
}

void PlayRunner::PutInsideEvent(const std::string& name, const std::string& wonText, bool pass) {
    int won = 0;
    if (!TryParseInt(wonText, won) || won < 0) Fail("the levels won are a number from 0, not \"" + wonText + "\"");
    // The manager's lists are read on the way to the hub.
    for (int frames = 0; !EventManager::FindSchedule(name) || !EventManager::FindProgression(name); ++frames) {
        if (frames == 600) Fail("no live event " + name + " is known after 600 frames");
        Frames(1);
    }
    const auto* schedule = EventManager::FindSchedule(name);
    auto progression = EventManager::FindProgression(name);
    if (won > progression->NoofLevels()) Fail(name + " has " + std::to_string(progression->NoofLevels()) + " levels");
    const CurrencyStructure* currency = nullptr;
    for (const auto& entry : EventManager::EventCurrencies.CurrencyTypes)
        if (entry.currencyID == progression->CurrencyID) currency = &entry;
    if (!currency) Fail(name + " has no currency the manager knows");
    // As the event's Play enters it, without loading the event's scenes: its popups open over the current screen.
    EventManager::EnteredEventProgression = progression;
    EventManager::InitializeAssets();
    progression->pRemainingSeconds = schedule->pRemainingTime();
    EventManager::Currency = *currency;
    EventManager::EnteredPlayerProgression = EventManager::GetPlayerProgression(*progression, schedule->ProgressionID);
    EventManager::CuisineCSV = progression->CuisineCSV;
    EventManager::CurrentEvent = name;
    EventManager::EnteredPlayerProgression->CurrentLevel = won;
    if (auto record = EventManager::EnteredPlayerProgression.As<Pantrova::EventSystem::DideziviPlayerProgression>();
        record && pass)
        record->KeyPurchased = true;
    EventManager::SaveProgress();
    EventManager::OnEventEnterExitCallback.Invoke(true);
    Frames(2);
}

void PlayRunner::OpenPopup(const std::string& name) {
    auto flow = Kelvane::Popup::VxPopupFlow::Instance();
    if (!flow) Fail("no popup flow is running");
    if (!flow->GetUIPopUpDetails(name)) Fail("the popup flow knows no popup " + name);
    flow->ShowPopup(Kelvane::Popup::VxPopupFlow::CreatePopUp(name));
    Frames(1);
}

void PlayRunner::StartAt(const std::string& levelId, bool beforeAvatar) {
    // The built-in remote settings, which know the levels and grant a fresh save its first-run values, are installed
    // once the splash screen has been drawn.
    for (int frames = 0; DataProvider::instance && !DataProvider::instance->CuisineData(); ++frames) {
        if (frames == 120) Fail("the remote settings were not installed in 120 frames");
        Frames(1);
    }
    auto provider = DataProvider::instance;
    if (!provider) Fail("the save is not loaded yet");
    int world = 0, cuisine = 0, level = 0;
    try {
        provider->ConvertLevelIDToNumber(levelId, world, cuisine, level);
    } catch (const std::exception&) {
        Fail("a level is written like W02_C04_L081, not \"" + levelId + "\"");
    }
    if (world < 0 || cuisine < 0 || level < 0 || cuisine >= provider->GetTotalCuisineInWorld(world) ||
        level >= provider->GetNumberOfLevelsInCuisne(world, cuisine))
        Fail("the game has no level " + levelId);
    // Every cuisine before it is opened as the game opens it and then completed; the target is opened last.
    auto open = [&](int w, int c) {
        if (c == 0 && w > 0)
            provider->UnlockWorld(w);
        else
            provider->UnlockCuisine(w, c);
    };
    for (int w = 0; w <= world; ++w)
        for (int c = 0; c < (w < world ? provider->GetTotalCuisineInWorld(w) : cuisine); ++c) {
            open(w, c);
            provider->setLevelNumber(provider->GetNumberOfLevelsInCuisne(w, c));
        }
    open(world, cuisine);
    provider->setLevelNumber(level);
    // The lessons are those a player who won every level before it has had. All but one are each taught at a level
    // of their own, so a save that starts past that level never meets them again. The storage tray lesson comes at
    // the first level from the third on whose plate rack stands open; every kitchen opens with its rack, so a player
    // has it at the third level of the first cuisine and saves it with that won level.
    if (provider->tutorialhandler && (world > 0 || cuisine > 0 || level >= 3))
        provider->tutorialhandler->SetTutorialCompleted(TUTORIALID::STORAGE_TRAY_TUTORIAL);
    // Such a player was asked to rate the game at its unlock level and rated it then, a day before; a save that
    // starts at the unlock level itself has not been asked yet.
    auto rateUs = provider->remoteDataHandler ? provider->remoteDataHandler->GetNewRateUsData() : nullptr;
    int unlockWorld = 0, unlockCuisine = 0, unlockLevel = 0;
    if (rateUs && provider->playerData && !rateUs->featureUnlockLevel.empty()) {
        provider->ConvertLevelIDToNumber(rateUs->featureUnlockLevel, unlockWorld, unlockCuisine, unlockLevel);
        if (std::tie(world, cuisine, level) > std::tie(unlockWorld, unlockCuisine, unlockLevel)) {
            auto& answer = *provider->playerData->userRateUsSaveData;
            answer.type = "Positive";
            answer.cooldown = false;
            answer.timeStamp = GameServices::Clock().Now().AddDays(-1).ToString("dd-MM-yyyy HH:mm:ss");
            answer.lastRateUsVer = AppInfo::AppVersion();
        }
    }
    // A player meets each feature's hub tour at the level that opens it. A save put past several such levels at once
    // would have them all wait for its first hub visit, where the hub shows the first and drops the others for good
    // (their buttons never appear): the first still comes, as at its level, and the later ones count as shown, their
    // rules fired and what they reveal (the feature's button) there.
    MarkHubToursShown(*provider, world, cuisine, level);
    // A save put at or past the avatar market's level dressed its chef when the market opened, as the levels before
    // it were won: the onboarding is behind it. A script that tests the onboarding starts before that level. Before
    // it, the player started the game with the wardrobe in it, and the first launch counted it as no returning
    // player. A save won in a game before the avatar came has neither: its wardrobe's news is still to come.
    auto avatar =
        provider->remoteDataHandler ? provider->remoteDataHandler->GetPlayerCustomizationConfigData() : nullptr;
    if (avatar && !avatar->marketUnlockLevel.empty() && !beforeAvatar) {
        bool market = provider->CheckUnlockWithLevelID(avatar->marketUnlockLevel);
        bool dressed = provider->GetPlayer_PrefNew("pc_onboardState") >= 2;
        if (market && !dressed) provider->SetPlayer_PrefNew("pc_onboardState", 2);
        // The market's tour came with the market, for the chef dressed then, and for a player put past the
        // market's level. Only a player who dressed the chef at the first launch and is put at the very level that
        // opens the market still meets it on the hub.
        int mw = 0, mc = 0, ml = 0;
        provider->ConvertLevelIDToNumber(avatar->marketUnlockLevel, mw, mc, ml);
        bool atMarket = std::tie(world, cuisine, level) == std::tie(mw, mc, ml);
        if (market && !(dressed && atMarket)) MarkAvatarToursShown(*provider, 2);
        if (!market && (world > 0 || cuisine > 0 || level > 0) &&
            provider->GetPlayer_PrefNew("pc_UserExistWelcomeBack") < 1)
            provider->SetPlayer_PrefNew("pc_UserExistWelcomeBack", 1);
    }
    provider->SaveAllGame();
    Frames(2);
}

namespace {

/// The onboarding state a rule asks for, or -1: the avatar's tours follow the chef's onboarding, not a level alone.
int OnboardingStateOf(const Trigger::Trigger& trigger) {
    for (const auto& condition : trigger.conditions)
        if (condition.conditionType == Trigger::ConditionType::VariableComparison &&
            condition.triggerVariable == Trigger::TriggerVariable::IsOnboardCustomisationDone &&
            condition.comparisonCondition == Trigger::ComparisonCondition::Equal)
            return static_cast<int>(condition.targetValue);
    return -1;
}

} // namespace

void PlayRunner::MarkAvatarToursShown(DataProvider& provider, int onboardState) {
    auto global = provider.remoteDataHandler ? provider.remoteDataHandler->GetGlobalGameData() : nullptr;
    auto save = provider.uiSaveDataHandler ? provider.uiSaveDataHandler->GetUiSaveData() : nullptr;
    if (!global || !save) return;
    auto fired = save->tutStatusDictionary.Get();
    for (const auto& trigger : global->FTUETriggerJson.triggers)
        if (OnboardingStateOf(trigger) == onboardState) fired.Set(trigger.triggerID, true);
    save->tutStatusDictionary.Set(fired);
}

void PlayRunner::MarkHubToursShown(DataProvider& provider, int world, int cuisine, int level) {
    auto global = provider.remoteDataHandler ? provider.remoteDataHandler->GetGlobalGameData() : nullptr;
    auto save = provider.uiSaveDataHandler ? provider.uiSaveDataHandler->GetUiSaveData() : nullptr;
    if (!global || !save) return;
    auto collection = MakeShared<TutorialCollection>();
    if (auto tours = UITutorialManager::instance; tours && tours->tutorialCollection)
        collection = tours->tutorialCollection;
    else if (auto text = GameServices::Content().Read("config/tutorials/ui/TutorialCollection.json"))
        FromJsonOverlay(*collection, *text);
    auto tourOf = [&](const Trigger::Trigger& trigger) -> Shared<TutorialSequence> {
        for (const auto& seq : collection->tutorialSequences)
            if (seq && (seq->triggerID == trigger.triggerID ||
                        (!trigger.groupID.empty() && seq->triggerID == trigger.groupID)))
                return seq;
        return {};
    };
    // The hub's feature tours the save is past, by the level that opens them.
    struct Passed {
        std::tuple<int, int, int> opensAt;
        const Trigger::Trigger* trigger;
        Shared<TutorialSequence> tour;
    };
    List<Passed> passed;
    for (const auto& trigger : global->FTUETriggerJson.triggers) {
        bool onHub = false;
        std::string opensAt;
        for (const auto& condition : trigger.conditions) {
            onHub = onHub || condition.screenIn == Screens::Resturant;
            if (condition.conditionType == Trigger::ConditionType::LevelIDComparison)
                opensAt = condition.targetStringValue;
        }
        // The avatar's tours follow the onboarding (see MarkAvatarToursShown), not the order of the levels.
        auto tour = onHub && !opensAt.empty() && OnboardingStateOf(trigger) < 0 ? tourOf(trigger) : nullptr;
        if (!tour) continue;
        int w = 0, c = 0, l = 0;
        provider.ConvertLevelIDToNumber(opensAt, w, c, l);
        if (std::tie(world, cuisine, level) > std::tie(w, c, l)) passed.Add({{w, c, l}, &trigger, tour});
    }
    std::sort(passed.begin(), passed.end(), [](const Passed& a, const Passed& b) { return a.opensAt < b.opensAt; });
    auto fired = save->tutStatusDictionary.Get();
    auto appeared = save->uiAppearDictionary.Get();
    List<std::string> revealed, hidden;
    for (int i = 1; i < passed.Count(); ++i) {
        const auto& trigger = *passed[i].trigger;
        for (const auto& other : global->FTUETriggerJson.triggers)
            if (other.triggerID == trigger.triggerID || (!trigger.groupID.empty() && other.groupID == trigger.groupID))
                fired.Set(other.triggerID, true);
        for (const auto& id : passed[i].tour->tutorialEndEffect.unlockTutRefs) {
            appeared.Set(id, true);
            revealed.Add(id);
        }
        for (const auto& id : passed[i].tour->tutorialEndEffect.lockTutRefs) {
            appeared.Set(id, false);
            hidden.Add(id);
        }
    }
    save->tutStatusDictionary.Set(fired);
    save->uiAppearDictionary.Set(appeared);
    // A tour manager that has read the save already learns the reveals too.
    if (auto tours = UITutorialManager::instance; tours && (revealed.Count() > 0 || hidden.Count() > 0))
        tours->AddToAppearDic(revealed, hidden);
}
