/*
 * Checks the price in gems of missing coins and the popup that converts them. The amounts reach
 * the popup's controller through the static handOver, which is set before the controller is
 * created and cleared after the test.
 */
#include "StoreFixture.h"
#include "game/store/conversion/CoinToGemData.h"
#include "game/store/conversion/GemToCoinScreenController.h"

namespace {

using store_testing::StoreTest;
using UI::CoinToGemData;

/// The coin table (100, 2), (1000, 10) and the conversion popup's controller over a hand-over.
class ConversionTest : public StoreTest {
protected:
    ConversionTest() {
        remote->economyData->gemToCoinConversionJson.dataName = "GemToCoin";
        remote->economyData->gemToCoinConversionJson.values = {{100, 2}, {1000, 10}};
    }
    ~ConversionTest() override {
        CoinToGemData::handOver = nullptr;
        if (popup) DestroyImmediate(popup->ObjectRef());
    }
    UI::GemToCoinScreenController& Offer(int missing, int gemCost) {
        CoinToGemData::handOver = MakeShared<CoinToGemData>(missing, gemCost);
        popup = Object::Create("gemToCoinPopup")->AddComponent<UI::GemToCoinScreenController>();
        return *popup;
    }
    Ref<UI::GemToCoinScreenController> popup;
};

TEST_F(ConversionTest, AShortfallCostsTheCeilingOfTheTable) {
    Start();
    // Between two points the cost is interpolated and rounded up: 550 gives 2 + 450 / 900 * 8 = 6,
    // and 551 lands just above 6 and costs 7. Outside the table the nearest point counts, so 50
    // costs 2 and 5000 costs 10.
    const std::pair<int, int> cases[] = {{550, 6}, {551, 7}, {50, 2}, {5000, 10}, {100, 2}};
    for (auto [missing, gems] : cases)
        EXPECT_EQ(CoinToGemData(missing, 0).GemsToConvert(), gems) << missing;
}

TEST_F(ConversionTest, EnoughGemsConvertTheShortfallAndTooFewConvertNothing) {
    Start();
    // Brings the balance to exactly 11 from any start: 6 for the coins plus the cost of 5. The
    // conversion spends just the 6.
    facade->economy->AddGems(11 - Gems());
    int coins = Coins();
    auto& converter = Offer(550, 5);
    EXPECT_EQ(converter.actualGemsNeeded, 11);
    converter.ProceedConversion();
    EXPECT_EQ(Coins(), coins + 550);
    EXPECT_EQ(Gems(), 5) << "the gem cost stays for the buying screen to pay";

    facade->economy->AddGems(10 - Gems());
    auto& shortOfGems = Offer(550, 5);
    shortOfGems.ProceedConversion();
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(Coins(), coins + 550);
}

TEST_F(ConversionTest, ATableWithoutPointsConvertsNothing) {
    remote->economyData->gemToCoinConversionJson.values.clear();
    Start();
    facade->economy->AddGems(100 - Gems());
    int coins = Coins();
    auto& converter = Offer(550, 0);
    converter.ProceedConversion();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), 100);
}

} // namespace
