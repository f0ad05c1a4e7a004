#include "game/ui/framework/links/GameLink.h"

#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/persistence/DataProvider.h"
#include "game/ui/framework/loading/TransitionHandler.h"
#include "game/ui/framework/presentation/audio/AudioHandler.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"
#include "game/ui/framework/presentation/camera/CameraController.h"

REGISTER(GameLink)

Ref<GameLink> GameLink::instance;

void GameLink::Awake() {
    ClaimSingleInstance(instance, *this);
}

void GameLink::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

void GameLink::SetCameraController(const Ref<CameraController>& cameraController) {
    camController = cameraController;
}

void GameLink::DisableCameraInput() {
    if (camController) camController->DisableCameraInput();
}

void GameLink::EnableCameraInput(bool moveCameraToRestPosition) {
    if (!camController) return;
    if (moveCameraToRestPosition)
        camController->EnableCameraInputAndSetPostion();
    else
        camController->EnableCameraInput();
}

void GameLink::MoveCameraToKitchen() {
    if (camController) camController->MoveToKitchen({});
}
void GameLink::MoveCameraToRestraunt() {
    if (camController) camController->MoveToInitialRestraunt({});
}
void GameLink::SetCameraToFloorTiles() {
    if (camController) camController->MoveToFloorTile({});
}
void GameLink::SetCameraToTable() {
    if (camController) camController->MoveToTable({});
}
void GameLink::SetCameraToCeilingLamp() {
    if (camController) camController->MoveToCeilingLamp({});
}
void GameLink::SetCameraToCurtains() {
    if (camController) camController->MoveToCurtain({});
}
void GameLink::SetCameraToWallPaint() {
    if (camController) camController->MoveToWallPaint({});
}
void GameLink::SetCameraToPoster() {
    if (camController) camController->MoveToPoster({});
}

void GameLink::RestrauntMusic() {
    if (!audioHandler || !audioHandler->audioSource) return;
    if (audioHandler->audioSource->clip == audioHandler->restrauntMusic) return;
    audioHandler->PlayMusic(audioHandler->restrauntMusic, true);
}

void GameLink::InGameMusic() {
    if (audioHandler) audioHandler->PlayMusic(audioHandler->kitchenMusic, true);
}

void GameLink::NarrationMusic() {
    if (audioHandler) audioHandler->PlayMusic(audioHandler->narrationMusic, true);
}

void GameLink::StopMusic() {
    if (audioHandler) audioHandler->MusicToggled();
}

void GameLink::SetGameScene(int world, int cuisine) {
    DataProvider::instance->transitionHandler->SetNextScene(SCENETYPE::GAME, world, cuisine);
}

void GameLink::SetWorldScene(int world, int cuisine) {
    DataProvider::instance->transitionHandler->SetNextScene(SCENETYPE::WORLD, world, cuisine);
}

void GameLink::SetEventScene(const std::string& sceneName) {
    DataProvider::instance->transitionHandler->SetNextScene(SCENETYPE::EVENT, sceneName);
}
