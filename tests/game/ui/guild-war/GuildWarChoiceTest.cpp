/*
 * Opens the guild war choice screen on a hand-filled war and checks its panels, its fight button
 * and the popup that lists the battles. The fixture puts three guilds in the group and gives the
 * player one battle; a test changes the guild model first and then calls Enter, which changes
 * state and waits for the scene. Tests that go through several cases return to the hub, or close
 * the popup, between rounds, so that each round waits for something newly opened.
 */
#include "engine/scene/Scenes.h"
#include "framework/core/GameParts.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateMachine.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpLeaderboards.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/states/GuildStates.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

constexpr const char* SCREEN = "GuildWarChoiceScreen";

// Paths are relative to the root object, which bears the scene's own name: "Root/Fight" is sought
// as "GuildWarChoiceScreen/Root/Fight". The scene must be loaded already, so Enter comes first.
SceneObject& Object(std::string_view path)
{
    SceneObject* found = Global<Scenes>().Find(SCREEN)->Find(std::string("GuildWarChoiceScreen/") + std::string(path));
    EXPECT_TRUE(found) << path;
    return *found;
}

std::string TextOf(std::string_view path)
{
    return Object(path).RequireComponent<CustomText>().GetText();
}

// The id serves as the name too. A rank of 0 means no place yet, which the screen words as
// UNRANKED.
Ref<GuildPvpWarGuildLeaderboardConfig> Line(const std::string& id, const std::string& icon, int rank)
{
    auto line = New<GuildPvpWarGuildLeaderboardConfig>();
    line->id = id;
    line->name = id;
    line->icon = icon;
    line->rank = rank;
    return line;
}

/// The war choice of Harbour Rats, at war with two other guilds, the player with a battle behind him.
class GuildWarChoice : public ServedGameTest
{
protected:
    GuildWarChoice()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        GuildModel& guilds = Get<GuildModel>();
        guilds.ownGuild = New<GuildConfig>();
        guilds.ownGuild->name = "Harbour Rats";
        guilds.ownGuild->icon = "GP_01";
        guilds.ownGuild->war = New<GuildPvpWarConfig>();
        guilds.ownGuild->war->state = GuildPvpState::WAR;
        // Five hours ahead of the server's clock, so that the war in state WAR is still running
        // when the screen opens.
        guilds.ownGuild->war->endDate = Get<DateModel>().GetCurrentServerUtcDateTime().AddHours(5).ToIsoText() + "Z";
        guilds.playerInfo = New<GuildPvpPlayerConfig>();
        guilds.playerInfo->battle = 1;
        guilds.leaderboards = New<GuildPvpLeaderboardGroupConfig>();
        // The order here, not the rank, decides the panels: with the own guild taken out, A fills
        // Other1 although unranked, B fills Other2 although first, and nothing is left for Other3.
        guilds.leaderboards->guildLeaderboardSortedById = {Line("A", "", 0), Line("B", "GP_02", 1),
                                                           Line("OWN", "GP_01", 2)};
        guilds.leaderboards->ownGuildLeaderboard = guilds.leaderboards->guildLeaderboardSortedById.back();
    }

    // Waits for the scene to load, then gives it 1.5 seconds before its texts and button states
    // are read. Call it after the model is set.
    void Enter()
    {
        States().ChangeState<GuildWarChoiceState>();
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(SCREEN) != nullptr; }));
        RunSeconds(1.5);
    }

    // The button keeps its state as a plain id; the cast turns it into the enum so that
    // expectations can name the state.
    static ButtonStateEnum FightState()
    {
        return static_cast<ButtonStateEnum>(
            Object("Root/Fight").RequireComponent<HB_StandardButton>().CurrentStateId().value);
    }
};

TEST_F(GuildWarChoice, AGroupOfThreeFillsTheOwnPanelAndTwoOthersAndHidesTheThird)
{
    Enter();
    EXPECT_EQ(TextOf("Root/Header/SubTitle"), "BATTLES WON 1/3");
    EXPECT_EQ(TextOf("Root/Guilds/Own/Position"), "#2");
    EXPECT_EQ(TextOf("Root/Guilds/Other1/Position"), "UNRANKED") << "place 0 shows no rank";
    EXPECT_EQ(TextOf("Root/Guilds/Other2/Position"), "#1");
    EXPECT_TRUE(Object("Root/Guilds/Other2/Portrait/Halo").IsActiveSelf()) << "the leading guild is haloed";
    EXPECT_FALSE(Object("Root/Guilds/Other3").IsActiveSelf());
    EXPECT_FALSE(Object("Root/Mvp").IsActiveSelf()) << "nobody has scored yet";
    EXPECT_EQ(FightState(), ButtonStateEnum::CALL_TO_ACTION);
}

TEST_F(GuildWarChoice, TheFightIsLockedForASpectatorWithoutLivesOrWithEveryBattleFought)
{
    struct Case
    {
        bool isSpectator;
        int warLost;
        int battle;
    };
    // Each case has a single cause for the lock: a spectator with nothing lost or fought, three
    // losses after one battle, and three battles without a loss. A regression in one cause
    // therefore cannot hide behind another.
    for (const Case& test : {Case{true, 0, 0}, Case{false, 3, 1}, Case{false, 0, 3}}) {
        SCOPED_TRACE(fmt::format("spectator {} lost {} battle {}", test.isSpectator, test.warLost, test.battle));
        GuildModel& guilds = Get<GuildModel>();
        guilds.isSpectator = test.isSpectator;
        guilds.playerInfo->warLost = test.warLost;
        guilds.playerInfo->battle = test.battle;
        Enter();
        EXPECT_EQ(FightState(), ButtonStateEnum::LOCK);
        EXPECT_EQ(Object("Root/Header/SubTitle").IsActiveSelf(), !test.isSpectator);
        // Leaves the screen so that the next Enter opens it afresh with that round's values,
        // instead of finding the scene of this one.
        States().ChangeState<GuildHUBState>();
        RunFrames(2);
    }
}

/// A battle's points follow their label after a spaced colon, whatever the language.
TEST_F(GuildWarChoice, TheBattlesPopupGivesABattlesPointsAfterTheirLabel)
{
    GuildPvpBattleConfig battle;
    battle.pointsPerWin = 100;
    Get<GuildModel>().ownGuild->war->battles = {battle};
    // The label changes with the language, but the space on both sides of the colon must stay,
    // even in English and Japanese, where it is not customary.
    const struct
    {
        const CultureInfoEx& culture;
        std::string subTitle;
    } CASES[] = {
        {CultureHelper::EN_US, "Points : 100"},
        {CultureHelper::FR_FR, "Points : 100"},
        {CultureHelper::DE_DE, "Punkte : 100"},
        {CultureHelper::JA_JP, "ポイント : 100"},
    };
    LoadPopups();
    Enter();
    for (const auto& [culture, subTitle] : CASES) {
        SCOPED_TRACE(culture.name);
        // The language changes while the choice screen stays open; the popup is opened afterwards,
        // so its text is built in the new one.
        UseSampleTexts(culture);
        Tap(Object("Root/Battles"));
        ASSERT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() != nullptr; }));
        RunSeconds(1);
        // Valid only while the popup is open, hence taken anew in each round and not used after
        // the wait that follows Close.
        IPopup& popup = *Game::Instance().popup.CurrentPopup();
        EXPECT_EQ(popup.Owner().Find("Root/Battle/SubTitle")->RequireComponent<CustomText>().GetText(), subTitle);
        popup.Close();
        // Without this wait, the next round's check for a current popup could be met by the one
        // still closing, and its text would be in the previous language.
        ASSERT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() == nullptr; }));
    }
}

} // namespace
} // namespace Testing
