#include "game/helpers/text/PlayerNames.h"

#include <gtest/gtest.h>

namespace Halberd {
namespace {

using enum PlayerNames::Spelling;

constexpr std::string_view ISOLATE = "\u2068";
constexpr std::string_view END_OF_ISOLATE = "\u2069";

std::string Isolated(std::string_view name)
{
    return std::string(ISOLATE).append(name).append(END_OF_ISOLATE);
}

TEST(PlayerNamesTest, TheServerKnowsTheNameAndNumberPlainInEitherSpelling)
{
    EXPECT_EQ(PlayerNames::Plain("Ada", 42), "Ada #42");
    EXPECT_EQ(PlayerNames::Plain("Ann", 42, JOINED), "Ann#42");
    EXPECT_EQ(PlayerNames::Plain("علی‌رضا", 1), "علی‌رضا #1");
    EXPECT_EQ(PlayerNames::Number(1001), "#1001");
}

TEST(PlayerNamesTest, AScreenIsolatesANameThatReadsRightToLeftSoThatItsNumberStandsOnItsRight)
{
    EXPECT_EQ(PlayerNames::Shown("Marrow", 1001), "Marrow #1001");
    EXPECT_EQ(PlayerNames::Shown("김수한무거북이와두루미삼천갑자동", 1), "김수한무거북이와두루미삼천갑자동 #1");
    EXPECT_EQ(PlayerNames::Shown("علی‌رضا", 1), Isolated("علی‌رضا") + " #1");
    EXPECT_EQ(PlayerNames::Shown("דני", 7, JOINED), Isolated("דני") + "#7");
}

TEST(PlayerNamesTest, APlainNameAndNumberShowsAsTheSameNameAndNumberWould)
{
    const std::pair<std::string_view, std::string> cases[] = {
        {"Marrow #1001", "Marrow #1001"},
        {"علی‌رضا #1", Isolated("علی‌رضا") + " #1"},
        {"דני#7", Isolated("דני") + "#7"},
        {"علی‌رضا  #1", Isolated("علی‌رضا") + "  #1"},
        {"مریم", Isolated("مریم")},
        {"#مریم", Isolated("#مریم")},
        {"مریم #", Isolated("مریم #")},
        {"مریم #1a", Isolated("مریم #1a")},
        {"", ""},
    };
    for (const auto& [plain, shown] : cases) {
        EXPECT_EQ(PlayerNames::Shown(plain), shown) << plain;
    }
    EXPECT_EQ(PlayerNames::Shown(PlayerNames::Plain("علی‌رضا", 1)), PlayerNames::Shown("علی‌رضا", 1));
}

} // namespace
} // namespace Halberd
