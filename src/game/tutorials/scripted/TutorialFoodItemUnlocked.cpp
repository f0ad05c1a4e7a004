/*
 * Init collects the controller's stations and containers, picks those whose unlock level is the
 * current one and which are not yet saved as presented, and presents the ones that have an entry
 * in the unlock data. The level is paused once, the stations are lifted in turn and a single
 * tooltip follows after the loop. Closing it runs two callbacks: the first clears the dimming and
 * the guide, the second drops the stations, saves them and resumes the level.
 * highlightedObjectList carries the lifted stations from the loop to the close.
 */
#include "game/tutorials/scripted/TutorialFoodItemUnlocked.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"

#include <cstdlib>

REGISTER(TutorialFoodItemUnlocked)

namespace {

// The unlock effect over a presented station: the effect object of the lesson's object that the data names, else
// the station's own upgrade effect.
void PlayStationUnlockVFX(ABaseStation& station, const std::string& effectName) {
    // A name that finds nothing under the controller's object leaves this null, and the station's
    // upgradeVFX is tried next; with neither, nothing is played.
    Ref<ParticleSystem> effect;
    if (auto controller = TutorialController::instance; controller && !effectName.empty())
        if (auto found = controller->object().FindChild(effectName)) effect = found->GetComponent<ParticleSystem>();
    // Remembers that the effect came from the lesson's object: that one has to be moved to the
    // station, while upgradeVFX is left where it stands.
    bool lessons = static_cast<bool>(effect);
    if (!effect)
        if (auto control = station.object().GetComponent<StationControl>()) effect = control->upgradeVFX;
    if (!effect) return;
    if (lessons) {
        // Over the middle of the station's picture, not its pivot (standing stations stand on theirs).
        Vec3 at = station.object().transform().Position();
        if (auto picture = station.object().GetComponentInChildren<SpriteRenderer>())
            if (Rect box = picture->LocalBounds(); box.width > 0) {
                // The bounds are in the picture's own space, so their centre goes through its
                // transform first; the depth stays that of the station. A picture of zero width
                // leaves the pivot position in use.
                Vec2 middle = picture->object().transform().TransformPoint(box.Center());
                at = Vec3{middle.x, middle.y, at.z};
            }
        effect->object().transform().SetPosition(at);
    }
    effect->object().SetActive(true);
    effect->Play();
}

// Set when a station is presented and cleared in OnTooltipClosed; the two calls have to stay
// paired or the flag stays on.
void BlockBack(bool on) {
    if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = on;
}

// The completed-lesson id of a station's presentation: a station once presented is not presented again when its
// level is played once more. Stations are named apart across the cuisines, their numbers are not.
std::string PresentedId(const ABaseStation& station) {
    const std::string& name = station.GetStationData().stationName;
    // A station called Grill gives "Unlock_Grill". A station without a name gives an empty id,
    // which the callers neither look up nor save, so it can be presented again when its level is
    // replayed.
    return name.empty() ? std::string() : "Unlock_" + name;
}

} // namespace

// Compares the whole level id and is false without a provider. In this level a presented station's
// input is switched off until the tooltip closes.
bool TutorialFoodItemUnlocked::IsThirdLevel() const {
    auto* provider = DataProvider::instance.TryGet();
    return provider && provider->GetCurrentLevelID() == "W01_C01_L003";
}

void TutorialFoodItemUnlocked::Init() {
    auto controller = TutorialController::instance;
    if (!controller) return;
    // Init can run again before a level result arrives; the flag keeps the listener from being
    // added twice.
    if (!listening) {
        controller->levelResultForTutorials.Add(this, &TutorialFoodItemUnlocked::LevelResult);
        listening = true;
    }
    // Stations go in ahead of containers, and this order counts: the tooltip takes its words and
    // place from the last one presented.
    stationControls = {};
    for (auto& s : controller->stationControls)
        stationControls.Add(Ref<ABaseStation>(s));
    for (auto& s : controller->containerControls)
        stationControls.Add(Ref<ABaseStation>(s));
    highlightedObjectList = {};
    thisLevelUnlockedStation = {};
    _currentLevelNum = controller->_currentLevelNum;
    CheckForStationUnlock();
}

void TutorialFoodItemUnlocked::CheckForStationUnlock() {
    auto controller = TutorialController::instance;
    for (auto& station : stationControls) {
        if (!station || station->isLocked) continue;
        auto& definition = station->GetStationData();
        if (definition.stationType == StationType::StorageStation || definition.stationLevels.Count() == 0) continue;
        int level = definition.GetUnlockAtLevel();
        // With _currentLevelNum at 4, a station unlocking at 4 is taken and one at 3 is not. An
        // unlock level of 0 or less never matches, and purchasable stations are left out.
        if (level > 0 && level == _currentLevelNum && !definition.isPurchasableStation) {
            std::string taught = PresentedId(*station);
            if (!taught.empty() && TutorialController::IsTutorialCompleted(taught)) continue;
            thisLevelUnlockedStation.Add(station);
        }
    }
    if (thisLevelUnlockedStation.Count() == 0 || !controller->tutorialData) return;
    auto& data = controller->tutorialData->unlockStationData;
    // What the tooltip shows: the presentation of the last station that has an entry.
    TOOLTIPCHARPOSITION position = TOOLTIPCHARPOSITION::RIGHT_TOP;
    std::string text;
    ChefAnimations chefAnims;
    Ref<Object> presented;
    bool any = false;
    for (auto& station : thisLevelUnlockedStation) {
        auto& definition = station->GetStationData();
        int index = data.stationInfo.FindIndex(
            [&](const UnlockedStationInfo& info) { return info.stationID == EnumName(definition.station); });
        if (index < 0) continue;
        if (!any) {
            controller->_currentTutorialType = CURRENTTUTORIALTYPE::NEW_ITEM_UNLOCK;
            controller->PauseGameOnTutorial();
        }
        any = true;
        indexVal = index;
        auto& entry = data.stationInfo[index];
        currentGroupID = -1;
        if (!entry.groupID.empty()) {
            // The id counts when strtol reaches the end of the text and a group carries the same
            // text: "7" with a group "7" gives 7, while "7a" stops at the letter and leaves -1, as
            // does a number no group has.
            char* end = nullptr;
            long id = std::strtol(entry.groupID.c_str(), &end, 10);
            bool known = data.stationGroupContainer.FindIndex(
                             [&](const UnlockedGroupContainer& g) { return g.groupID == entry.groupID; }) >= 0;
            if (end && *end == '\0' && known) {
                currentGroupID = static_cast<int>(id);
            } else {
                QelDebug::Log("<color=red>Current ID is greater than count of the group Container list, setting "
                              "default value to 0</color>");
            }
        }
        groupContainerIndex =
            currentGroupID < 0 ? -1 : data.stationGroupContainer.FindIndex([&](const UnlockedGroupContainer& g) {
                return g.groupID == std::to_string(currentGroupID);
            });
        // The entry's own values are read first and replaced together when a group was found, so
        // stations of one group share its sound, effect and text.
        SFXName sound = entry.stationUnlockSFX;
        unlockVfxData = entry.vfxData;
        Vec3 offset = entry.tooltipOffset;
        List<AspectRatioSpecific> ratios = entry.aspectRatioSpecificOffset;
        position = entry._characterPosition;
        text = entry.stationUnlockMessage;
        chefAnims = entry.chefAnims;
        if (groupContainerIndex >= 0) {
            auto& group = data.stationGroupContainer[groupContainerIndex].groupedOperations;
            sound = group.stationUnlockSFX;
            unlockVfxData = group.vfxData;
            offset = group.tooltipOffset;
            ratios = group.aspectRatioSpecificOffset;
            position = group._characterPosition;
            text = group.stationUnlockMessage;
            chefAnims = group.chefAnims;
        } else {
            QelDebug::Log("<color=red>Current GroupContainer is not configured!!, Using Individual's properties of "
                          "the Unlock Items!</color>");
        }
        BlockBack(true);
        controller->SetBlackPatch(true);
        highlightedObjectList.Add(station->ObjectRef());
        presented = station->ObjectRef();
        controller->LiftObject(station->ObjectRef());
        PlayStationUnlockVFX(*station, unlockVfxData);
        if (IsThirdLevel()) station->DisableInput();
        if (ratios.Count() > 0)
            ApplyAspectRatioOffset(ratios, customToolTipOffset);
        else
            customToolTipOffset = offset;
        controller->PlayTutorialSound(sound);
    }
    // A level whose unlocking stations have no entry shows nothing and is not paused.
    if (!any) return;
    if (controller->clickDisablePatch) controller->clickDisablePatch->SetActive(true);
    GuideTooltip tooltip;
    tooltip.position = position;
    tooltip.textKey = text;
    tooltip.closeOnTap = true;
    tooltip.tapToContinue = true;
    tooltip.offset = customToolTipOffset;
    // The words name the station: they stand over it, wherever the guide stands.
    tooltip.over = presented;
    // The callbacks hold a Ref and test it when they run, so a close that comes after this
    // component is gone does nothing.
    controller->ShowGuideTooltip(
        tooltip,
        [self = Ref(this)] {
            if (self) self->OnTooltipCloseStart();
        },
        [self = Ref(this)] {
            if (self) self->OnTooltipClosed();
        });
    if (controller->IsChefDriven()) controller->StageChef(chefAnims, false);
}

// First half of the close: the dimming and the guide go while the stations are still lifted and
// the level still paused.
void TutorialFoodItemUnlocked::OnTooltipCloseStart() {
    auto controller = TutorialController::instance;
    QelDebug::Log("Station unlock tooltip closing", "Tutorial");
    controller->SetBlackPatch(false);
    controller->HideGuideCharacters();
}

// Second half of the close, which undoes what CheckForStationUnlock set up. The ids are saved here
// and not when the tooltip opens, so a level left with it open can present its stations again.
void TutorialFoodItemUnlocked::OnTooltipClosed() {
    auto controller = TutorialController::instance;
    if (controller->clickDisablePatch) controller->clickDisablePatch->SetActive(false);
    BlockBack(false);
    controller->SetTutorialOn(false);
    controller->_currentTutorialType = CURRENTTUTORIALTYPE::NONE;
    for (auto& object : highlightedObjectList) {
        controller->DropObject(object);
        auto station = object ? object->GetComponent<ABaseStation>() : Ref<ABaseStation>();
        if (!station) continue;
        if (IsThirdLevel()) station->EnableInput();
        if (std::string taught = PresentedId(*station); !taught.empty()) controller->SaveDataForTutorial(taught);
    }
    if (controller->IsChefDriven()) controller->ResetChefStaging();
    controller->ResumeGameAfterTutorial();
    if (controller->isTutorial) controller->isTutorial();
}

// Won or lost makes no difference. Clearing the flag along with the listener lets the next Init
// add it again; with the list emptied, a later close has nothing to drop or save.
void TutorialFoodItemUnlocked::LevelResult(bool) {
    if (auto controller = TutorialController::instance)
        controller->levelResultForTutorials.Remove(this, &TutorialFoodItemUnlocked::LevelResult);
    listening = false;
    thisLevelUnlockedStation = {};
    highlightedObjectList = {};
}
