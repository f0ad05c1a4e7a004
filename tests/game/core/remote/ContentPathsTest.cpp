/*
 * Checks how content addresses are built from a base address and the app version, how paths are
 * normalised, and which storage reference survives when there are two. The base address and the
 * event path are set through static calls, so the order of the steps in the first test matters.
 */
#include "RemoteFixture.h"
#include "game/core/remote/paths/PathHelper.h"
#include "game/core/remote/paths/RemoteStorageReference.h"
#include "game/core/remote/paths/S3Client.h"
#include "game/core/remote/records/RAssetBundlesLinkData.h"

#include <gtest/gtest.h>

using com::tarvo::qel::build::S3Client;

TEST(ContentPaths, AddressesFollowTheBaseAddressAndTheAppVersion) {
    remote_test::RemoteServices services;
    EXPECT_EQ(S3Client::DefaultCdnURL(), "http://backend.test/cdn") << "the backend's own content folder by default";
    // The trailing slash must not show up doubled in the addresses below.
    S3Client::SetDefaultCdnURL("https://cdn.test/");
    EXPECT_EQ(S3Client::BundlePath(), "https://cdn.test/android/asset-bundles/1.2.3/3");
    EXPECT_EQ(S3Client::PermissionPath(), "https://cdn.test/android/asset-bundles/1.2.3/3/upload-lock.txt");
    EXPECT_EQ(S3Client::InboxMessageViewAssetBundlePath(), "https://cdn.test/common/Inbox/v2/Android");
    EXPECT_EQ(S3Client::LocalizationPath(), "https://cdn.test/common/localization");
    EXPECT_EQ(S3Client::LocalizationFontFolderPath(), "localization/fonts");

    // Empty until an event path is set, rather than the bare base address; after that the latest
    // path replaces the earlier one.
    EXPECT_EQ(S3Client::EventAssetBundlePath(), "");
    S3Client::SetCurrentEventBundlePath("events/foodtruck");
    S3Client::SetCurrentEventBundlePath("events/carnival");
    EXPECT_EQ(S3Client::EventAssetBundlePath(), "https://cdn.test/events/carnival");

    GameRemoteData::RAssetBundlesLinkData links;
    // A group with an empty link falls back to the common bundle path.
    links.assetBundleGroups = {{"W01_C02", ""}};
    EXPECT_EQ(links.GetLinkFor("W01_C02"), S3Client::BundlePath());
}

TEST(ContentPaths, PathsLoseDoubledSeparators) {
    remote_test::RemoteServices services;
    using com::tarvo::qel::utils::PathHelper;
    EXPECT_EQ(PathHelper::AsPosixPath("content//cuisines///w01"), "content/cuisines/w01");
    // Both parts bring a separator, and one remains.
    EXPECT_EQ(PathHelper::Combine("content/", "/text"), "content/text");
}

TEST(ContentPaths, TheFirstStorageReferenceWins) {
    remote_test::RemoteServices services;
    auto first = Object::Create("References")->AddComponent<RemoteStorageReference>();
    auto second = Object::Create("References")->AddComponent<RemoteStorageReference>();
    EXPECT_TRUE(RemoteStorageReference::Instance() == first);
    // The frame gives a deferred destruction time to take effect; a reference to a destroyed
    // object then tests false.
    services.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
}
