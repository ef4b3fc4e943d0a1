/*
 * Opens the guild's war company screen over a filled roster and checks the soldiers' tokens, the
 * countdown and the filter's title. The fixture gives the guild a war whose dates SetDates derives
 * from the server's clock. Tests alter the war and then call Enter; the countdown test also moves
 * the dates while the screen is open, to see it leave by itself. Soldiers are picked by their
 * index in the session and found on screen by name.
 */
#include "base/text/Unicode.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "framework/states/StateMachine.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/states/GuildStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/guild-war/GuildEnlistmentCollectionView.h"
#include "support/game/Roster.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

constexpr const char* SCREEN = "GuildEnlistmentCollectionScreen";
constexpr const char* TILES = "GuildEnlistmentCollectionScreen/Root/List/Viewport/Content";

// Takes the path from the scene's root object, whose name is part of it, so that the paths built
// on TILES can be passed as they are.
SceneObject& Object(std::string_view path)
{
    SceneObject* found = Global<Scenes>().Find(SCREEN)->Find(path);
    EXPECT_TRUE(found) << path;
    return *found;
}

std::string TextOf(std::string_view path)
{
    return Object(path).RequireComponent<CustomText>().GetText();
}

/// The war company of a guild enlisting until its matchmaking, with its battles an hour later.
class WarCompany : public ServedGameTest
{
protected:
    WarCompany()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        FillRoster(Get<PlayerProgressionModel>(), Get<PlayerSessionModel>());
        GuildModel& guilds = Get<GuildModel>();
        guilds.ownGuild = New<GuildConfig>();
        guilds.ownGuild->war = New<GuildPvpWarConfig>();
        // Battles in three hours put the matchmaking two hours ahead, so the guild starts with
        // time left to enlist.
        SetDates(3 * 3600);
    }

    /// The battles `seconds` from now, the matchmaking an hour before them.
    void SetDates(int seconds)
    {
        GuildPvpWarConfig& war = *Get<GuildModel>().ownGuild->war;
        // One reading of the clock serves the three dates, which keeps their distances exact. With
        // 1800 seconds, the matchmaking lies half an hour back, the battles half an hour ahead,
        // and the end a day after the battles.
        const DateTime now = Get<DateModel>().GetCurrentServerUtcDateTime();
        const auto text = [](DateTime date) { return date.ToIsoText() + "Z"; };
        war.matchmakingDate = text(now.AddSeconds(seconds - 3600));
        war.battleDate = text(now.AddSeconds(seconds));
        war.endDate = text(now.AddSeconds(seconds + 86400));
    }

    void Enter()
    {
        States().ChangeState<GuildEnlistmentCollectionState>();
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(SCREEN) != nullptr; }));
        RunSeconds(1.5);
    }

    /// The tile that shows the soldier, by its name.
    static std::string TileOf(const std::string& firstName)
    {
        // Inactive tiles are passed over, so a name left on a hidden one cannot match. The
        // comparison is exact, and the tiles show names in capitals, which is why callers pass the
        // result of NameOf.
        for (const Ref<SceneObject>& tile : Object(TILES).Children()) {
            if (tile->IsActiveSelf() && tile->Find("Name")->RequireComponent<CustomText>().GetText() == firstName) {
                return fmt::format("{}/{}", TILES, tile->Name());
            }
        }
        ADD_FAILURE() << "no tile for " << firstName;
        return TILES;
    }

    // The index is a position in the session's list; the id found there leads to the progression.
    // Both come from FillRoster in the fixture.
    SoldierProgression& Soldier(int index)
    {
        const uint32_t id = Get<PlayerSessionModel>().allSoldiers.at(index)->soldierId;
        return *Get<PlayerProgressionModel>().soldierIdToSoldierProgression.At(id);
    }

    std::string NameOf(const SoldierProgression& soldier) const
    {
        return Unicode::ToUpper(Get<SoldiersConfigModel>().GetSoldierConfigById(soldier.soldierId)->FirstName());
    }
};

TEST_F(WarCompany, EachSoldierShowsTheTokensTowardItsNextGuildRankAndAGuildAtTheTopShowsMax)
{
    SoldierProgression& collecting = Soldier(0);
    SoldierProgression& topped = Soldier(1);
    Get<GuildModel>().ownGuild->war->shardCountBySoldierId.Set(collecting.soldierId, 7);
    // The ranks are set in the war and not on the soldiers: opening the screen has to carry them
    // over to guildRank, which is checked after Enter.
    Get<GuildModel>().ownGuild->war->unlockedSoldiers = {{collecting.soldierId, 1}, {topped.soldierId, 10}};
    Enter();
    const int rankMax =
        static_cast<int>(Get<ConstantsConfigModel>().constantsById.At(ConstantsIdHelper::SOLDIER_RANK_MAX));
    ASSERT_EQ(topped.guildRank, 10) << "the war's ranks are the collection's while it shows";
    // Ties the rank 10 given above to the configured maximum. If the sample's constant changed,
    // the test would stop here instead of failing on the text MAX without a reason.
    ASSERT_EQ(rankMax, 10);
    EXPECT_EQ(TextOf(TileOf(NameOf(topped)) + "/Token/Count"), "MAX");
    // rfind with position 0 tests the beginning only: the 7 tokens held are fixed, while the
    // number needed for the next rank is left to the configuration.
    EXPECT_EQ(TextOf(TileOf(NameOf(collecting)) + "/Token/Count").rfind("7/", 0), 0u);
    EXPECT_EQ(TextOf("GuildEnlistmentCollectionScreen/Root/Tools/Filter/Title"), "FILTERS");
}

TEST_F(WarCompany, TheCountdownTurnsRedInTheLastHourAndTheBattlesSendAnEnlistingGuildBackToItsHub)
{
    SetDates(1800);
    Enter();
    const CustomText& subtitle =
        Object("GuildEnlistmentCollectionScreen/Root/Header/SubTitle").RequireComponent<CustomText>();
    // Of the 1800 seconds, Enter uses up at least 1.5, so the countdown has dropped from 30 to 29
    // minutes. Comparing the beginning alone leaves the seconds open.
    EXPECT_EQ(subtitle.SeenText().rfind("WAR BEGINS IN 29m", 0), 0u) << subtitle.SeenText();
    EXPECT_EQ(subtitle.GetColor(), CustomColorHelper::ALERT_RED);

    Get<GuildModel>().ownGuild->war->state = GuildPvpState::ENLISTMENT;
    // Moves the battles one second into the past under the open screen; the 1.5 seconds that
    // follow give it time to notice and change state.
    SetDates(-1);
    RunSeconds(1.5);
    EXPECT_TRUE(States().CurrentState()->Is<GuildHUBState>());
}

// Calls the title's function directly, without opening the screen: 50 shown of 50 gives no number,
// 12 of 50 gives the 12.
TEST_F(WarCompany, TheFiltersTitleCountsTheSoldiersShownOnlyWhenTheFilterLeavesSomeOut)
{
    EXPECT_EQ(GuildEnlistmentCollectionView::FilterTitle(50, 50), "Filters");
    EXPECT_EQ(GuildEnlistmentCollectionView::FilterTitle(12, 50), "Filters(12)");
}

} // namespace
} // namespace Testing
