/*
 * Checks how raw credits become lines with headings, and that a damaged file yields nobody.
 * TryParse fills the raw list, from which PopulateCredits builds the lines.
 */
#include "base/text/Strings.h"
#include "game/data/credits/CreditsParser.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Testing::EngineTest;

using CreditsTest = EngineTest;

TEST_F(CreditsTest, HeadingsOpenEachEntityTeamAndTitle)
{
    const auto model = New<CreditsConfigModel>();
    ASSERT_TRUE(CreditsParser::TryParse(R"({"Credits": [
        {"Entity": "Halberd North", "Team": "Code", "JobTitle": "Engineer", "FirstName": "Ada", "LastName": "Voss"},
        {"Entity": "Halberd South", "Team": "Code", "JobTitle": "Engineer", "FirstName": "Bo", "LastName": "Lind"},
        {"Entity": "Halberd South", "Team": "Sound", "JobTitle": "Engineer", "FirstName": "Cy", "LastName": "Marr"},
        {"Entity": "Friends", "FirstName": "Di", "LastName": "Okoro"}]})",
                                        model->rawCreditsData));
    model->PopulateCredits();

    std::vector<std::string> lines;
    for (const CreditLine& line : model->credits) {
        lines.push_back(EnumName(line.type) + ":" + line.value);
    }
    // Both Halberd entities are shown as "Halberd", so the second opens no new heading. Two names
    // make the title plural. The Sound team repeats its title even though it is the same one, and
    // Friends has neither team nor title.
    EXPECT_EQ(Strings::Join(lines, " "), "Entity:Halberd Team:Code JobTitle:Engineers Name:Ada Voss Name:Bo Lind "
                                         "Team:Sound JobTitle:Engineer Name:Cy Marr Entity:Friends Name:Di Okoro");
}

TEST_F(CreditsTest, ADamagedFileAddsNobody)
{
    // One bad entry, the 7, discards the whole list, including the valid person before it.
    for (const char* text : {"", "not json", "null", R"({"Credits": [{"FirstName": "Ada"}, 7]})"}) {
        std::vector<CreditsData> people;
        EXPECT_FALSE(CreditsParser::TryParse(text, people)) << text;
        EXPECT_TRUE(people.empty());
    }
}

} // namespace
} // namespace Halberd
