#include "game/avatar/screens/CatalogItemPool.h"

REGISTER(Customization::Controller::CatalogItemPoolManager)

namespace Customization::Controller {

void CatalogItemPoolManager::Awake() {
    // Each customization screen is made when it opens and holds its own pool: one that opens while the last one
    // still closes lends its own tiles, never the closing screen's.
    if (!Instance) Instance = this;
    _itemPool.clear();
    for (int i = 0; i < PoolSize; ++i) {
        CatalogItemPool item;
        item.itemIndex = i;
        item.instance = Instantiate(tileTemplate, ObjectRef());
        if (item.instance) {
            item.instance->SetName("Tile");
            item.instance->SetActive(false);
        }
        _itemPool.push_back(item);
    }
}

void CatalogItemPoolManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

CatalogItemPool* CatalogItemPoolManager::GetPoolItem() {
    for (auto& item : _itemPool) {
        if (!item.isFree) continue;
        item.isFree = false;
        if (item.instance) item.instance->SetActive(true);
        return &item;
    }
    return nullptr;
}

void CatalogItemPoolManager::ReturnPoolItem(int index) {
    for (auto& item : _itemPool) {
        if (item.itemIndex != index) continue;
        if (item.instance) {
            item.instance->SetParent(ObjectRef(), false);
            item.instance->SetActive(false);
        }
        item.isFree = true;
        return;
    }
}

int CatalogItemPoolManager::FreeCount() const {
    int count = 0;
    for (const auto& item : _itemPool)
        if (item.isFree) ++count;
    return count;
}

} // namespace Customization::Controller
