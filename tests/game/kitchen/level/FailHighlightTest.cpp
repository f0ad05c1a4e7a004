#include "game/kitchen/stations/KitchenFixture.h"

namespace {

TEST_F(KitchenTest, ABrokenNoTrashGoalLiftsTheBinUntilTheGoalPopupComes) {
    Play(GOALTYPE::COINS, 100, GOALTYPE::TRASH, 1);
    auto bin = AddStation(StationType::TrashStation, Stations::Station15, 0, 0);
    auto picture = Object::Create("Picture", bin->ObjectRef())->AddComponent<SpriteRenderer>();
    picture->sortingOrder = 8;
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 1, 1);
    auto grillPicture = Object::Create("Picture", grill->ObjectRef())->AddComponent<SpriteRenderer>();

    rules->ItemTrashed(5);
    RunSeconds(0.5f);
    EXPECT_EQ(picture->sortingLayerName, "Tutorial");
    EXPECT_EQ(picture->sortingOrder, 3);
    EXPECT_EQ(grillPicture->sortingLayerName, "Default") << "only the bin is lifted";
    RunSeconds(2);
    EXPECT_EQ(picture->sortingLayerName, "Default");
    EXPECT_EQ(picture->sortingOrder, 0);
}

} // namespace
