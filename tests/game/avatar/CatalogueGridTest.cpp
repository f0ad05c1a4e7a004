/*
 * Checks the parts behind the catalogue grid: lending pooled tiles, spotting a leading empty item,
 * and building layered thumbnail paths. The pool tests run a real manager on scene objects held by
 * a small scope-bound helper, and they watch the static Instance that managers share. The
 * remaining tests call static functions on plain values and need no scene.
 */
#include "base/Json.h"
#include "game/avatar/screens/CatalogItemPool.h"
#include "game/avatar/screens/ItemInfo_View.h"
#include "game/avatar/screens/PrimaryLayoutView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Customization::Controller::CatalogItemPoolManager;
using Customization::View::CataLog::ItemInfo_View;
using Customization::View::Layout::PrimaryLayoutView;

/// A pool manager made from a bare tile template.
struct Pool {
    // The holder is inactive while the manager is added, so the manager does not start up before
    // it has its template. Once the constructor returns, the ten tiles exist.
    Pool() {
        tile = Object::Create("TileTemplate");
        holder = Object::Create("TilePool");
        holder->SetActive(false);
        manager = holder->AddComponent<CatalogItemPoolManager>();
        manager->tileTemplate = tile;
        holder->SetActive(true);
    }
    ~Pool() {
        // Tiles waiting in the pool are children of the holder and go with it. One still parented
        // elsewhere would not.
        DestroyImmediate(holder);
        DestroyImmediate(tile);
    }
    Ref<Object> tile, holder;
    Ref<CatalogItemPoolManager> manager;
};

TEST(CatalogueGrid, TheTenTilesAreLentInIndexOrderAndAReturnedOneIsLentAgain) {
    Pool pool;
    ASSERT_EQ(CatalogItemPoolManager::Instance, pool.manager.TryGet());
    std::vector<int> lent;
    // Ends when the pool returns null, which is how it reports that it has run out.
    while (auto* item = pool.manager->GetPoolItem()) {
        EXPECT_TRUE(item->instance && item->instance->ActiveSelf());
        lent.push_back(item->itemIndex);
    }
    // Never more than ten, however many cells ask.
    EXPECT_EQ(lent, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(pool.manager->GetPoolItem(), nullptr);
    auto cell = Object::Create("Cell");
    // Stands in for a grid cell taking the tile, so that the return has a parent to undo: the tile
    // must come back under the holder, switched off.
    pool.manager->_itemPool[6].instance->SetParent(cell, false);
    pool.manager->ReturnPoolItem(6);
    pool.manager->ReturnPoolItem(3);
    EXPECT_EQ(pool.manager->_itemPool[6].instance->Parent(), pool.holder);
    EXPECT_FALSE(pool.manager->_itemPool[6].instance->ActiveSelf());
    EXPECT_EQ(pool.manager->FreeCount(), 2);
    // Tile 6 was returned first and tile 3 second, and 3 is the one lent next.
    auto* again = pool.manager->GetPoolItem();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->itemIndex, 3);
    DestroyImmediate(cell);
}

TEST(CatalogueGrid, AScreenOpeningWhileAnotherClosesLendsItsOwnTilesAndTheFirstPoolStaysTheShared) {
    Pool first;
    {
        Pool second;
        // A second manager leaves Instance alone, and its destruction at the end of this block
        // must not clear it either.
        EXPECT_EQ(CatalogItemPoolManager::Instance, first.manager.TryGet());
        ASSERT_EQ(second.manager->_itemPool.size(), 10u);
        EXPECT_EQ(second.manager->_itemPool[0].instance->Parent(), second.holder);
    }
    EXPECT_EQ(CatalogItemPoolManager::Instance, first.manager.TryGet());
}

TEST(CatalogueGrid, TheEmptyItemIsNamedNoneInAnyCaseAndLeadsTheCatalogue) {
    // Builds the response shape the view reads: an object whose responseData is a list of objects
    // with a name.
    auto entry = [](std::vector<std::string> names) {
        JsonValue list = JsonValue::Array();
        for (const auto& name : names) {
            JsonValue item = JsonValue::Object();
            item.Set("name", name);
            list.Add(item);
        }
        JsonValue root = JsonValue::Object();
        root.Set("responseData", list);
        return root;
    };
    // The position decides: "none" in second place does not count. An empty list and a null
    // pointer also give false.
    JsonValue upper = entry({"NONE", "F_H_R_1"}), later = entry({"F_H_R_1", "none"}), empty = entry({});
    EXPECT_TRUE(PrimaryLayoutView::HasFirstEmptyItem(&upper));
    EXPECT_FALSE(PrimaryLayoutView::HasFirstEmptyItem(&later));
    EXPECT_FALSE(PrimaryLayoutView::HasFirstEmptyItem(&empty));
    EXPECT_FALSE(PrimaryLayoutView::HasFirstEmptyItem(nullptr));
}

TEST(CatalogueGrid, LayeredThumbnailsLieUnderMlthumbsAndTheFaceHairSwapsItsFirstTwoLayers) {
    // Both forms put mlthumbs after the version folder. With the flag true, the name is cut at the
    // underscore, so 3_1.png becomes 3; with false, 2.png stays whole.
    EXPECT_EQ(ItemInfo_View::LayeredBase("playercustomization/character/face/hair/v2/3_1.png", "v2", true),
              "playercustomization/character/face/hair/v2/mlthumbs/3");
    EXPECT_EQ(ItemInfo_View::LayeredBase("playercustomization/character/face/head/v1/2.png", "v1", false),
              "playercustomization/character/face/head/v1/mlthumbs/2.png");
    struct Case {
        const char *category, *subCategory;
        int layer, file;
    };
    // Layers 0 and 1 trade places when the category is Face and the subcategory is Hair style.
    // Layer 3 keeps its number, and a match on one of the two names, as in Store with Hair style,
    // swaps nothing.
    for (const Case& c :
         {Case{"Face", "Hair style", 0, 1}, Case{"Face", "Hair style", 1, 0}, Case{"Face", "Hair style", 3, 3},
          Case{"Face", "Eye Style", 0, 0}, Case{"Store", "Hair style", 0, 0}, Case{"Wardrobe", "Headgear", 1, 1}})
        EXPECT_EQ(ItemInfo_View::LayerFile(c.category, c.subCategory, c.layer), c.file)
            << c.category << "/" << c.subCategory << " layer " << c.layer;
}

} // namespace
