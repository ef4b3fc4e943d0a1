/*
 * Checks that a right-to-left sender name is isolated for display while its number stays outside.
 */
#include "game/online/chat/GuildChatHelper.h"

#include <gtest/gtest.h>

namespace Halberd {
namespace {

TEST(GuildChatHelperTest, ARightToLeftSenderKeepsItsNumberOnItsRight)
{
    // U+2068 and U+2069 open and close a directional isolate. Left-to-right and empty names stay
    // unchanged; a leading "#" is isolated with the name.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Marrow #1001", "Marrow #1001"}, {"علی‌رضا #1", "\u2068علی‌رضا\u2069 #1"},
        {"דני#7", "\u2068דני\u2069#7"},   {"مریم", "\u2068مریم\u2069"},
        {"#مریم", "\u2068#مریم\u2069"},   {"", ""},
    };
    for (const auto& [sender, shown] : cases) {
        EXPECT_EQ(GuildChatHelper::ShownSenderName(sender), shown) << sender;
    }
}

} // namespace
} // namespace Halberd
