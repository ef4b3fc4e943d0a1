/*
 * Checks how a player's name and number are spelled for the server and for the screen. The plain
 * form is bare text, while the shown form adds invisible characters that keep the number to the
 * right of the name and let a line break between them. A plain text can also be turned into the
 * shown form, which has to find the number at its end first. The last test lays the shown form out
 * in a narrow box to see that those characters have their effect.
 */
#include "game/helpers/text/PlayerNames.h"

#include "engine/ui/text/TextLayout.h"
#include "support/engine/EngineTest.h"

#include <gtest/gtest.h>

namespace Halberd {
namespace {

using enum PlayerNames::Spelling;

// Between these two marks, text takes its direction from its own first strong letter and does not
// reorder what surrounds it. They are invisible, so a failed comparison may print two texts that
// look alike.
constexpr std::string_view ISOLATE = "\u2068";
constexpr std::string_view END_OF_ISOLATE = "\u2069";
// Allows a line break without showing a gap.
constexpr std::string_view ZERO_WIDTH_SPACE = "\u200B";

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
    EXPECT_EQ(PlayerNames::Shown("דני", 7, JOINED), Isolated("דני") + std::string(ZERO_WIDTH_SPACE) + "#7");
    // The break mark goes into joined names of either direction, while the isolates are left out
    // for a name that reads left to right.
    EXPECT_EQ(PlayerNames::Shown("Ann", 42, JOINED), "Ann\u200B#42");
}

TEST(PlayerNamesTest, APlainNameAndNumberShowsAsTheSameNameAndNumberWould)
{
    // Only a "#" followed by digits up to the end is split off as the number, and the blanks
    // before it are kept as they are. Otherwise the whole text is the name, so "#1a" and a lone
    // "#" land inside the isolates.
    const std::pair<std::string_view, std::string> cases[] = {
        {"Marrow #1001", "Marrow #1001"},
        {"علی‌رضا #1", Isolated("علی‌رضا") + " #1"},
        {"דני#7", Isolated("דני") + std::string(ZERO_WIDTH_SPACE) + "#7"},
        {"Ann#42", "Ann\u200B#42"},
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
    EXPECT_EQ(PlayerNames::Shown(PlayerNames::Plain("דני", 7, JOINED)), PlayerNames::Shown("דני", 7, JOINED));
}

using PlayerNameLinesTest = Testing::EngineTest;

/// A name set as one breaks at its blanks only, and its number is a word of its own, joined to it or not: in a box too
/// narrow for both, the number takes the next line whole, and the name stays whole on the first.
TEST_F(PlayerNameLinesTest, ANameAndItsNumberBreakBetweenThemAndNeverInsideEither)
{
    const Engine::TextSettings name = {
        .font = Engine::Font::FromFamily("Play"), .fontSize = 20, .breaksAtBlanksOnly = true};
    // Chinese may normally break between any two characters, the Latin name offers no blank to
    // break at, and the last name brings the isolates into the layout.
    const std::string_view names[] = {"司马上官欧阳诸葛东方西门南宫长孙", "Maximilianbrookz", "علی‌رضا"};
    for (const std::string_view username : names) {
        for (const PlayerNames::Spelling spelling : {JOINED, SPACED}) {
            const std::string shown = PlayerNames::Shown(username, 87, spelling);
            // Room for the name and the number's first digit, but not for its last.
            const float width = Engine::TextLayout::Measure(PlayerNames::Shown(username, 8, spelling), name).x + 1;
            const Engine::TextLayout layout(shown, name, {0, 0, width, 1000});
            ASSERT_EQ(layout.Lines().size(), 2) << shown;
            EXPECT_EQ(layout.GetFault(), Engine::TextLayout::Fault::NONE) << shown;
            const auto& second = layout.Lines()[1];
            const int numberStart = static_cast<int>(shown.rfind('#'));
            // The second line has to start exactly at the "#". The offset is the one rfind gives,
            // counted in bytes of the shown text and not in letters.
            EXPECT_EQ(layout.Characters()[second.first].source.offset, numberStart) << shown;
        }
    }
}

} // namespace
} // namespace Halberd
