/*
 * Opens the guild information screen against the local server and checks what each rank sees and
 * may do, how the member list is laid out, and how kicking, demoting, mailing and leaving play
 * out. A test may first edit the stored guild, then calls OpenAs, which puts the player in it at a
 * rank, fetches it and shows the screen. From there it taps buttons found by member name, waits
 * for popups by type, and compares the result on the screen, in the client's model or in the
 * server's store.
 */
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Text.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/ui/guild/GuildMailPopups.h"
#include "game/ui/guild/GuildMemberPopups.h"
#include "game/ui/popups/dialogs/Dialogs.h"
#include "server/guilds/GuildStore.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using enum GuildRank;
using testing::ElementsAre;

constexpr const char* IRON_TIDE = "IRON_TIDE";
// These two ids belong to the members whose lines read Marrow and Quillan, unless a test renames
// them.
constexpr const char* LEADER_ID = "sample-IRON_TIDE-1";
constexpr const char* OFFICER_ID = "sample-IRON_TIDE-2";
constexpr const char* SCREEN = "GuildInfoScreen/Root";

/// The information screen of Iron Tide, a sample guild of the local server, in which the player holds a rank.
class GuildInfoScreenTest : public ServedGameTest
{
protected:
    GuildInfoScreenTest()
    {
        UseEmptyScenes({"GuildInfoScreen", "Popup"});
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Popup"}});
        // Loading takes frames, so the fixture waits for the popup scene before it connects and
        // enters the hub.
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("Popup") != nullptr; }));
        Connect();
        States().ChangeState<HUBState>();
    }

    /// The player joined Iron Tide long ago at `rank`; the sample leader steps down to officer for a leader.
    void OpenAs(GuildRank rank)
    {
        const std::string me = Get<PlayerProgressionModel>().id;
        Server().EditGuilds([&](GameServer::GuildStore& guilds) {
            // This is a local copy of the record: the changes below reach the store only through
            // Save.
            GameServer::GuildRecord guild = guilds.Find(IRON_TIDE).value();
            guild.members.Set(me, {.username = "Commander", .createdAt = DateTime(2020, 1, 1), .rank = rank});
            // Without this the guild would have two leaders. Opened as LEADER, it has Marrow and
            // Quillan as officers; opened at another rank, Marrow still leads.
            if (rank == LEADER) {
                guild.members.At(LEADER_ID).rank = OFFICER;
            }
            guilds.Save(guild);
        });
        // The request follows the edit, so that the answer already lists the player as a member at
        // the chosen rank.
        DispatchTessel(nullptr, New<GetGuildHubInfoEvent>(GetGuildHubInfoEvent::GET_GUILD_HUB_INFO, 0, 3));
        ASSERT_TRUE(RunUntil([] { return GameAccessor::GetModel<GuildModel>()->ownGuild != nullptr; }));
        Get<ApplicationStateProxyService>().ChangeState<GuildInfoState>({.ignoreEventCall = true});
        // An empty path finds the screen's root. The scene may not be loaded yet, so null is
        // tested before the active state is read.
        ASSERT_TRUE(RunUntil([] { return Find("") && Find("")->IsActiveInHierarchy(); }));
        RunFrames(3);
    }

    // Gives null both while the scene is not loaded and when the path does not exist, which lets
    // OpenAs poll it. The other callers dereference the result, so they need the screen open and a
    // path that exists.
    static SceneObject* Find(std::string_view path)
    {
        Scene* scene = Global<Scenes>().Find("GuildInfoScreen");
        return scene ? scene->Find(fmt::format("{}{}", SCREEN, path)) : nullptr;
    }

    static bool IsShown(std::string_view path) { return Find(path)->IsActiveInHierarchy(); }

    /// The member line of a player, as the list shows it, with the name isolated.
    static SceneObject& LineOf(std::string_view username)
    {
        SceneObject& content = *Find("/Members/List/Viewport/Content");
        for (const Ref<SceneObject>& line : content.Children()) {
            const Text* name = line->Find("Name")->GetComponent<Text>();
            // Inactive lines are passed over, so a leftover line cannot be found by its old text.
            // The name must match in full, and the first match wins. When none matches, the throw
            // below is what proves that a kicked member has left the list.
            if (line->IsActiveSelf() && name && name->GetText() == username) {
                return *line;
            }
        }
        throw KeyNotFoundError(std::string(username));
    }

    /// A line's button, which the line renames "<line>negativeButton<id>" or "<line>positiveButton<id>".
    static SceneObject& ButtonOf(SceneObject& line, std::string_view kind)
    {
        for (const Ref<SceneObject>& child : line.Children()) {
            // Only the start of the name is compared, since the id at its end is not known here.
            // The line's current name is part of that start, so the search follows a renamed line.
            if (child->Name().starts_with(line.Name() + std::string(kind))) {
                return *child;
            }
        }
        throw KeyNotFoundError(std::string(kind));
    }

    // Waits until the current popup is a T, not just until there is one: where one popup leads to
    // another, as the question about leaving leads to the list of successors, the earlier one may
    // still be current. The static_cast below rests on this wait. The reference is good only while
    // the popup lives.
    template <class T>
    T& CurrentPopup()
    {
        EXPECT_TRUE(RunUntil([] { return dynamic_cast<T*>(Game::Instance().popup.CurrentPopup().Get()) != nullptr; }));
        return static_cast<T&>(*Game::Instance().popup.CurrentPopup());
    }

    static ButtonStateId StateOf(SceneObject& button)
    {
        return button.RequireComponent<HB_StandardButton>().CurrentStateId();
    }

    // Reads the rank from the server's store, so a wait on it shows that an action arrived there
    // and not only in the client. RECRUIT also stands for a player who is not in the guild, so
    // that result does not prove membership.
    GuildRank ServerRank(std::string_view playerId)
    {
        GuildRank rank = RECRUIT;
        Server().EditGuilds([&](GameServer::GuildStore& guilds) {
            const GameServer::GuildRecord guild = guilds.Find(IRON_TIDE).value();
            rank = guild.members.Contains(playerId) ? guild.members.At(playerId).rank : RECRUIT;
        });
        return rank;
    }
};

TEST_F(GuildInfoScreenTest, ARecruitSeesTheMembersButNoneOfTheManagersButtons)
{
    OpenAs(RECRUIT);
    EXPECT_FALSE(IsShown("/Guild/Actions/Mail"));
    EXPECT_FALSE(IsShown("/Guild/Actions/Edit"));
    EXPECT_FALSE(IsShown("/Members/Tabs/Bar/Pending"));
    EXPECT_EQ(StateOf(*Find("/Guild/Actions/Join")), ButtonStateEnum::BAD_ACTION) << "the player's own guild: leave";
    for (const char* name : {"Marrow", "Quillan", "Dessa", "Okafor", "Commander"}) {
        SCOPED_TRACE(name);
        // ButtonOf throws when a line has no such button, so these checks mean that the button is
        // there but inactive.
        EXPECT_FALSE(ButtonOf(LineOf(name), "negativeButton").IsActiveSelf());
        EXPECT_FALSE(ButtonOf(LineOf(name), "positiveButton").IsActiveSelf());
    }
}

TEST_F(GuildInfoScreenTest, ATabTheScreenLacksIsLoggedForTheSwitchAndForEachMemberListedAsTheyAre)
{
    OpenAs(RECRUIT);
    const size_t members = GameAccessor::GetModel<GuildModel>()->selectedGuild->sortedMembers.size();
    // With a single member, a message for each member could not be told from one message for the
    // whole list.
    ASSERT_GT(members, 1u);
    // The switch is raised directly with an index that the screen has no tab for, as no button in
    // the bar could be tapped for it.
    Find("/Members/Tabs")->RequireComponent<TabPanelWidget>().onTabSwitched.Execute(7);
    RunFrames(3);
    // The switch logs once and each listed member once more: a guild of five gives 1 + 5 = 6
    // messages.
    EXPECT_EQ(console.Take("GUILD MEMBERS TAB 7 NOT IMPLEMENTED YET"), 1 + static_cast<int>(members));
}

// An Arabic name holds its line at the name's own size, where a Malayalam one of the entry's limit shrinks to two
// lines: down the list, both stand at the smaller size.
TEST_F(GuildInfoScreenTest, TheNamesOfTheListStandAtOneSizeWhateverTheirScripts)
{
    const std::string arabic = "محمد عبد الرحمن";
    const std::string malayalam = "മോഹന്‍ലാല്‍ അരുൺ";
    // The names are stored before OpenAs, so the first answer carries them. OpenAs adds the player
    // to the same record and leaves these names alone.
    Server().EditGuilds([&](GameServer::GuildStore& guilds) {
        GameServer::GuildRecord guild = guilds.Find(IRON_TIDE).value();
        guild.members.At(LEADER_ID).username = arabic;
        guild.members.At(OFFICER_ID).username = malayalam;
        guilds.Save(guild);
    });
    OpenAs(RECRUIT);
    RunFrames(2);

    // The layout's FontSize is the size that the text was really set at after any shrinking, while
    // the FontSize of the Text itself is the one it asks for.
    auto sizeOf = [](std::string_view username) {
        return LineOf(username).Find("Name")->RequireComponent<Text>().GetLayout().FontSize();
    };
    // This has to hold first: if the Malayalam name did not shrink, equal sizes below would say
    // nothing about the list sharing the smallest.
    ASSERT_LT(sizeOf(malayalam), LineOf(malayalam).Find("Name")->RequireComponent<Text>().FontSize())
        << "the Malayalam name shrinks";
    EXPECT_EQ(sizeOf(arabic), sizeOf(malayalam));
    EXPECT_EQ(sizeOf("Commander"), sizeOf(malayalam));

    // The Arabic name stands at the start of its column, where the others do.
    auto leftOf = [](std::string_view username) {
        return LineOf(username).Find("Name")->RequireComponent<Text>().GetLayout().Lines().front().box.x;
    };
    // Right-to-left text could begin at the far edge of its box, so the left edge of its first
    // line is compared with that of a Latin name.
    EXPECT_NEAR(leftOf(arabic), leftOf("Commander"), 0.001f);
}

/// A Korean name at the entry's limit, one word with no blank, takes a second line between two syllables, and the
/// list's one size, the smallest that any name needs, is no smaller than the rank's beside it at any shape: the Korean
/// name set every member's name at 11 where the ranks stood at 14.
TEST_F(GuildInfoScreenTest, AKoreanNameTakesASecondLineRatherThanSetTheListSmall)
{
    const std::string korean = "김수한무거북이와두루미삼천갑자동";
    const std::string malayalam = "മോഹന്‍ലാല്‍ അരുൺ";
    Server().EditGuilds([&](GameServer::GuildStore& guilds) {
        GameServer::GuildRecord guild = guilds.Find(IRON_TIDE).value();
        guild.members.At(LEADER_ID).username = korean;
        guild.members.At(OFFICER_ID).username = malayalam;
        guilds.Save(guild);
    });
    // The size belongs to the global Screen and not to the fixture, so it is kept here and put
    // back at the end.
    const Vector2Int before = Global<Screen>().NativeSize();
    OpenAs(RECRUIT);
    for (const Vector2Int& size : {Vector2Int(1280, 720), Vector2Int(2532, 1170), Vector2Int(1920, 1080)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Global<Screen>().SetNativeSize(size);
        // A new size reaches the layouts over the next frames, so nothing is measured before these
        // have run.
        RunFrames(4);
        const int rankSize = LineOf("Commander").Find("Rank")->RequireComponent<Text>().GetLayout().FontSize();
        // Commander is short enough to need no shrinking of its own, so its size is the one the
        // list settled on. The two long names must then match it without a layout fault.
        const int listSize = LineOf("Commander").Find("Name")->RequireComponent<Text>().GetLayout().FontSize();
        EXPECT_GE(listSize, rankSize);
        for (const std::string& name : {korean, malayalam}) {
            Text& text = LineOf(name).Find("Name")->RequireComponent<Text>();
            EXPECT_EQ(text.GetLayout().GetFault(), TextLayout::Fault::NONE) << name;
            EXPECT_EQ(text.GetLayout().FontSize(), listSize) << name;
        }
    }
    Global<Screen>().SetNativeSize(before);
}

/// A Chinese name at the entry's limit, one word that must not break, takes the room that its row leaves the names'
/// column, beside the manager's buttons, so that the list's one size is no smaller than the rank's beside it on the
/// members' and the stats' tabs at every shape: it set every member's name at 10 where the ranks stood at 14.
TEST_F(GuildInfoScreenTest, AChineseNameAtTheEntrysLimitLeavesTheListAtTheRanksSize)
{
    const std::string chinese = "司马上官欧阳诸葛东方西门南宫长孙";
    Server().EditGuilds([&](GameServer::GuildStore& guilds) {
        GameServer::GuildRecord guild = guilds.Find(IRON_TIDE).value();
        guild.members.At(OFFICER_ID).username = chinese;
        guilds.Save(guild);
    });
    const Vector2Int before = Global<Screen>().NativeSize();
    // A leader's lines carry the manager's buttons, which take room from the name; as a recruit,
    // the player would see a roomier column.
    OpenAs(LEADER);
    // Makes sure that the button really stands beside the long name, or the sizes below would be
    // measured in the easier case.
    ASSERT_TRUE(ButtonOf(LineOf(chinese), "positiveButton").IsActiveSelf());
    for (const char* tab : {"Info", "Stats"}) {
        // The tab is chosen once and then taken through the four shapes, which makes eight
        // combinations, each named in the trace.
        Tap(*Find(fmt::format("/Members/Tabs/Bar/{}", tab)));
        for (const Vector2Int& size :
             {Vector2Int(1280, 720), Vector2Int(1920, 1080), Vector2Int(2532, 1170), Vector2Int(2048, 1536)}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", tab, size.x, size.y));
            Global<Screen>().SetNativeSize(size);
            RunFrames(4);
            const TextLayout& name = LineOf(chinese).Find("Name")->RequireComponent<Text>().GetLayout();
            EXPECT_EQ(name.GetFault(), TextLayout::Fault::NONE);
            // The name is a single word, so a second line would mean that it was broken in the
            // middle.
            EXPECT_EQ(name.Lines().size(), 1u);
            EXPECT_GE(name.FontSize(),
                      LineOf("Commander").Find("Rank")->RequireComponent<Text>().GetLayout().FontSize());
            // The player's short name must stand at the same size, which shows that the size is
            // the list's and not just this line's.
            EXPECT_EQ(LineOf("Commander").Find("Name")->RequireComponent<Text>().GetLayout().FontSize(),
                      name.FontSize());
        }
    }
    Global<Screen>().SetNativeSize(before);
}

TEST_F(GuildInfoScreenTest, EachHeadingStandsOverItsColumnAtEveryShapeOfTheScreen)
{
    const Vector2Int before = Global<Screen>().NativeSize();
    // The screen opens at 1920x1080 and is resized afterwards, so the first pass already tests a
    // change of shape on an open list. The last pass comes back to 1920x1080 from the squarer
    // 2048x1536.
    Global<Screen>().SetNativeSize({1920, 1080});
    OpenAs(RECRUIT);
    // The columns stand at shares of a line's width, so a longer screen moves them and their headings.
    for (const Vector2Int& size : {Vector2Int(2532, 1170), Vector2Int(2048, 1536), Vector2Int(1920, 1080)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Global<Screen>().SetNativeSize(size);
        RunFrames(4);
        const std::vector<Ref<SceneObject>> headings = Find("/Members/Headings")->Children();
        const std::vector<std::string> columns = {"Name", "Rank", "Since", "Power"};
        // Headings and columns are paired by index, so the headings' children must stand in the
        // order of the names above. The equal count keeps the indexing below within range.
        ASSERT_EQ(headings.size(), columns.size());
        for (size_t column = 0; column < columns.size(); ++column) {
            // Marrow's line stands for the others here. World positions are compared, because the
            // headings and the lines have different parents.
            const float x = LineOf("Marrow").Find(columns[column])->transform.Position().x;
            EXPECT_NEAR(headings[column]->transform.Position().x, x, 0.5f) << columns[column];
        }
    }
    Global<Screen>().SetNativeSize(before);
}

TEST_F(GuildInfoScreenTest, TheLeaderManagesEachRankAsItMayAndMailsTheChosenRanks)
{
    OpenAs(LEADER);
    EXPECT_TRUE(IsShown("/Guild/Actions/Mail"));
    EXPECT_TRUE(IsShown("/Guild/Actions/Edit"));
    EXPECT_FALSE(ButtonOf(LineOf("Commander"), "positiveButton").IsActiveSelf()) << "never on the player's own line";

    // The officer that the sample leader now is: promote to leader, demote and kick are open.
    Tap(ButtonOf(LineOf("Marrow"), "positiveButton"));
    auto& management = CurrentPopup<GuildMemberManagementPopup>();
    RunFrames(2);
    EXPECT_EQ(StateOf(*management.Owner().Find("Root/Buttons/Kick")), ButtonStateEnum::BAD_ACTION);
    EXPECT_EQ(StateOf(*management.Owner().Find("Root/Buttons/Promote")), ButtonStateEnum::NORMAL);
    Tap(*management.Owner().Find("Root/Buttons/Demote"));
    // The demotion takes Marrow from officer to soldier. It is awaited in the store before the
    // popup is expected to close, and the mail below depends on it.
    ASSERT_TRUE(RunUntil([&] { return ServerRank(LEADER_ID) == SOLDIER; }));
    EXPECT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() == nullptr; }));

    // Mail to the officers alone: the other officer is the only recipient.
    Tap(*Find("/Guild/Actions/Mail"));
    auto& mail = CurrentPopup<GuildMailPopup>();
    RunFrames(2);
    Tap(*mail.Owner().Find("Root/Ranks/Boxes/Officers"));
    // Marrow is a soldier by now and the player leads, so the officers' box can pick only Quillan.
    EXPECT_THAT(mail.Recipients(), ElementsAre(OFFICER_ID));
}

TEST_F(GuildInfoScreenTest, AMemberPutOutLeavesTheListAndTheCount)
{
    OpenAs(LEADER);
    // The reference is held across the kick, so the wait below sees the count fall only if the
    // member is removed from this same object.
    const GuildConfig& guild = *GameAccessor::GetModel<GuildModel>()->ownGuild;
    const int members = guild.members.Size();
    // The shown count is kept as text and compared as a number less one, so that a count of 5 must
    // become 4, whatever the sample guild's size.
    const std::string before = Find("/Guild/Stats/Members/Count/Value")->RequireComponent<Text>().GetText();
    Tap(ButtonOf(LineOf("Okafor"), "positiveButton"));
    auto& management = CurrentPopup<GuildMemberManagementPopup>();
    RunFrames(2);
    Tap(*management.Owner().Find("Root/Buttons/Kick"));
    ASSERT_TRUE(RunUntil([&] { return guild.members.Size() == members - 1; }));
    // The model changes first and the screen follows, so a few frames pass before the list and the
    // count are read.
    RunFrames(3);
    EXPECT_THROW(LineOf("Okafor"), KeyNotFoundError);
    EXPECT_EQ(Find("/Guild/Stats/Members/Count/Value")->RequireComponent<Text>().GetText(),
              std::to_string(std::stoi(before) - 1));
}

TEST_F(GuildInfoScreenTest, AnOfficerActsOnSoldiersAndRecruitsOnly)
{
    OpenAs(OFFICER);
    struct Case
    {
        const char* name;
        ButtonStateEnum kick;
        ButtonStateEnum promote;
    };
    // Marrow still leads here, because OpenAs demotes the sample leader only for a player who
    // leads. The first two rows therefore cover the leader and a fellow officer, on whom nothing
    // is open. Dessa and Okafor can both be kicked, but only Dessa can be promoted.
    const Case cases[] = {
        {"Marrow", ButtonStateEnum::LOCK, ButtonStateEnum::LOCK},
        {"Quillan", ButtonStateEnum::LOCK, ButtonStateEnum::LOCK},
        {"Dessa", ButtonStateEnum::BAD_ACTION, ButtonStateEnum::NORMAL},
        {"Okafor", ButtonStateEnum::BAD_ACTION, ButtonStateEnum::LOCK},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        Tap(ButtonOf(LineOf(expected.name), "positiveButton"));
        auto& popup = CurrentPopup<GuildMemberManagementPopup>();
        RunFrames(2);
        EXPECT_EQ(StateOf(*popup.Owner().Find("Root/Buttons/Kick")), expected.kick);
        EXPECT_EQ(StateOf(*popup.Owner().Find("Root/Buttons/Promote")), expected.promote);
        EXPECT_EQ(StateOf(*popup.Owner().Find("Root/Buttons/Demote")), ButtonStateEnum::LOCK);
        popup.Close();
        // The next pass waits for a popup of this same type, so the old one must be gone first or
        // CurrentPopup would return it with the previous member's buttons.
        ASSERT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() == nullptr; }));
    }
    EXPECT_FALSE(IsShown("/Guild/Actions/Mail")) << "only the leader mails";
}

TEST_F(GuildInfoScreenTest, ALeavingLeaderNamesASuccessorAmongTheOfficersFirst)
{
    // Opening as LEADER makes Marrow an officer beside Quillan, which gives two successors to
    // choose from and an order to check.
    OpenAs(LEADER);
    Tap(*Find("/Guild/Actions/Join"));
    auto& question = CurrentPopup<YesNoPopup>();
    RunFrames(2);
    Tap(*question.Owner().Find("Root/Buttons/Confirm"));

    auto& successors = CurrentPopup<GuildLeaderLeavePromotePopup>();
    RunFrames(4);
    SceneObject& list = *successors.Owner().Find("Root/Content/List/Viewport/Content");
    std::vector<std::string> names;
    std::vector<std::string> powers;
    for (const Ref<SceneObject>& line : list.Children()) {
        // Inactive lines hold no candidate, so they are left out of the names and powers.
        if (line->IsActiveSelf()) {
            names.push_back(line->Find("Name")->GetComponent<Text>()->GetText());
            powers.push_back(line->Find("Power")->GetComponent<Text>()->GetText());
        }
    }
    EXPECT_THAT(names, ElementsAre("Marrow", "Quillan")) << "officers only, by power";
    EXPECT_THAT(powers, ElementsAre("12 800", "10 400")) << "grouped as the member list writes them";
    // The second line, Quillan's, is chosen rather than the first, so the check for OFFICER_ID
    // below proves that the choice counts and that the strongest officer is not simply taken.
    Tap(ButtonOf(*list.Children().at(1), "positiveButtonAlt"));

    auto& confirmation = CurrentPopup<GuildLeaderLeaveConfirmationPopup>();
    RunFrames(2);
    Tap(*confirmation.Owner().Find("Root/Buttons/Confirm"));
    ASSERT_TRUE(RunUntil([&] { return ServerRank(OFFICER_ID) == LEADER; }));
    const std::string me = Get<PlayerProgressionModel>().id;
    // ServerRank would give RECRUIT for a player who has left as well as for a recruit, so
    // membership itself is asked for. Waiting for the promotion first and for this second follows
    // the order in which the server must see them.
    EXPECT_TRUE(RunUntil([&] {
        bool isMember = true;
        Server().EditGuilds(
            [&](GameServer::GuildStore& guilds) { isMember = guilds.Find(IRON_TIDE)->members.Contains(me); });
        return !isMember;
    })) << "the promotion first, then the leaving";
    // The client must have dropped the guild as well, not only the server.
    EXPECT_FALSE(GameAccessor::GetModel<GuildModel>()->ownGuild);
}

/// Its one button calls to action under the title its context gives, and confirms once.
TEST_F(GuildInfoScreenTest, TheLeaderLeavesNoticeConfirmsOnItsOneButton)
{
    // A count, unlike a flag, can tell one confirmation from two.
    int confirmations = 0;
    // The notice is opened directly with its own texts, so this test needs neither OpenAs nor a
    // guild on the server.
    GuildLeaderLeaveStandardInformativePopup::Open(
        {{.title = "A NEW LEADER", .description = "Marrow leads the guild now.", .confirmButtonTitle = "UNDERSTOOD"},
         {&Get<GuildModel>(), [&] { ++confirmations; }}});
    auto& notice = CurrentPopup<GuildLeaderLeaveStandardInformativePopup>();
    RunFrames(2);
    SceneObject& button = *notice.Owner().Find("Root/Buttons/Confirm");
    EXPECT_EQ(StateOf(button), ButtonStateEnum::CALL_TO_ACTION);
    EXPECT_EQ(button.Find("Title")->RequireComponent<Text>().GetText(), "UNDERSTOOD");
    EXPECT_EQ(notice.Owner().Find("Root/Title")->RequireComponent<Text>().GetText(), "A NEW LEADER");
    EXPECT_EQ(notice.Owner().Find("Root/Description")->RequireComponent<Text>().GetText(),
              "Marrow leads the guild now.");
    // Find gives null here, so the notice must have no cancel button at all, not merely a hidden
    // one.
    EXPECT_FALSE(notice.Owner().Find("Root/Buttons/Cancel"));

    Tap(button);
    EXPECT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() == nullptr; }));
    // Read only after the popup has gone, so that a second confirmation raised by the closing
    // would be counted too.
    EXPECT_EQ(confirmations, 1);
}

} // namespace
} // namespace Testing
