// The restaurant characters that the tours bring in: a copy of a tutorial character, the assistant or the tutorial
// chef walks a tutorial path and, named with the tutorial marks, ends the waiting tour step where the path ends.
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/customers/NPCHandler.h"
#include "game/tutorials/ui/TutorialReference.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/ui/tooltips/TooltipManager.h"

namespace {

// The latest character brought in by SetCharacterInBarkTutorial, whose tooltip ShowCharacterBark
// and HideCharacterBark use. It is one variable for the whole program, not one per NPCHandler.
Ref<Object> barkCharacter;

} // namespace

// An unknown name is logged and starts no walk, so no path end is reached that would complete the
// tour step. If two templates share the name, the later one is taken.
void NPCHandler::SetCharacterInBarkTutorial(const std::string& characterName, int pathIndex) {
    Ref<Object> found;
    for (auto& character : tutorialCharacters)
        if (character && character->Name() == characterName) found = character;
    if (!found) {
        QelDebug::Log("Please pass correct customer name", "");
        return;
    }
    auto copy = Instantiate(found, ObjectRef());
    // WalkStep looks for this mark where the path ends: with it the character stays and the tour
    // step is completed, without it the character would be destroyed.
    copy->SetName(TutorialStartMark + characterName);
    copy->SetActive(true);
    createdObjectsList.Add(copy);
    barkCharacter = copy;
    // A pathIndex of 2 becomes 1002, which WalkStep reads as entry 2 of listOfTutorialWalkingPath.
    customerAnimationRoutine.Add(StartRoutine(WalkStep(copy, TutorialPaths + pathIndex, 0)));
}

void NPCHandler::SetCharacterForDanceTutorial(const std::string& characterName, int pathIndex) {
    SetCharacterInBarkTutorial(characterName, pathIndex);
}

// Walks the assistant object itself rather than a copy. It is not entered in createdObjectsList,
// so hiding or removing the customers does not touch it. The name passed in is ignored.
void NPCHandler::SetAssistantInBarkTutorial(const std::string&, int pathIndex) {
    if (!assistant) {
        QelDebug::Log("Please pass correct customer name", "");
        return;
    }
    assistant->SetName(std::string(TutorialStartMark) + "AssistantBase");
    assistant->SetActive(true);
    customerAnimationRoutine.Add(StartRoutine(WalkStep(assistant, TutorialPaths + pathIndex, 0)));
}

// The chef is created on the first call and kept; later calls send the same one along a path, and
// characterName then has no effect.
void NPCHandler::SetChefInBarkTutorial(const std::string& characterName, int pathIndex) {
    if (!tutorialChef) {
        Ref<Object> found;
        for (auto& character : tutorialCharacters)
            if (character && character->Name() == characterName) found = character;
        if (!found) {
            QelDebug::Log("Please pass correct customer name", "");
            return;
        }
        tutorialChef = Instantiate(found, ObjectRef());
        tutorialChef->SetName(TutorialStartMark + characterName);
        tutorialChef->SetActive(true);
        if (tutorialChef->ChildCount() > 0) {
            auto ref = tutorialChef->Child(0)->AddComponent<TutorialReference>();
            ref->ID = "Tutorial_Chef";
            if (auto tours = UITutorialManager::instance.TryGet()) tours->AddTutRef(ref, false);
        }
    }
    customerAnimationRoutine.Add(StartRoutine(WalkStep(tutorialChef, TutorialPaths + pathIndex, 0)));
}

// Takes the template by position, the fifth entry, so the order of tutorialCharacters matters. No
// walk is started, so this character completes no tour step.
void NPCHandler::SetPlayerInBarkTutorial() {
    if (tutorialCharacters.Count() < 5 || !tutorialCharacters[4]) return;
    auto copy = Instantiate(tutorialCharacters[4], ObjectRef());
    copy->SetName(TutorialStartMark + tutorialCharacters[4]->Name());
    copy->SetActive(true);
    createdObjectsList.Add(copy);
}

void NPCHandler::ShowCharacterBark(const std::string& tooltipKey) {
    if (!barkCharacter) return;
    auto tooltip = barkCharacter->GetComponentInChildren<Tooltip>(true);
    if (!tooltip) return;
    // Set before ShowTooltip so that they hold when the bark opens; HideCharacterBark sets the
    // first two back to true.
    tooltip->ifTimed = false;
    tooltip->ifCloseOnOtherOpen = false;
    tooltip->isTutorialTooltip = true;
    tooltip->localizationKey = tooltipKey;
    tooltip->ShowTooltip();
}

void NPCHandler::HideCharacterBark() {
    if (barkCharacter)
        if (auto tooltip = barkCharacter->GetComponentInChildren<Tooltip>(true)) {
            tooltip->ifTimed = true;
            tooltip->ifCloseOnOtherOpen = true;
        }
    // Runs even when there is no bark character.
    if (auto tooltips = TooltipManager::instance.TryGet()) tooltips->HideAllTooltipForcefully();
}

void NPCHandler::CallbackForNextTutorial() {
    if (auto tours = UITutorialManager::instance.TryGet()) tours->CompleteCurrentStep();
}
