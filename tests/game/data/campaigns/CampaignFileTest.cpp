/*
 * Parses a small campaign file, fills the config model from it and checks the links, the converted
 * columns and the errors. CampaignParser turns the text into three lists, and FillCollections then
 * indexes them, orders them and links neighbours. The tests that read the file go through Load,
 * and the damaged variants are made by replacing text in the one sound file, so a change to that
 * text can affect several tests.
 */
#include "base/text/Strings.h"
#include "framework/game/Game.h"
#include "game/data/arenas/ArenaType.h"
#include "game/data/campaigns/CampaignParser.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/ShowDesyncPopupAndRestartCommand.h"
#include "support/Throws.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Ids = std::vector<uint32_t>;

// Campaigns and chapters are listed out of order.
constexpr char CAMPAIGNS[] = R"({
    "PvE_Campaign_Converter": [
        {"Campaign_ID_CRC": 2924450512, "Index": 2, "Campaign_Name": "Hard"},
        {"Campaign_ID_CRC": 379006196, "Index": 1, "Campaign_Name": "Normal", "Intro_Video": "v",
         "Display_In_Hub": true}],
    "PvE_Chapter_Converter": [
        {"Campaign_ID_CRC": 379006196, "Chapter_ID": "N2", "Chapter_ID_CRC": 2, "Index": 2,
         "Chapter_Difficulty": "NORMAL", "Outro_Video": "v"},
        {"Campaign_ID_CRC": 379006196, "Chapter_ID": "N1", "Chapter_ID_CRC": 1, "Index": 1,
         "Chapter_Difficulty": "NORMAL"},
        {"Campaign_ID_CRC": 2924450512, "Chapter_ID": "H1", "Chapter_ID_CRC": 3, "Index": 1,
         "Chapter_Difficulty": "HARD"},
        {"Campaign_ID_CRC": 2924450512, "Chapter_ID": "H2", "Chapter_ID_CRC": 4, "Index": 2,
         "Chapter_Difficulty": "HARD"}],
    "PvE_Chapter_Params": [
        {"Chapter_ID_CRC": 2, "Type_Gating": "hard", "Obey_Gating": "obey_one", "Type_Param": "Grade"},
        {"Chapter_ID_CRC": 2, "Type_Gating": "Soft", "Obey_Gating": "OBEY_ALL", "Type_Param": "grade",
         "Value_Boost": 15}],
    "PvE_Mission_Converter": [
        {"Chapter_CRC": 1, "Mission_ID": "A", "Mission_ID_CRC": 11, "Environment": "dam"},
        {"Chapter_CRC": 1, "Mission_ID": "B", "Mission_ID_CRC": 12, "Environment": "new york", "Battle": "12_boss",
         "Entry_Price": 6, "Simulation_Cost": 2, "Surprise_Wave": true, "Mission_Timer": 90, "Intro": true},
        {"Chapter_CRC": 2, "Mission_ID": "NORMAL_02_06", "Mission_ID_CRC": 21, "Environment": "dam"},
        {"Chapter_CRC": 3, "Mission_ID": "C", "Mission_ID_CRC": 31, "Environment": "dam"}]})";

class CampaignFileTest : public Testing::EngineTest
{
protected:
    // Resets the model before filling it, so it can be called again after an earlier load threw
    // halfway. The parsing comes first, so a parse error leaves the model as it was.
    void Load(std::string_view text)
    {
        std::vector<Ref<CampaignConfig>> campaigns;
        std::vector<Ref<ChapterConfig>> chapters;
        std::vector<Ref<MissionConfig>> missions;
        CampaignParser::Parse(text, campaigns, chapters, missions);
        model.Reset();
        model.FillCollections(campaigns, chapters, missions);
    }

    // Gives the previous, next and hard chapter in that order, with 0 where there is none.
    Ids ChapterLinks(uint32_t id)
    {
        const ChapterConfig& chapter = *model.chaptersById.At(id);
        return {chapter.previousChapterId, chapter.nextChapterId, chapter.hardChapterId};
    }

    Ids MissionLinks(uint32_t id)
    {
        const MissionConfig& mission = *model.missionsById.At(id);
        return {mission.previousMissionId, mission.nextMissionId};
    }

    CampaignsConfigModel model;
};

TEST_F(CampaignFileTest, LinksChaptersAndChainsMissionsWithinEachCampaign)
{
    Load(CAMPAIGNS);
    // Chapters follow their Index and not their place in the file. N1 pairs with H1 and N2 with
    // H2, which share an Index across the campaigns, and hard chapters have no hard counterpart.
    EXPECT_EQ(ChapterLinks(1), (Ids{0, 2, 3}));
    EXPECT_EQ(ChapterLinks(2), (Ids{1, 0, 4}));
    EXPECT_EQ(ChapterLinks(3), (Ids{0, 0, 0}));
    EXPECT_EQ(ChapterLinks(4), (Ids{3, 0, 0}));
    // The mission chain crosses chapters but not campaigns: 12 ends chapter 1 and leads to 21 in
    // chapter 2, while 21 does not lead on to 31 in the hard campaign.
    EXPECT_EQ(MissionLinks(12), (Ids{11, 21}));
    EXPECT_EQ(MissionLinks(21), (Ids{12, 0}));
    EXPECT_EQ(MissionLinks(31), (Ids{0, 0}));

    constexpr uint32_t NORMAL = CampaignsConfigModel::NORMAL_CAMPAIGN_ID;
    constexpr uint32_t HARD = CampaignsConfigModel::HARD_CAMPAIGN_ID;
    // The hard campaign is listed first in the file but has Index 2, so it comes second here.
    EXPECT_EQ(model.campaignsDisplayedInCampaignChoice, (Ids{NORMAL, HARD}));
    EXPECT_EQ(model.campaignsDisplayedInHUB, Ids{NORMAL});
    EXPECT_EQ(model.CountMissionsInCampaign(NORMAL), 3);
    EXPECT_EQ(model.GetChapterObjectivesCount(1), 3) << "one of its two missions is free";
    EXPECT_EQ(CampaignHelper::GetCampaignIdFromChapterId(model.orderedChapterIdsByCampaignId, 4), HARD);
    EXPECT_EQ(CampaignHelper::MissionIdThatUnlockedHardMode(), 21u);

    // The line shows the previous chapter, the chapter itself, the next one and the hard one in
    // brackets. N1 has no previous chapter, hence the gap before the first bar.
    model.ConditionalLogChapters({model.chaptersById.At(1)});
    EXPECT_EQ(console.Take("[Campaign Init] Chapter :  | N1 | N2 [H1]"), 1);
}

TEST_F(CampaignFileTest, ConvertsTheColumns)
{
    Load(CAMPAIGNS);
    const MissionConfig& mission = *model.missionsById.At(12);
    // The number at the front of "12_boss" is the battle id. Mission 11 has no Battle column and
    // gets 0.
    EXPECT_EQ(mission.battleId, 12);
    EXPECT_EQ(mission.arenaId, static_cast<int>(ArenaType::NEW_YORK));
    EXPECT_EQ(mission.entryPrice, Price(ItemIdHelper::CAMPAIGN_ENERGY, 6));
    EXPECT_EQ(mission.simulationPrice, Price(ItemIdHelper::AUTOWIN_TOKEN, 2));
    EXPECT_EQ(mission.timeOut, 90);
    EXPECT_EQ(mission.displayedWavesCount, 2);
    EXPECT_TRUE(mission.ShowIntro());
    EXPECT_FALSE(mission.ShowOutro());
    EXPECT_EQ(model.missionsById.At(11)->battleId, 0);

    const ChapterConfig& chapter = *model.chaptersById.At(2);
    ASSERT_EQ(chapter.parameters.size(), 2u);
    EXPECT_EQ(chapter.parameters[0].type, GatingType::HARD);
    EXPECT_EQ(chapter.parameters[0].obediance, GatingObediance::OBEY_ONE);
    // Type_Gating and Obey_Gating match in any case, but Type_Param does not: "Grade" gives
    // GEAR_MOD_LEVEL, while "grade" gives NONE without an error.
    EXPECT_EQ(chapter.parameters[0].paramType, GatingParamType::GEAR_MOD_LEVEL);
    EXPECT_EQ(chapter.parameters[1].paramType, GatingParamType::NONE);
    EXPECT_EQ(chapter.parameters[1].bonusStatPercent, 15);
    // The name is built from the lower-cased chapter id, and for a campaign from its name. Without
    // a video column it stays empty.
    EXPECT_EQ(chapter.OutroVideoBundleName(), "outro_video_n2_assets");

    const CampaignConfig& campaign = *model.campaignsById.At(chapter.campaignId);
    EXPECT_EQ(campaign.IntroVideoBundleName(), "intro_video_normal_assets");
    EXPECT_EQ(campaign.OutroVideoBundleName(), "");
}

TEST_F(CampaignFileTest, NamesWhatIsWrongInADamagedFile)
{
    // Each case swaps one text and gives a part that the message must contain. The opening brace
    // before Chapter_ID_CRC limits that swap to the parameter rows. Mission 31 first gets an id
    // already in use, then an unknown chapter. Moving it to chapter 4 leaves H1 without missions
    // ahead of H2, though an empty H2 at the end is accepted in the sound file. Index 0 puts the
    // hard campaign ahead of the normal one, which the message names.
    const struct
    {
        const char* sound;
        const char* damaged;
        const char* named;
    } cases[] = {
        {R"("HARD")", R"("Hard")", "H1"},
        {"obey_one", "obey_two", "N2"},
        {"new york", "atlantis", "ATLANTIS"},
        {"12_boss", "boss", "/B"},
        {R"({"Chapter_ID_CRC": 2,)", R"({"Chapter_ID_CRC": 77,)", "77"},
        {R"("Mission_ID_CRC": 31)", R"("Mission_ID_CRC": 21)", "21"},
        {R"("Chapter_CRC": 3)", R"("Chapter_CRC": 88)", "88"},
        {R"("Chapter_CRC": 3)", R"("Chapter_CRC": 4)", "H2"},
        {R"("Index": 2, "Campaign_Name")", R"("Index": 0, "Campaign_Name")", "379006196"},
    };
    for (const auto& [sound, damaged, named] : cases) {
        const std::string message = Testing::ThrownMessage([&] { Load(Strings::Replace(CAMPAIGNS, sound, damaged)); });
        EXPECT_TRUE(Strings::Contains(message, named)) << damaged << ": " << message;
    }
}

TEST_F(CampaignFileTest, AnUnknownChapterRestartsTheGame)
{
    int restarts = 0;
    const auto handler = CommandHandler::Unowned([&](const AnyCommand&) { ++restarts; });
    Game::Instance().dispatcher.BindHandler(TypeOf<ShowDesyncPopupAndRestartCommand>(), handler);

    // Nothing has been loaded, so chapter 9 is unknown. The lookup logs and throws, and it also
    // leads to a restart command, which the handler has counted once the frames have run.
    EXPECT_THROW(model.GetChapterObjectivesCount(9), KeyNotFoundError);
    EXPECT_GE(console.Take("Unable to find key = 9, in dictionary"), 1);
    RunFrames();
    EXPECT_EQ(restarts, 1);
}

} // namespace
} // namespace Halberd
