/*
 * Checks the tag a player gets in support and the text that welcomes them.
 */
#include "game/online/services/support/SupportChatManager.h"

#include <gtest/gtest.h>

namespace {

TEST(SupportChat, TheTagFollowsSpendingThenPurchases) {
    struct Case {
        float spent;
        int purchases;
        const char* tag;
    };
    // From 32 spent on, the amount alone decides. Below that the number of purchases does, so 5.0
    // spent with no purchase is still FREE.
    const Case cases[] = {
        {32.0f, 1, "UNICORN"}, {40.5f, 3, "UNICORN"}, {31.99f, 1, "PURCHASER"}, {0.0f, 0, "FREE"}, {5.0f, 0, "FREE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(SupportChatManager::UserTag(c.spent, c.purchases), c.tag);
    }
}

TEST(SupportChat, TheWelcomeNamesThePlayer) {
    EXPECT_EQ(SupportChatManager::WelcomeMessage("Hi {0}, how can we help?", "Mira"), "Hi Mira, how can we help?");
    // An empty text falls back to a built-in greeting.
    EXPECT_EQ(SupportChatManager::WelcomeMessage("", "Mira"), "Hello Mira");
    // A missing text arrives as its key, which is then the welcome as it stands.
    EXPECT_EQ(SupportChatManager::WelcomeMessage("support_welcome_message", "Mira"), "support_welcome_message");
}

} // namespace
