#pragma once
#include "engine/scene/Object.h"

#include <string>

class CameraController;
class AudioHandler;

/// The screens' way to the game core. Kept across scene loads; a later one destroys its object. Camera
/// operations do nothing while no camera is registered; music operations while the scene has no audio handler.
class GameLink : public Component {
public:
    static Ref<GameLink> instance;

    void SetCameraController(const Ref<CameraController>& cameraController);
    void DisableCameraInput();
    void EnableCameraInput(bool moveCameraToRestPosition);
    void MoveCameraToKitchen();
    void MoveCameraToRestraunt();
    void SetCameraToFloorTiles();
    void SetCameraToTable();
    void SetCameraToCeilingLamp();
    void SetCameraToCurtains();
    void SetCameraToWallPaint();
    void SetCameraToPoster();

    /// The level scene's audio handler registers itself here.
    void SetAudioHandler(const Ref<AudioHandler>& handler) { audioHandler = handler; }
    /// Starts the restaurant music unless it is already on the music source.
    void RestrauntMusic();
    void InGameMusic();
    void NarrationMusic();
    /// Applies the music setting again.
    void StopMusic();

    /// Plans the next scene group for the asset-loader screen.
    void SetGameScene(int world, int cuisine);
    void SetWorldScene(int world, int cuisine);
    void SetEventScene(const std::string& sceneName);

    // TODO(game-link): the economy, progression, inventory, narrative, level and save-record operations arrive with
    // the level core and the hub screens that call them.

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // TODO(kitchen-level): both live on GameManager (camController, audioHandler) once the level core exists.
    Ref<CameraController> camController;
    Ref<AudioHandler> audioHandler;

    AUTHORED(GameLink)
};
