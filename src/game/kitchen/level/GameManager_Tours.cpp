// The tours' requests for restaurant characters, handed to the restaurant's character handler when it is loaded.
#include "game/kitchen/customers/NPCHandler.h"
#include "game/kitchen/level/GameManager.h"

namespace {

Ref<NPCHandler> Restaurant() {
    // Looked up again on each call instead of being kept, so no reference outlives the restaurant.
    // The result is empty while no handler is loaded, and callers have to check it.
    return FindObjectOfType<NPCHandler>();
}

} // namespace

// The name picks the handler's method. The exact match is tested first, then "Vesk" anywhere in
// the name, so "ChefVesk" would take the chef's path; other names go to the general one.
void GameManager::SetCharacterInBarkTutorial(const std::string& characterName, int pathIndex) {
    auto handler = Restaurant();
    if (!handler) return;
    if (characterName == "AssistantBase")
        handler->SetAssistantInBarkTutorial(characterName, pathIndex);
    else if (characterName.find("Vesk") != std::string::npos)
        handler->SetChefInBarkTutorial(characterName, pathIndex);
    else
        handler->SetCharacterInBarkTutorial(characterName, pathIndex);
}

void GameManager::SetCharacterOutBarkTutorial() {
    if (auto handler = Restaurant()) handler->SetCharacterOutBarkTutorial();
}

void GameManager::SetPlayerInBarkTutorial() {
    if (auto handler = Restaurant()) handler->SetPlayerInBarkTutorial();
}

void GameManager::SetShowBarkTutorialCharacterTooltip(const std::string& tooltipKey) {
    if (auto handler = Restaurant()) handler->ShowCharacterBark(tooltipKey);
}

void GameManager::SetHideBarkTutorialCharacterTooltip() {
    if (auto handler = Restaurant()) handler->HideCharacterBark();
}

void GameManager::SetCharacterForDanceTutorial(const std::string& characterName, int pathIndex) {
    if (auto handler = Restaurant()) handler->SetCharacterForDanceTutorial(characterName, pathIndex);
}

Ref<Object> GameManager::GetTutorialChef() {
    auto handler = Restaurant();
    // Without a restaurant the caller gets an empty reference.
    return handler ? handler->tutorialChef : Ref<Object>();
}

// Changes nothing; it returns the same object as GetTutorialChef.
Ref<Object> GameManager::SetTutorialChefRewards() {
    return GetTutorialChef();
}
