#pragma once
#include "engine/scene/Object.h"

#include <vector>

namespace Customization::Controller {

/// One tile of the pool: free under the manager, or lent to a cell of the grid.
struct CatalogItemPool {
    Ref<Object> instance;
    bool isFree = true;
    int itemIndex = 0;
};

/// The customization grid's tiles: a fixed number made once and lent to the cells in view, so a long list costs
/// no more tiles than fit on the screen.
class CatalogItemPoolManager : public Component {
public:
    static constexpr int PoolSize = 10;
    /// The manager made first while it lives; a screen lends the tiles of its own manager.
    static inline CatalogItemPoolManager* Instance = nullptr;

    Ref<Object> tileTemplate;
    std::vector<CatalogItemPool> _itemPool;

    /// The first free tile in index order, shown and marked lent; none when every tile is lent.
    CatalogItemPool* GetPoolItem();
    /// The tile of that index goes back under the manager, hidden and free.
    void ReturnPoolItem(int index);
    int FreeCount() const;

    AUTHORED(CatalogItemPoolManager, tileTemplate)
    FIELD_MARKS(CatalogItemPoolManager, Required(tileTemplate))

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Customization::Controller
