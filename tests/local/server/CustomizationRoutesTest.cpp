/*
 * Drives the customization routes of a running local server over HTTP and checks paging, buying,
 * ownership, wearing and deletion. The fixture writes a small catalogue into the served folder and
 * logs one device in; tests then send requests and compare the JSON that comes back. The token
 * sent with a request decides which player it acts for, and the paging and buying helpers read it
 * from the shared token member, so a test changes player by replacing that member. One test also
 * ends the server and reads its records directly, and the last one replaces the small catalogue
 * with the files kept under content.
 */
#include "local/server/PlayerStore.h"
#include "local/server/ServerFixture.h"
#include "support/SourceFile.h"

#include <set>

namespace {

/// A served catalogue: a store of 25 tops and one costume set, the wardrobe's default top and a face.
struct CustomizationFixture : ServerFixture {
    void SetUp() override {
        // The base set-up has to come first: the next line already uses its folder, and the device
        // login at the end needs a server to answer it.
        ServerFixture::SetUp();
        platform::MakeFolders(folder / "served/customization");
        Json layout{{"success", true},
                    {"statusCode", "200"},
                    {"message", ""},
                    {"data",
                     {{"categoryStruct", Json::array({Category("Store", {"Costume", "Topwear", "Eyewear"}),
                                                      Category("Wardrobe", {"Costume", "Topwear", "Eyewear"}),
                                                      Category("Face", {"Hair style"})})}}}};
        Json items = Json::array();
        // The names run from S_T_R_8 to S_T_R_32, which leaves S_T_R_7 free for the default top.
        // 25 is chosen to end in a part-filled page: ten, ten and five.
        for (int i = 1; i <= 25; ++i)
            items.push_back(Item("S_T_R_" + std::to_string(i + 7), "Topwear", true));
        // Not sold in the store but marked as default, so it is in a wardrobe before anything has
        // been bought.
        items.push_back(Item("S_T_R_7", "Topwear", false, true));
        // These two pieces are neither in the store nor default, so here a player can come to own
        // them only through the costume that names them.
        items.push_back(Item("C_T_R_1", "Topwear", false));
        items.push_back(Item("C_HG_R_1", "Headgear", false));
        Json set = Item("SET_BAKER", "Costume", true);
        // C_NOT_THERE has no item in this catalogue. Buying the set must still succeed and grant
        // just the two pieces that exist.
        set["pieces"] = {"C_T_R_1", "C_HG_R_1", "C_NOT_THERE"};
        items.push_back(set);
        items.push_back(Item("F_H_R_2", "Hair style", false, true));
        Json catalogue{{"manifest", Json::array({{{"featureName", "ColorCode"}, {"version", 3}},
                                                 {{"featureName", "Layout"}, {"version", 2}},
                                                 {{"featureName", "DefaultFreeItem"}, {"version", 1}}})},
                       {"items", items},
                       {"newArrival", {{"_id", "n1"}, {"parentCategories", Json::array()}}}};
        platform::WriteFileAtomically(folder / "served/customization/categories.json", layout.dump());
        platform::WriteFileAtomically(folder / "served/customization/colorCodes.json",
                                      R"({"success":true,"statusCode":"200","message":"","data":[]})");
        platform::WriteFileAtomically(folder / "served/customization/catalogue.json", catalogue.dump());
        token = DeviceToken("device-1");
    }
    // The id joins both names, so Topwear becomes Store_Topwear in one category and
    // Wardrobe_Topwear in another. The plain name is shared between them, which is why a page
    // request has to give the parent category as well.
    static Json Category(const std::string& name, std::vector<std::string> subs) {
        Json list = Json::array();
        for (const auto& s : subs)
            list.push_back({{"_id", name + "_" + s}, {"name", s}});
        return {{"_id", "cat_" + name}, {"name", name}, {"subCategories", list}};
    }
    // The id is the name behind "it_", a rule the buy and wear checks rely on. No item is marked
    // free, so what a player may wear rests on isDefault or on a purchase.
    static Json Item(const std::string& name, const std::string& sub, bool store, bool isDefault = false) {
        return {{"_id", "it_" + name},    {"name", name},    {"subCategory", sub},
                {"isDefault", isDefault}, {"isFree", false}, {"store", store}};
    }
    // A wrong status is recorded as a failure without ending the test. Parsing is told not to
    // throw, so a body that is not JSON gives a discarded value instead of an exception at this
    // point.
    Json Body(const platform::HttpResponse& response) {
        EXPECT_EQ(response.status, 200) << response.body;
        return Json::parse(response.body, nullptr, false);
    }
    // The list itself is the whole request body, not wrapped in an object. An empty list asks for
    // no page and still brings purchaseData back, which makes it the short way to read what the
    // player owns.
    Json Pages(Json asked) { return Body(Post("api/customization/optimizedGetItems", asked.dump(), token))["data"]; }
    // Returns one result per asked item, in the order asked. The request as a whole must answer
    // 200 even if an item is refused; the refusal shows in that item's own statusCode.
    Json Buy(Json items) {
        return Body(Post("api/customization/optimizedBuyItem", Json{{"items", items}}.dump(), token))["data"];
    }
    std::string token;
};

TEST_F(CustomizationFixture, AnswersInItsOwnCompactEnvelopeForLiveTokensOnly) {
    auto init = Post("api/customization/init", R"({"feature":"DefaultFreeItem","version":0})", token);
    // Compares the first 51 characters of the raw text, ending inside the message. Key order and
    // the absence of spaces both count here, and parsing first would hide them.
    EXPECT_EQ(init.body.substr(0, 51), R"({"success":true,"statusCode":"200","message":"Succe)");
    Json data = Json::parse(init.body)["data"];
    EXPECT_EQ(data["responseData"][0]["name"], "Store");
    // Sub-categories keep the layout's order, so 1 is Topwear and 0 is Costume. The default top
    // and the costume's piece are tops too, but they are not store items and do not raise the 25.
    EXPECT_EQ(data["responseData"][0]["subCategories"][1]["totalItems"], 25);
    EXPECT_EQ(data["responseData"][0]["subCategories"][0]["totalItems"], 1);
    // The wardrobe lists the default top only.
    EXPECT_EQ(data["responseData"][1]["subCategories"][1]["totalItems"], 1);
    EXPECT_EQ(data["manifest"].size(), 3u);
    EXPECT_EQ(data["purchaseData"], Json::array());
    EXPECT_EQ(Body(Get("api/customization/categories", token))["data"]["categoryStruct"].size(), 3u);

    // A second login of the same device replaces its token. The copy kept here is therefore a real
    // token that has stopped being valid, unlike the empty and made-up ones tried beside it.
    std::string old = token;
    DeviceToken("device-1");
    for (const std::string& bad : {std::string(), std::string("nonsense"), old})
        EXPECT_EQ(Post("api/customization/init", "{}", bad).status, 401) << bad;
    EXPECT_EQ(Get("api/customization/colorCodes", old).status, 401);
}

TEST_F(CustomizationFixture, PagesHoldTenItemsEachAndEveryAskedEntryIsAnswered) {
    Json asked = Json::array();
    // Page numbers start at 1. With 25 tops the four pages hold 10, 10, 5 and 0 items, so the last
    // request goes past the end on purpose.
    for (int page : {1, 2, 3, 4})
        asked.push_back({{"parentCategory", "Store"}, {"subCategory", "Topwear"}, {"page", page}});
    asked.push_back({{"parentCategory", "Wardrobe"}, {"subCategory", "Topwear"}, {"page", 1}});
    asked.push_back({{"parentCategory", "Face"}, {"subCategory", "Hair style"}, {"page", 1}});
    asked.push_back({{"parentCategory", "Store"}, {"subCategory", "Unknown"}, {"page", 1}});
    Json data = Pages(asked);
    ASSERT_EQ(data["responseData"].size(), 7u);
    // The insert fails for a name already seen, so no item may appear on two pages. Together with
    // the total of 25 this shows that the pages cover the store's tops exactly once.
    std::set<std::string> seen;
    for (int i = 0; i < 4; ++i)
        for (const auto& item : data["responseData"][i]["items"])
            EXPECT_TRUE(seen.insert(item["name"]).second) << item["name"];
    EXPECT_EQ(seen.size(), 25u);
    EXPECT_EQ(data["responseData"][2]["items"].size(), 5u);
    EXPECT_EQ(data["responseData"][3]["items"].size(), 0u);
    EXPECT_EQ(data["responseData"][4]["items"][0]["name"], "S_T_R_7");
    // The store flag only steers where an item is listed; it is not sent along with the item.
    EXPECT_FALSE(data["responseData"][4]["items"][0].contains("store"));
    EXPECT_EQ(data["responseData"][5]["items"][0]["name"], "F_H_R_2");
    // An unknown sub-category gets an empty entry instead of being left out, so answers can be
    // matched to requests by position.
    EXPECT_EQ(data["responseData"][6]["subCategory"], "Unknown");
    EXPECT_EQ(data["responseData"][6]["items"].size(), 0u);
    // One bare object where a list is expected is refused outright.
    EXPECT_EQ(Post("api/customization/optimizedGetItems", R"({"page":1})", token).status, 400);
}

TEST_F(CustomizationFixture, BuyingGrantsOnceAndACostumeGrantsItsPieces) {
    // One batch mixes an item with id and name, one with a name only, and one that does not exist.
    // The unknown one must not spoil the other two.
    Json results = Buy(Json::array({{{"_id", "it_S_T_R_8"}, {"name", "S_T_R_8"}, {"costumeData", nullptr}},
                                    {{"name", "SET_BAKER"}, {"costumeData", Json::array()}},
                                    {{"name", "NO_SUCH"}}}));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0]["statusCode"], "200");
    // costumeData comes back as it was sent: null stays null here, and the empty list below stays
    // an empty list.
    EXPECT_EQ(results[0]["item"]["costumeData"], nullptr);
    // A reward costume comes without its id and is found by name.
    EXPECT_EQ(results[1]["statusCode"], "200");
    EXPECT_EQ(results[1]["item"]["costumeData"], Json::array());
    EXPECT_NE(results[2]["statusCode"], "200");
    // A second buy is confirmed again and grants nothing new.
    Json again = Buy(Json::array({{{"_id", "it_S_T_R_8"}, {"name", "S_T_R_8"}}}));
    EXPECT_EQ(again[0]["statusCode"], "200");
    Json owned = Pages(Json::array({{{"parentCategory", "Wardrobe"}, {"subCategory", "Topwear"}, {"page", 1}}}));
    // Purchases are listed in the order they were granted, with a costume directly followed by its
    // pieces. S_T_R_8 stands once although it was bought twice, and C_NOT_THERE is absent.
    EXPECT_EQ(owned["purchaseData"], Json::array({"S_T_R_8", "SET_BAKER", "C_T_R_1", "C_HG_R_1"}));
    Json names = Json::array();
    for (const auto& item : owned["responseData"][0]["items"])
        names.push_back(item["name"]);
    // Bought and default tops are listed together in the catalogue's order, where S_T_R_7 stands
    // between the other two. C_HG_R_1 is owned as well but is headgear, so it is not on this page.
    EXPECT_EQ(names, Json::array({"S_T_R_8", "S_T_R_7", "C_T_R_1"}));

    // Ownership belongs to the player, so it follows the account that adopts the guest.
    Json social = AccountLogin("facebook", "fb-1", "device-1");
    token = social["ConnectAccessToken"];
    EXPECT_EQ(Pages(Json::array())["purchaseData"].size(), 4u);
    // Another player owns nothing.
    token = DeviceToken("device-2");
    EXPECT_EQ(Pages(Json::array())["purchaseData"], Json::array());
}

TEST_F(CustomizationFixture, WearMigrationAndDeletionActOnTheCallersRecords) {
    // The path takes the item's name, while the answer gives its id.
    EXPECT_EQ(Body(Get("api/customization/wearItem/S_T_R_7", token))["data"]["wearItemId"], "it_S_T_R_7");
    // The encoded slash turns the name into "../init" once decoded. It has to be looked up as an
    // unknown item and must not lead to the init route.
    EXPECT_EQ(Get("api/customization/wearItem/..%2Finit", token).status, 404);
    auto migration = Get("api/customization/customizationDataMigration", token);
    EXPECT_NE(migration.body.find("\"success\":true"), std::string::npos);
    // Something must be owned first, or the empty list after the deletion would prove nothing.
    Buy(Json::array({{{"name", "S_T_R_9"}}}));
    EXPECT_TRUE(Wait({platform::HttpMethod::Delete, server->BaseUrl() + "api/customization/deleteCustomizationData",
                      Headers(token)})
                    .IsOk());
    EXPECT_EQ(Pages(Json::array())["purchaseData"], Json::array());
}

// Ownership is the caller's alone: an item another player bought is not the caller's to wear, and one player's
// purchases, wears and deletion leave another player's records as they were.
TEST_F(CustomizationFixture, AnotherPlayersItemsAreNotTheCallers) {
    auto other = DeviceToken("device-2");
    // Buy sends the fixture's token, so these purchases belong to device-1 and not to the player
    // behind other.
    Buy(Json::array({{{"name", "S_T_R_8"}}, {{"name", "SET_BAKER"}}}));
    struct Case {
        const char* what;
        std::string item, as;
        int status;
    } cases[] = {
        {"another player's item", "S_T_R_8", other, 403},
        {"a piece of another player's costume", "C_T_R_1", other, 403},
        {"an item of the store nobody bought", "S_T_R_9", token, 403},
        {"the wardrobe's default", "S_T_R_7", other, 200},
        {"the free face", "F_H_R_2", other, 200},
        {"the caller's own item", "S_T_R_8", token, 200},
        {"a piece of the caller's costume", "C_T_R_1", token, 200},
    };
    // The order of the cases matters. The caller wears S_T_R_8 and then C_T_R_1, both Topwear, so
    // only the second remains in the records checked below. The other player's two accepted wears
    // give the deletion something to remove. An item that exists but is not owned answers 403, not
    // 404.
    for (const auto& c : cases)
        EXPECT_EQ(Get("api/customization/wearItem/" + c.item, c.as).status, c.status) << c.what;
    EXPECT_TRUE(Wait({platform::HttpMethod::Delete, server->BaseUrl() + "api/customization/deleteCustomizationData",
                      Headers(other)})
                    .IsOk());
    EXPECT_EQ(Pages(Json::array())["purchaseData"], Json::array({"S_T_R_8", "SET_BAKER", "C_T_R_1", "C_HG_R_1"}));
    // Ends the server before its records are opened here, so nothing is still writing to them
    // while they are read.
    server.reset();
    local::PlayerStore records(folder / "data/server/records.sqlite");
    auto mine = records.CheckToken(token).playerId;
    ASSERT_FALSE(mine.empty());
    EXPECT_EQ(records.WornItems(mine), (std::vector<local::PlayerStore::Pair>{{"Topwear", "C_T_R_1"}}))
        << "the last wear of each sub-category, and only the caller's";
    EXPECT_TRUE(records.WornItems(records.CheckToken(other).playerId).empty()) << "deleted with its owner's data";
}

// The shipped catalogue: every layout sub-category is answered, the store's tops fill three pages, and every item
// the store or the wardrobe lists is one the server knows.
TEST_F(CustomizationFixture, TheShippedCatalogueServesEverySubCategory) {
    // The server is already running when its files are replaced. The 30 tops expected below,
    // against the fixture's 25, show that the new files are the ones in use.
    for (const char* file : {"categories.json", "colorCodes.json", "catalogue.json"})
        platform::WriteFileAtomically(
            folder / (std::string("served/customization/") + file),
            testing_support::ReadSourceFile(std::string("content/served/customization/") + file));
    Json init = Body(Post("api/customization/init", "{}", token))["data"];
    // The requests are built from the layout that init returns, so a sub-category added to the
    // files is asked for without a change here.
    Json asked = Json::array();
    std::vector<std::string> names;
    for (const auto& category : init["responseData"])
        for (const auto& sub : category["subCategories"]) {
            asked.push_back({{"parentCategory", category["name"]}, {"subCategory", sub["name"]}, {"page", 1}});
            names.push_back(category["name"].get<std::string>() + "_" + sub["name"].get<std::string>());
            if (names.back() == "Store_Topwear") EXPECT_EQ(sub["totalItems"], 30);
            // These must list something for a player who has bought nothing. Wardrobe_Costume is
            // left out of the rule, and so are the store's other sub-categories.
            if ((names.back().starts_with("Wardrobe_") && names.back() != "Wardrobe_Costume") ||
                names.back().starts_with("Face_"))
                EXPECT_GE(sub["totalItems"], 1) << names.back();
        }
    // Fixes the number of category and sub-category pairs, so a change to the layout files has to
    // be matched here.
    EXPECT_EQ(names.size(), 21u);
    Json data = Pages(asked);
    ASSERT_EQ(data["responseData"].size(), asked.size());
    EXPECT_EQ(data["responseData"][0]["items"][0]["name"], "SET_BAKER");
    Json bought = Buy(Json::array({{{"name", "SET_BAKER"}}}));
    EXPECT_EQ(bought[0]["statusCode"], "200");
    // This SET_BAKER comes from the content files and has C_A_R_1 among its pieces, unlike the
    // fixture's set of the same name.
    EXPECT_EQ(Pages(Json::array())["purchaseData"], Json::array({"SET_BAKER", "C_T_R_1", "C_A_R_1", "C_HG_R_1"}));
}

} // namespace
