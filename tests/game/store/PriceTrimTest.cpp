#include "StoreFixture.h"
#include "base/Text.h"
#include "game/store/iap/ProductData.h"

#include <gtest/gtest.h>

namespace {

using iap::ProductData;

// The cut works on the price's decimal digits: every price the store writes with two decimals comes out as written,
// also those whose binary value lies a hair below them (0.29, 1.15, 4.35, ...).
TEST(PriceTrim, EveryTwoDecimalPriceStaysAsWritten) {
    int changed = 0;
    std::string first;
    for (int cents = 0; cents <= 200000; ++cents) {
        double price = cents / 100.0;
        auto shown = ToText(ProductData::TruncateDecimal(price, 2));
        if (shown != ToText(price)) {
            if (changed++ == 0) first = ToText(price) + " shows as " + shown;
        }
    }
    EXPECT_EQ(changed, 0) << first;
}

TEST(PriceTrim, LongerPricesAreCutTowardZero) {
    struct Case {
        double price;
        const char* shown;
    };
    const Case cases[] = {{83.6745, "83.67"}, {0.999, "0.99"},   {149, "149"},           {-1.239, "-1.23"},
                          {0.001, "0"},       {19.999, "19.99"}, {1234.5678, "1234.56"}, {0.07, "0.07"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(ToText(ProductData::TruncateDecimal(c.price, 2)), c.shown);
    }
}

class PriceTrimShown : public store_testing::StoreTest {};

// With the remote switch on, the store's price text keeps its cents.
TEST_F(PriceTrimShown, TheDisplayPriceKeepsItsCents) {
    Start();
    remote->functionalityControl->iapPriceTrim = true;
    for (double price : {0.29, 4.35, 9.99, 83.6745}) {
        ProductData product(platform::StoreProduct{"gems", {}, "", "", "", price, "USD", true});
        EXPECT_EQ(product.GetProductPrice(), price == 83.6745 ? "83.67" : ToText(price));
    }
}

} // namespace
