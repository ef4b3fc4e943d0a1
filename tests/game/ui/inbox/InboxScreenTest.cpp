/*
 * Plays the inbox against a sample server: taps on the screen become requests, and the outcome is
 * checked in the widgets, in the client's mail box and progression models, and in what the server
 * saved. A test calls Enter first, because the lookups by path dereference the screen's scene
 * unchecked. After a tap that needs an answer it polls the model with RunUntil, then runs frames
 * where the widgets have to catch up. The expected two mails and 100 gold come from the sample
 * data.
 */
#include "base/text/Unicode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/states/StateMachine.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/mail/MailBoxModel.h"
#include "game/data/mail/MailConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/inbox/InboxView.h"
#include "game/ui/inbox/MailTileWidget.h"
#include "server/Refusals.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

// Names both the scene and the object in it that holds the view, which is why the paths below
// begin with the same word.
constexpr const char* SCREEN = "InboxScreen";

/// A new player's inbox against the sample server: a welcome mail with a gift, and field notes without one.
class InboxScreen : public ServedGameTest
{
protected:
    InboxScreen()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
    }

    void Enter()
    {
        // The change is asked of the proxy service and may still be under way when the call
        // returns, so both the scene and the state are waited for.
        Get<ApplicationStateProxyService>().ChangeState<InboxState>();
        ASSERT_TRUE(
            RunUntil([] { return Global<Scenes>().Find(SCREEN) && States().CurrentState()->Is<InboxState>(); }));
        // Gives the list and the open mail time to fill, as the tests read them without waiting
        // further.
        RunSeconds(1);
    }

    static SceneObject& Find(std::string_view path) { return *Global<Scenes>().Find(SCREEN)->Find(path); }
    static std::string Text(std::string_view path) { return Find(path).RequireComponent<CustomText>().GetText(); }
    static const InboxView& View() { return Find(SCREEN).RequireComponent<InboxView>(); }

    // The path must lead to the object that carries the button component itself, hence the ones
    // ending in "Claim/Button" and "ClaimAll".
    static ButtonStateEnum StateOf(std::string_view path)
    {
        return static_cast<ButtonStateEnum>(Find(path).RequireComponent<HB_StandardButton>().CurrentStateId().value);
    }

    /// The shown tiles, in order.
    static std::vector<MailTileWidget*> Tiles()
    {
        std::vector<MailTileWidget*> tiles;
        for (MailTileWidget* tile : Find(SCREEN).GetComponentsInChildren<MailTileWidget>()) {
            // The whole chain of parents counts, so a tile that is on under a hidden parent is
            // left out too. Indexes into the result therefore match what the player sees.
            if (tile->Owner().IsActiveInHierarchy()) {
                tiles.push_back(tile);
            }
        }
        return tiles;
    }

    // Gives the title as the tile set it, in capitals and possibly cut short, so tests compare it
    // with upper case text.
    static std::string TitleOf(const MailTileWidget& tile)
    {
        return tile.Owner().Find("Title")->RequireComponent<CustomText>().GetText();
    }

    MailBoxModel& mailBox = Get<MailBoxModel>();
};

TEST_F(InboxScreen, OpensOnTheNewestUnreadMailWithItsBannerTextAndGift)
{
    Enter();
    ASSERT_EQ(Tiles().size(), 2u);
    EXPECT_EQ(View().SelectedMailId(), "WELCOME");
    EXPECT_EQ(Text("InboxScreen/Root/Mail/Content/Title"), "WELCOME ABOARD");
    // Looks for a fragment only, so the rest of the mail's text is free to change.
    EXPECT_NE(Text("InboxScreen/Root/Mail/Content/Text").find("the squad is yours"), std::string::npos);
    EXPECT_TRUE(Find("InboxScreen/Root/Mail/Content/Rewards").IsActiveSelf());
    EXPECT_EQ(StateOf("InboxScreen/Root/Mail/Content/Claim/Button"), ButtonStateEnum::CALL_TO_ACTION);
    EXPECT_EQ(StateOf("InboxScreen/Root/List/ClaimAll"), ButtonStateEnum::NORMAL);
    // Thirty days to go: white.
    const CustomText& expiry = Tiles().front()->Owner().Find("Foot/Expiry")->RequireComponent<CustomText>();
    EXPECT_EQ(expiry.GetColor(), CustomColorHelper::PUR_WHITE);
    // The welcome mail is open by now and still not counted: showing a mail with an unclaimed gift
    // does not file it as read.
    EXPECT_EQ(Text("InboxScreen/Root/List/Tabs/Bar/Read/Title"), "READ (0)");
}

TEST_F(InboxScreen, ATitleLongerThanItsTileIsCutShortWithDotsAndAShortOneStaysWhole)
{
    Enter();
    MailTileWidget& tile = *Tiles().front();
    const std::string title = "A word from the harbour master of the eastern quays";
    tile.SetMailTile(title, "", nullptr, false, false);
    const std::string shown = TitleOf(tile);
    ASSERT_TRUE(shown.ends_with("...")) << shown;
    // Without its three dots the shown text must be the beginning of the capitalised title; "A
    // WORD FROM..." would pass, as "A WORD FROM" starts it.
    EXPECT_TRUE(Unicode::ToUpper(title).starts_with(shown.substr(0, shown.size() - 3))) << shown;
    EXPECT_GT(shown.size(), 10u) << "the tile's width was known";

    // The same tile is filled again, so this also shows that nothing of the earlier cut remains.
    tile.SetMailTile("Field notes", "", nullptr, false, false);
    EXPECT_EQ(TitleOf(tile), "FIELD NOTES");
}

/// The mails that the game and its server send hold their title and subject whole in every language, in its font, and
/// about as large as the other mails' beside them: "RECOMPENSAS DE TEMPORADA" was once cut short with dots,
/// "DEIN GILDENANFÜHRER HAT DIR GESCHRIEBEN." lost its end, and the leader's mail was then set at 13 and 9 where the
/// welcome mail's title and subject stood at 18 and 14.
TEST_F(InboxScreen, EveryMailsTitleAndSubjectStandWholeInEveryLanguage)
{
    const std::pair<LocalizationKey, LocalizationKey> mails[] = {
        {"GUILD_SEASON_REWARD_MAIL_TITLE"_key, "GUILD_SEASON_REWARD_MAIL_SUBTITLE"_key},
        {"GUILD_WAR_REWARD_MAIL_TITLE"_key, "GUILD_WAR_REWARD_MAIL_SUBTITLE"_key},
        {"INBOX_GUILD_DIRECT_NAME"_key, "INBOX_GUILD_DIRECT_DESC"_key},
        {"INBOX_GUILD_GENERAL_NAME"_key, "INBOX_GUILD_GENERAL_DESC"_key},
    };
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        UseSampleTexts(culture);
        // The screen is entered after the language's texts are in, and the tile is looked up anew
        // on each pass, so nothing relies on a tile from the pass before.
        Enter();
        MailTileWidget& tile = *Tiles().front();
        for (const auto& [title, subject] : mails) {
            tile.SetMailTile(title.Get(), subject.Get(), nullptr, false, false);
            // The layout needs a frame with the new texts before its fault and font size mean
            // anything.
            RunFrames(1);
            EXPECT_EQ(TitleOf(tile), Unicode::ToUpper(title.Get())) << culture.name << ": cut short";
            // The least sizes lie two under the welcome mail's 18 and 14, which is how far a long
            // text may shrink beside it.
            for (const auto& [path, leastSize] : {std::pair{"Title", 16}, {"Foot/Subject", 12}}) {
                CustomText& text = tile.Owner().Find(path)->RequireComponent<CustomText>();
                EXPECT_EQ(text.GetLayout().GetFault(), TextLayout::Fault::NONE)
                    << culture.name << ": " << text.SeenText() << " at size " << text.GetLayout().FontSize();
                EXPECT_GE(text.GetLayout().FontSize(), leastSize) << culture.name << ": " << text.SeenText();
            }
        }
    }
}

TEST_F(InboxScreen, AClaimPaysTheGiftOnceAndFilesTheMailAsRead)
{
    Enter();
    // Taken before the tap, since the gift is checked as a difference and not as a fixed balance.
    const int gold = Get<PlayerProgressionModel>().GetItemQuantity(ItemIdHelper::GOLD);
    Tap(Find("InboxScreen/Root/Mail/Content/Claim/Button"));
    ASSERT_TRUE(RunUntil([&] { return mailBox.messages.At("WELCOME")->details->collected; }));
    RunFrames();

    EXPECT_EQ(Get<PlayerProgressionModel>().GetItemQuantity(ItemIdHelper::GOLD), gold + 100);
    // The client's count and the server's saved one must agree, so a gift shown but never stored
    // would fail here.
    EXPECT_EQ(Saved().itemIdToQuantity.At(ItemIdHelper::GOLD), gold + 100);
    EXPECT_EQ(StateOf("InboxScreen/Root/Mail/Content/Claim/Button"), ButtonStateEnum::DISABLED);
    EXPECT_TRUE(Saved().mails.At("WELCOME").read);
    // Sends a second claim straight to the server, past the disabled button, to show that the
    // server itself refuses to pay twice.
    EXPECT_EQ(Perform("message.collect", {{"messageId", "WELCOME"}}),
              static_cast<int>(GameServer::RuleCode::ALREADY_DONE));
}

TEST_F(InboxScreen, LeavingAnOpenedMailWithoutGiftReadsItAndOneWithAGiftStaysUnread)
{
    Enter();
    ASSERT_EQ(TitleOf(*Tiles()[1]), "FIELD NOTES");
    Tap(Tiles()[1]->Owner());
    // A mail's details stay null until its content has come, so this waits for the answer to the
    // tap.
    ASSERT_TRUE(RunUntil([&] { return mailBox.messages.At("FIELD_NOTES")->details != nullptr; }));
    EXPECT_FALSE(mailBox.messages.At("WELCOME")->read);

    // Choosing another mail is what leaves the field notes, and leaving is what files them as
    // read.
    Tap(Tiles()[0]->Owner());
    ASSERT_TRUE(RunUntil([&] { return View().SelectedMailId() == "WELCOME"; }));
    RunFrames();
    EXPECT_TRUE(mailBox.messages.At("FIELD_NOTES")->read);
    EXPECT_TRUE(Saved().mails.At("FIELD_NOTES").read);
    // The welcome mail was open first and was left as well, but its gift is still waiting, so it
    // stays unread.
    EXPECT_FALSE(Saved().mails.At("WELCOME").read);

    // Tapping the mail that is open again asks nothing: its content stays the one that came.
    const NetworkMailResponseModel* details = mailBox.messages.At("WELCOME")->details.Get();
    Tap(Tiles()[0]->Owner());
    RunSeconds(1);
    // Compares addresses, so details that were replaced would show even if their content were
    // equal.
    EXPECT_EQ(mailBox.messages.At("WELCOME")->details.Get(), details);
}

TEST_F(InboxScreen, ClaimAllTurnsItsButtonOffAtOnceAndLeavesTheUnreadTabEmpty)
{
    Enter();
    const int gold = Get<PlayerProgressionModel>().GetItemQuantity(ItemIdHelper::GOLD);
    Tap(Find("InboxScreen/Root/List/ClaimAll"));
    // Read right after the tap, before any wait for the answer: the button turns off by itself, so
    // a second tap in the meantime finds it disabled.
    EXPECT_EQ(StateOf("InboxScreen/Root/List/ClaimAll"), ButtonStateEnum::DISABLED);
    ASSERT_TRUE(
        RunUntil([&] { return Get<PlayerProgressionModel>().GetItemQuantity(ItemIdHelper::GOLD) == gold + 100; }));

    // Back at the inbox, everything is filed as read.
    States().ChangeState<ObjectiveState>();
    RunSeconds(1);
    Enter();
    EXPECT_TRUE(Find("InboxScreen/Root/List/Empty").IsActiveSelf());
    // With nothing unread left there is no mail to open, so the whole mail pane is hidden and the
    // list shows its empty notice.
    EXPECT_FALSE(Find("InboxScreen/Root/Mail").IsActiveSelf());
    // Both mails count: the field notes, which hold no gift, are filed along with the claimed
    // welcome mail.
    EXPECT_EQ(Text("InboxScreen/Root/List/Tabs/Bar/Read/Title"), "READ (2)");
}

} // namespace
} // namespace Testing
