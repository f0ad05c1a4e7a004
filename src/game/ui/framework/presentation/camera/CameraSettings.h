#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "base/Reflect.h"

#include <cstdint>
#include <string>

enum class RatioSetting : std::int32_t { S4_3 = 0, S16_9 = 1, S20_9 = 2, DefatultRaito = 3 };
ENUM_NAMES(RatioSetting, S4_3, S16_9, S20_9, DefatultRaito)

/// A camera preset: where the camera stands and its orthographic size there.
struct CamPosition {
    Vec3 initialPosition;
    float zoomFactor = 0;
    RECORD(CamPosition, initialPosition, zoomFactor)
};

/// The world map's camera positions.
struct CamPositionForWorld {
    Vec3 CamPosForCuisine1;
    Vec3 CamPosForCuisine2;
    Vec3 CamPosForCuisine3;
    Vec3 CamPosForCuisine4;
    Vec3 CamPosForCuisine5;
    Vec3 camPosForLeftBusStation;
    Vec3 camPosForRightBusStation;
    RECORD(CamPositionForWorld, CamPosForCuisine1, CamPosForCuisine2, CamPosForCuisine3, CamPosForCuisine4,
           CamPosForCuisine5, camPosForLeftBusStation, camPosForRightBusStation)
};

/// One camera setting: limits, speeds and presets for a cuisine (restaurant) or a world (world map) and a
/// device shape.
struct AspectSettings {
    std::string cuisineID;
    std::string worldID;
    bool isWorld = false;
    RatioSetting ratio = RatioSetting::S4_3;
    float rightLimit = 0;
    float leftLimit = 0;
    float PanSpeed = 50;
    float moveLerpTime = 5;
    float zoomLerptime = 1;
    float elastisityConstant = 1;
    CamPosition restrauntInitial;
    CamPosition kitchenInitial;
    CamPosition floorInitial;
    CamPosition tableInitial;
    CamPosition ceilingInitial;
    CamPosition curtainInitial;
    CamPosition wallPaintInitial;
    CamPosition posterInitial;
    CamPositionForWorld CameraPositionForCuisines;

    /// The preset's position with x held within the limits.
    Vec3 GetClampedPosition(const CamPosition& position) const;
    /// x held within the limits narrowed by `margin` on each side.
    float ClampX(float x, float margin = 0) const;

    RECORD(AspectSettings, cuisineID, worldID, isWorld, ratio, rightLimit, leftLimit, PanSpeed, moveLerpTime,
           zoomLerptime, elastisityConstant, restrauntInitial, kitchenInitial, floorInitial, tableInitial,
           ceilingInitial, curtainInitial, wallPaintInitial, posterInitial, CameraPositionForCuisines)
};

/// The camera settings of a scene by cuisine, world or event id.
struct AspectList {
    struct CameraCuisineSettings {
        std::string cuisineId;
        List<AspectSettings> settingsList;
        /// Sets the key and replaces the list by the one setting: an editing aid.
        CameraCuisineSettings& Add(std::string key, AspectSettings setting);
        RECORD(CameraCuisineSettings, cuisineId, settingsList)
    };

    List<CameraCuisineSettings> cameraCuisineSettings;

    /// The setting of that kind and shape for the key; else the last default-shape setting of that kind in any
    /// entry; else a setting with the defaults.
    AspectSettings GetSettingFor(bool isWorld, RatioSetting rtype, const std::string& key) const;

    RECORD(AspectList, cameraCuisineSettings)
};
