#pragma once
#include "engine/scene/Object.h"

#include <string>

class CameraController;
class AudioHandler;

/// The screens' way to the game core. Kept across scene loads; a later one destroys its object. Camera
/// operations do nothing while the game manager holds no camera; music operations while it holds no audio handler.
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
    AUTHORED(GameLink)
};
