#pragma once
#include "engine/scene/Object.h"
#include "game/upgrades/decor/DecorTypes.h"

class DecorController;

/// The restaurant's decor registry: one controller per kind of the loaded game scene. Walls and floors are not
/// shown by controllers but by the layout.
class DecorHandler : public Component {
public:
    List<Ref<DecorController>> decorList;
    Dict<INVENTORYTYPE, Ref<DecorController>> decorDir;
    /// The poster slots that take posters, with the large shapes that may start there; rebuilt by each load of
    /// the poster controller.
    List<DecorPosterOrientationData> orientationData;

    /// The handler of the loaded game scene; none outside it.
    static Ref<DecorHandler> Current();

    /// Registers every controller of the scene and shows the saved selection. A second controller of a kind is
    /// refused.
    void InitDecor();
    Ref<DecorController> GetControllerFor(INVENTORYTYPE kind) const;
    List<Ref<DecorController>> GetInteriorControllers() const;
    /// The coins that the selected interior items add to each level's tip.
    int GetLevelTipModifier() const;

    AUTHORED(DecorHandler)
};
