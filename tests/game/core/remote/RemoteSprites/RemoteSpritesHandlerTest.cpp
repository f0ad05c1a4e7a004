/*
 * Follows a remote sprite from its notification through the download and the file on disk to the
 * image that shows it. The Sprites fixture answers requests from a map of addresses, with 404 for
 * the rest, and owns the handler under test. Tests either send a record through Notify, which also
 * runs frames for the download, or write the file first and call the handler directly to see what
 * happens without a request.
 */
#include "game/core/remote/sprites/RemoteSpritesHandler.h"
#include "../../foundation/FoundationFixture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "game/core/remote/records/RServiceRecords.h"
#include "game/core/remote/sprites/FetchRemoteSprite.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Builds real PNG bytes by saving an image to a temporary folder and reading the file back,
// because the handler has to decode what it downloads. The pixels are one flat value; tests look
// at the size at most.
std::string Png(int width, int height) {
    testing_support::TempFolder folder;
    render::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200)};
    image.Save(folder / "image.png");
    platform::DiskFileStore store{folder.Path(), platform::DiskFileStore::Access::Writable};
    return *store.Read("image.png"); // NOLINT(bugprone-unchecked-optional-access): saved just above, or Save threw
}

/// A handler on an object of its own, over a content network that answers from `served`.
struct Sprites : foundation_test::Services {
    std::map<std::string, std::string> served;
    Ref<RemoteSpritesHandler> handler;

    Sprites() {
        // Both lambdas look into served when a request is made, so a test can add addresses after
        // construction. They capture this, so a Sprites must not be copied or moved.
        http.answer = [this](const platform::HttpRequest& r) { return served.contains(r.url) ? 200 : 404; };
        http.body = [this](const platform::HttpRequest& r) { return served.contains(r.url) ? served[r.url] : ""; };
        handler = Object::Create("RemoteSprites")->AddComponent<RemoteSpritesHandler>();
    }

    void Notify(const std::string& group, const List<SpriteDownloadURL>& sprites) {
        auto record = MakeShared<GameRemoteData::RFoodTruckSpriteData>();
        record->foodTruckSpriteData.push_back({group, sprites});
        // The call just starts the work; the frames after it let requests be answered and files
        // stored before the test looks.
        handler->DownloadAllFoodTruckSystemSprites(record);
        RunFrames(4);
    }
};

} // namespace

TEST(RemoteSprites, AVersionIsAFileOfItsOwnAndACachedFileNeedsNoRequest) {
    Sprites s;
    s.served["http://cdn.test/bg.png"] = Png(4, 2);
    EXPECT_EQ(s.handler->getRemoteSpriteByID("A1", "bg"), "") << "no group before the first notification";

    // Group, id and version are joined into the file name inside the group's folder: "A1", "bg"
    // and "3" give "A1/A1bg3". The sprite name is that path behind "remote/".
    s.Notify("A1", {{"bg", "http://cdn.test/bg.png", "3"}});
    EXPECT_TRUE(s.files.Exists("A1/A1bg3"));
    EXPECT_EQ(s.handler->getRemoteSpriteByID("A1", "bg"), "remote/A1/A1bg3");
    auto stored = RemoteSpritesHandler::LoadImage("A1/A1bg3");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->width, 4); // NOLINT(bugprone-unchecked-optional-access): asserted above

    // A new version has a new file name, so the old file does not count as cached and a download
    // follows. The file of version 3 is left on disk.
    s.Notify("A1", {{"bg", "http://cdn.test/bg.png", "4"}});
    EXPECT_TRUE(s.files.Exists("A1/A1bg4"));
    EXPECT_TRUE(s.files.Exists("A1/A1bg3"));
}

TEST(RemoteSprites, ACachedFileShowsAtOnceWithoutARequest) {
    Sprites s;
    // The file has to carry the exact name the record below leads to, or the handler would not
    // find it and would send a request.
    s.files.Write("A1/A1bg3", Png(2, 2));
    auto record = MakeShared<GameRemoteData::RFoodTruckSpriteData>();
    record->foodTruckSpriteData.push_back({"A1", {{"bg", "http://cdn.test/bg.png", "3"}}});
    s.handler->DownloadAllFoodTruckSystemSprites(record);
    // Checked before a frame has run: a cached sprite is available as soon as the call returns.
    EXPECT_EQ(s.handler->getRemoteSpriteByID("A1", "bg"), "remote/A1/A1bg3");
    s.RunFrames(2);
    EXPECT_TRUE(s.http.sent.empty());
}

TEST(RemoteSprites, AFailedImageAddsNothingAndKeepsNoFileWhileTheOthersShow) {
    Sprites s;
    s.served["http://cdn.test/ok.png"] = Png(2, 2);
    // This address answers 200 with a web page, so the status alone does not show the failure; the
    // bytes have to be refused as an image. The missing one fails with 404 instead.
    s.served["http://cdn.test/page.png"] = "<html>Not found</html>";
    s.Notify("B2", {{"missing", "http://cdn.test/none.png", "1"},
                    {"page", "http://cdn.test/page.png", "1"},
                    {"ok", "http://cdn.test/ok.png", "1"}});
    EXPECT_EQ(s.handler->getRemoteSpriteByID("B2", "ok"), "remote/B2/B2ok1");
    EXPECT_EQ(s.handler->getRemoteSpriteByID("B2", "missing"), "");
    EXPECT_EQ(s.handler->getRemoteSpriteByID("B2", "page"), "");
    // Only the good image may leave a file. A stored page would pass for a cached sprite at the
    // next notification.
    EXPECT_EQ(s.files.ListFiles("B2"), std::vector<std::string>{"B2ok1"});
}

TEST(RemoteSprites, IdsThatWouldLeaveTheFolderAreRefused) {
    Sprites s;
    s.served["http://cdn.test/x.png"] = Png(2, 2);
    // Group, id and version all end up in a path, so each is tried with text that would change the
    // folder. The address itself is served, so the empty request list shows that the refusal comes
    // before the download.
    s.Notify("..", {{"x", "http://cdn.test/x.png", "1"}});
    s.Notify("C3", {{"../x", "http://cdn.test/x.png", "1"},
                    {"x", "http://cdn.test/x.png", "a/b"},
                    {"x", "http://cdn.test/x.png", ".."}});
    EXPECT_TRUE(s.http.sent.empty());
    EXPECT_TRUE(s.files.ListFolders("").empty());
    EXPECT_EQ(s.handler->getRemoteSpriteByID("C3", "x"), "");
}

TEST(RemoteSprites, ASecondHandlerRemovesItself) {
    Sprites s;
    auto second = Object::Create("Another")->AddComponent<RemoteSpritesHandler>();
    // The second handler is gone after one frame, which turns its reference false, while Instance
    // still gives the first.
    s.RunFrames(1);
    EXPECT_TRUE(RemoteSpritesHandler::Instance().SameAs(s.handler));
    EXPECT_FALSE(second);
}

TEST(RemoteSprites, AScreenShowsTheDownloadedSpriteAndKeepsTheAuthoredOneOtherwise) {
    Sprites s;
    s.files.Write("T1/T1truck2", Png(2, 2));
    auto record = MakeShared<GameRemoteData::RFoodTruckSpriteData>();
    record->foodTruckSpriteData.push_back({"T1", {{"truck", "http://cdn.test/truck.png", "2"}}});
    s.handler->DownloadAllFoodTruckSystemSprites(record);

    auto screen = Object::Create("Screen");
    // The screen stays inactive while its parts are set up, because FetchRemoteSprite picks its
    // sprites when the screen becomes active and needs GroupId and the image list by then.
    screen->SetActive(false);
    auto truck = Object::Create("Truck", screen)->AddComponent<Image>();
    auto sign = Object::Create("Sign", screen)->AddComponent<Image>();
    truck->sprite = "authored_truck";
    sign->sprite = "authored_sign";
    auto fetch = screen->AddComponent<FetchRemoteSprite>();
    fetch->GroupId = "T1";
    // Group T1 has a sprite for "truck" but none for "sign", so the second image must keep the
    // authored name instead of being blanked.
    fetch->RemoteImageComponents = {{truck, {"truck", "", ""}}, {sign, {"sign", "", ""}}};
    screen->SetActive(true);
    EXPECT_EQ(truck->sprite, "remote/T1/T1truck2");
    EXPECT_EQ(sign->sprite, "authored_sign");
}
