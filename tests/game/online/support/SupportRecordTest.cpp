#include "../../store/StoreFixture.h"
#include "base/Json.h"
#include "base/Text.h"
#include "game/online/services/support/SupportChatManager.h"
#include "platform/services/SupportChat.h"

#include <gtest/gtest.h>

namespace {

/// A support client that keeps the last player record it was sent.
class RecordingChat : public platform::SupportChat {
public:
    User last;
    void Initialize(const std::string&, const std::string&, const std::string&, Callbacks) override {}
    void UpdateUser(const User& user) override { last = user; }
    void SetPushToken(const std::string&, const std::string&) override {}
    void ShowFAQs(bool, const Conversation&) override {}
    void ShowConversation(const Conversation&) override {}
    void Poll() override {}
};

class SupportRecordTest : public store_testing::StoreTest {
protected:
    ~SupportRecordTest() override {
        SupportChatManager::Use(nullptr, nullptr, {});
        if (object) DestroyImmediate(object);
    }
    RecordingChat chat;
    Ref<Object> object;
};

// The money spent goes to support as the amount the purchases add up to, written as a decimal: 31.99, not the
// binary value of the float behind it.
TEST_F(SupportRecordTest, TheMoneySpentIsWrittenAsItsDecimalValue) {
    Start();
    SupportChatManager::Use(&chat, nullptr, {});
    object = Object::Create("Support");
    auto manager = object->AddComponent<SupportChatManager>();
    for (float spent : {31.99f, 0.99f, 4.99f + 9.99f}) {
        facade->GetPlayerData()->dollarSpent = spent;
        manager->UpdateUserInfo();
        auto record = ParseJson(chat.last.customData);
        EXPECT_EQ(record["money_spent"].AsString(), ToText(spent));
    }
    facade->GetPlayerData()->dollarSpent = 31.99f;
    manager->UpdateUserInfo();
    EXPECT_EQ(ParseJson(chat.last.customData)["money_spent"].AsString(), "31.99");
}

} // namespace
