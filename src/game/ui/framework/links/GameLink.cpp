/*
 * Forwards screen requests for the camera, the music and the next scene to the game manager and
 * the data provider. Camera and music calls look up their target through the current game manager
 * and return quietly when it is absent, so screens may call them with no kitchen loaded. Scene
 * requests go straight to the data provider's transition handler, which must exist by then. The
 * static instance is claimed in Awake and given up in OnDestroy.
 */
#include "game/ui/framework/links/GameLink.h"

#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/ui/framework/loading/TransitionHandler.h"
#include "game/ui/framework/presentation/audio/AudioHandler.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"
#include "game/ui/framework/presentation/camera/CameraController.h"

REGISTER(GameLink)

Ref<GameLink> GameLink::instance;

namespace {

// Looked up afresh on each call, since the game manager can come and go while the link stays. An
// empty reference covers both a missing manager and a manager without a camera.
Ref<CameraController> SceneCamera() {
    auto game = GameManager::instance;
    return game ? game->camController : Ref<CameraController>();
}

Ref<AudioHandler> SceneAudio() {
    auto game = GameManager::instance;
    return game ? game->audioHandler : Ref<AudioHandler>();
}

} // namespace

void GameLink::Awake() {
    ClaimSingleInstance(instance, *this);
}

void GameLink::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

void GameLink::SetCameraController(const Ref<CameraController>& cameraController) {
    if (auto game = GameManager::instance) game->SetCameraController(cameraController);
}

void GameLink::DisableCameraInput() {
    if (auto camera = SceneCamera()) camera->DisableCameraInput();
}

void GameLink::EnableCameraInput(bool moveCameraToRestPosition) {
    auto camera = SceneCamera();
    if (!camera) return;
    if (moveCameraToRestPosition)
        camera->EnableCameraInputAndSetPostion();
    else
        camera->EnableCameraInput();
}

void GameLink::MoveCameraToKitchen() {
    if (auto camera = SceneCamera()) camera->MoveToKitchen({});
}
void GameLink::MoveCameraToRestraunt() {
    if (auto camera = SceneCamera()) camera->MoveToInitialRestraunt({});
}
void GameLink::SetCameraToFloorTiles() {
    if (auto camera = SceneCamera()) camera->MoveToFloorTile({});
}
void GameLink::SetCameraToTable() {
    if (auto camera = SceneCamera()) camera->MoveToTable({});
}
void GameLink::SetCameraToCeilingLamp() {
    if (auto camera = SceneCamera()) camera->MoveToCeilingLamp({});
}
void GameLink::SetCameraToCurtains() {
    if (auto camera = SceneCamera()) camera->MoveToCurtain({});
}
void GameLink::SetCameraToWallPaint() {
    if (auto camera = SceneCamera()) camera->MoveToWallPaint({});
}
void GameLink::SetCameraToPoster() {
    if (auto camera = SceneCamera()) camera->MoveToPoster({});
}

void GameLink::RestrauntMusic() {
    auto audio = SceneAudio();
    if (!audio || !audio->audioSource) return;
    // Compares the clip on the source with the restaurant track, so returning to the restaurant
    // does not restart the track from its beginning.
    if (audio->audioSource->clip == audio->restrauntMusic) return;
    audio->PlayMusic(audio->restrauntMusic, true);
}

void GameLink::InGameMusic() {
    if (auto audio = SceneAudio()) audio->PlayMusic(audio->kitchenMusic, true);
}

void GameLink::NarrationMusic() {
    if (auto audio = SceneAudio()) audio->PlayMusic(audio->narrationMusic, true);
}

void GameLink::StopMusic() {
    if (auto audio = SceneAudio()) audio->MusicToggled();
}

// The three scene calls share one handler and differ in the scene type; world and cuisine are
// passed on unchecked.
void GameLink::SetGameScene(int world, int cuisine) {
    DataProvider::instance->transitionHandler->SetNextScene(SCENETYPE::GAME, world, cuisine);
}

void GameLink::SetWorldScene(int world, int cuisine) {
    DataProvider::instance->transitionHandler->SetNextScene(SCENETYPE::WORLD, world, cuisine);
}

void GameLink::SetEventScene(const std::string& sceneName) {
    DataProvider::instance->transitionHandler->SetNextScene(SCENETYPE::EVENT, sceneName);
}
