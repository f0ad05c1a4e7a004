/*
 * Collects the scene's decor controllers, files them by kind and sums the tip bonus of the
 * selected interior items. InitDecor has to run first, because the lookups and the sum read the
 * list and dictionary it fills. Running it again rebuilds both from the scene.
 */
#include "game/upgrades/decor/DecorHandler.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/upgrades/decor/DecorController.h"

REGISTER(DecorHandler)

Ref<DecorHandler> DecorHandler::Current() {
    return FindObjectOfType<DecorHandler>();
}

void DecorHandler::InitDecor() {
    decorList = FindObjectsOfType<DecorController>();
    decorDir = {};
    for (const auto& controller : decorList) {
        if (!controller) continue;
        try {
            // Add throws for a kind that is already filed. The first controller keeps its place,
            // and the later one is logged and never loaded here.
            decorDir.Add(controller->inventoryType, controller);
        } catch (const std::exception& e) {
            QelDebug::LogError("InitDecor Fails : " + std::string(e.what()));
            continue;
        }
        if (controller->inventoryType != INVENTORYTYPE::WALL && controller->inventoryType != INVENTORYTYPE::FLOOR)
            controller->LoadDecor();
    }
}

Ref<DecorController> DecorHandler::GetControllerFor(INVENTORYTYPE kind) const {
    const Ref<DecorController>* found = decorDir.Find(kind);
    return found ? *found : Ref<DecorController>();
}

List<Ref<DecorController>> DecorHandler::GetInteriorControllers() const {
    List<Ref<DecorController>> interior;
    for (const auto& controller : decorList)
        if (controller && IsInteriorKind(controller->inventoryType)) interior.Add(controller);
    return interior;
}

int DecorHandler::GetLevelTipModifier() const {
    auto* facade = DataProvider::instance.TryGet();
    int total = 0;
    for (const auto& controller : GetInteriorControllers()) {
        // Interior selections are read at place 0; without a data provider the id "NULL" is looked
        // up instead.
        std::string id = facade ? facade->GetSelectedID(controller->inventoryType, 0) : "NULL";
        total += controller->decorList.GetWithID(id).tipIncrease;
    }
    return total;
}
