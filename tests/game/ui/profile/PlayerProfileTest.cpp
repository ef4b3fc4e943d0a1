/*
 * Drives the player's own profile screen, the popup that shows another player's profile, and the
 * account card's summary, and checks the texts, sprites and boxes that come out. The profile
 * fixtures start a game joined to a local server, with a sample configuration and the Popup scene
 * loaded. A test first arranges its data, in the server's record, in the client's models or as a
 * prepared answer, then opens the profile and reads the objects by path. The order matters,
 * because much of what is checked is drawn or requested on opening. The last two tests need no
 * server and call static functions directly.
 */
#include "engine/render/Screen.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextLayout.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/profile/AccountProfileWidget.h"
#include "game/ui/profile/AnotherUserPlayerProfilePopup.h"
#include "game/ui/profile/PlayerProfileView.h"
#include "game/ui/profile/SelectPortraitPopup.h"
#include "server/http/Responses.h"
#include "support/engine/Taps.h"
#include "support/game/LocalizedTest.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

// Find joins this prefix and its argument with nothing between them, so a path in the tests starts
// with a slash, and an empty path means the content object itself.
constexpr const char* OVERVIEW = "PlayerProfileScreen/Root/Overview/Content";

// Scans the portrait items of the loaded configuration for a raw name and gives back the key. It
// throws on an unknown name, so a portrait missing from the sample stops the test instead of being
// compared as some default id. LoadConfiguration has to run first.
uint32_t ItemId(std::string_view name)
{
    for (const auto& [id, item] : GameAccessor::GetModel<ItemsConfigModel>()->portraitItemsById) {
        if (item->excelRawName == name) {
            return id;
        }
    }
    throw KeyNotFoundError(std::string(name));
}

/// The texts of a row that read at one size: whole, and each at the size of the others.
void ExpectWholeAtOneSize(SceneObject& row, const std::vector<std::string>& paths)
{
    // The paths are relative to the row, each must lead to an object with a CustomText, and the
    // list must not be empty, since its first size is the measure for the others.
    std::vector<int> sizes;
    for (const std::string& path : paths) {
        CustomText& text = row.Find(path)->RequireComponent<CustomText>();
        EXPECT_EQ(text.GetLayout().GetFault(), TextLayout::Fault::NONE) << path << ": " << text.SeenText();
        sizes.push_back(text.GetLayout().FontSize());
    }
    // Counts the sizes equal to the first one: 24, 24 and 22 give 2 against 3 and fail, while
    // three of 24 give 3 and pass.
    EXPECT_EQ(std::ranges::count(sizes, sizes.front()), std::ssize(sizes)) << paths.front() << " and its neighbours";
}

/// What the profile's right column shows of the arena, the guild and the campaigns reads whole, each row at one size,
/// and every campaign's name keeps clear of the bar, the padlock or the tick at its right.
void ExpectModesReadWhole(SceneObject& content)
{
    for (const char* block : {"Modes/Content/Arena/Stats", "Modes/Content/Guild/Stats"}) {
        SceneObject& stats = *content.Find(block);
        // A hidden block is passed over, as the guild's figures are for a player of no guild. A
        // test that means to check such a block must first assert that it is shown.
        if (stats.IsActiveInHierarchy()) {
            // The labels form one group and the values another, so the two rows may differ in size
            // from each other but not within themselves.
            ExpectWholeAtOneSize(stats, {"Best/Label", "Matches/Label", "Wins/Label"});
            ExpectWholeAtOneSize(stats, {"Best/Value", "Matches/Value", "Wins/Value"});
        }
    }
    SceneObject& rows = *content.Find("Modes/Content/Campaigns/Rows");
    // The first campaign's title sets the size that the other titles must match, so the list needs
    // at least one row here.
    const int firstSize = rows.Child(0).Find("Title")->RequireComponent<CustomText>().GetLayout().FontSize();
    for (int index = 0; index < rows.ChildCount(); ++index) {
        SceneObject& row = rows.Child(index);
        CustomText& title = row.Find("Title")->RequireComponent<CustomText>();
        EXPECT_EQ(title.GetLayout().GetFault(), TextLayout::Fault::NONE) << title.SeenText();
        EXPECT_EQ(title.GetLayout().FontSize(), firstSize) << title.SeenText();
        // Both boxes are taken in the row's own space, so the title's right edge and the bar's
        // left edge are compared directly, whatever the scale of the canvas.
        const float titleEnd = RectTransform::Of(title.Owner()).BoundsIn(row.transform).XMax();
        EXPECT_LT(titleEnd, RectTransform::Of(*row.Find("Progress/Bar")).BoundsIn(row.transform).x) << title.SeenText();
    }
}

/// The profile of a new player of the real local server, in its own state.
class OwnProfile : public ServedGameTest
{
protected:
    // Leaves the game connected and in HUBState with the profile still closed, so that a test can
    // arrange its data before OpenProfile. The checks are EXPECT because the ASSERT macros return
    // from the function they stand in, which googletest does not allow in a constructor.
    OwnProfile()
    {
        UseEmptyScenes({"PlayerProfileScreen", "Popup"});
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Popup"}});
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("Popup") != nullptr; }));
        Connect();
        // As the start-up grants it at the first level.
        player.AddPlayerUnlockables({UnlockableType::NORMAL});
        // Taken from the sample so that the experience goal has a known source: the test of the
        // goal reads the same list.
        player.levelUpThresholds = SampleConfig().levelUpThresholds;
        States().ChangeState<HUBState>();
    }

    void OpenProfile()
    {
        Get<ApplicationStateProxyService>().ChangeState<PlayerProfileState>();
        // The content is null until the scene has been loaded, so that is asked before whether it
        // is active. A failed ASSERT leaves only this helper and not the test that called it.
        ASSERT_TRUE(RunUntil([] { return Find("") && Find("")->IsActiveInHierarchy(); }));
    }

    void UseCulture(const CultureInfoEx& culture)
    {
        UseSampleTexts(culture);
        // Changing the texts is followed by the announcement, so that what listens to the
        // localization model learns of the new language.
        Get<LocalizationModel>().NotifyLocalizationUpdated();
    }

    // Gives null while the profile's scene is not loaded. For "/Identity/Name" it looks up
    // "PlayerProfileScreen/Root/Overview/Content/Identity/Name".
    static SceneObject* Find(std::string_view path)
    {
        Scene* scene = Global<Scenes>().Find("PlayerProfileScreen");
        return scene ? scene->Find(fmt::format("{}{}", OVERVIEW, path)) : nullptr;
    }

    // This and IsShown use the found object at once, so they are for paths that exist on a loaded
    // screen. A part expected to be hidden must still be there for IsShown to answer false.
    static std::string TextOf(std::string_view path) { return Find(path)->RequireComponent<CustomText>().GetText(); }
    static bool IsShown(std::string_view path) { return Find(path)->IsActiveInHierarchy(); }
    // The bare pointer serves to tell whether the picture changed: a test keeps the one from
    // before and compares it with the one after.
    static const Sprite* Avatar()
    {
        return Find("/Identity/Avatar/Portrait")->RequireComponent<Image>().GetSprite().Get();
    }

    // Opens the portraits by a tap on the profile's button, as a player would. The wait ends on
    // whatever popup is current and the cast does not check its type, so no other popup may be
    // open when this is called.
    SelectPortraitPopup& OpenPortraits()
    {
        Tap(*Find("/Identity/Portrait"));
        EXPECT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() != nullptr; }));
        RunSeconds(0.5);
        return static_cast<SelectPortraitPopup&>(*Game::Instance().popup.CurrentPopup());
    }

    // The index counts from 0 in the order of the list. In the sample, tile 0 is the portrait
    // worn, tile 1 another owned one and tile 2 a locked one.
    static SceneObject& Tile(SelectPortraitPopup& popup, int index)
    {
        return *popup.Owner().Find(fmt::format("Root/Portraits/Content/PortraitTile_{}", index));
    }

    // A member initializer runs before the constructor's body, so the body can already use this.
    // Being a reference, it shows the model's present values and not a copy from the start.
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
};

TEST_F(OwnProfile, TheCampaignsCountOnlyTheMissionsWonWithEveryObjective)
{
    const CampaignsConfigModel& campaigns = Get<CampaignsConfigModel>();
    const CampaignConfig& reach = *campaigns.campaignsById.At(CampaignsConfigModel::NORMAL_CAMPAIGN_ID);
    const std::vector<uint32_t> missions = campaigns.GetMissionIds(reach);
    // Stops the test here if the campaign is too short, since the first three missions are indexed
    // below.
    ASSERT_GE(missions.size(), 3u);
    Arrange([&](GameServer::Player& edited) {
        // Only the first mission gets ALL. The values 3 and 5 stand for wins with some objectives
        // missing and must add nothing, so the completed count expected below is one.
        edited.record.missionIdToObjectives.Set(missions[0], MissionObjective::ALL);
        edited.record.missionIdToObjectives.Set(missions[1], 3);
        edited.record.missionIdToObjectives.Set(missions[2], 5);
    });
    OpenProfile();

    // Sums the missions of every configured campaign, open or locked, as the total percentage is
    // taken over all of them.
    int total = 0;
    for (const auto& [id, campaign] : campaigns.campaignsById) {
        total += campaigns.CountMissionsInCampaign(id);
    }
    const int reachCount = std::ssize(missions);
    // One completed mission makes the share 100 / total in whole numbers: with 30 missions 100 /
    // 30 gives 3, so the text would be "3%", rounded down.
    EXPECT_EQ(TextOf("/Modes/Content/Campaigns/Total"), fmt::format("{}%", 100 / total)) << "locked ones count too";
    EXPECT_EQ(TextOf("/Modes/Content/Campaigns/Rows/CampaignRow/Progress/Percent"),
              fmt::format("{}%", 100 / reachCount));
    EXPECT_EQ(TextOf("/Modes/Content/Campaigns/Rows/CampaignRow/Title"), "THE REACH");
    // The second row is a campaign that a new player has not opened, so the padlock takes the
    // place of the percentage.
    SceneObject& hard = *Find("/Modes/Content/Campaigns/Rows")->Children().at(1);
    EXPECT_TRUE(hard.Find("Lock")->IsActiveInHierarchy());
    EXPECT_FALSE(hard.Find("Progress/Percent")->IsActiveInHierarchy());
}

/// German and Spanish once set the rename button at half the size of the portrait button beside it, Portuguese,
/// Italian and French the arena's best place smaller than its row, and the longer campaigns' names ran into their bars.
TEST_F(OwnProfile, InEveryLanguageItsButtonsAndRowsReadWholeAtOneSize)
{
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        SCOPED_TRACE(culture.name);
        UseCulture(culture);
        // From the second language on, the profile is still open from the pass before. Going back
        // to the hub makes the next OpenProfile enter the state anew, after the language has
        // changed.
        States().ChangeState<HUBState>();
        RunFrames(2);
        OpenProfile();
        RunFrames(2);
        // Looked up again in each pass, because the screen has been left and entered since the
        // last one.
        SceneObject& content = *Find("");
        ExpectWholeAtOneSize(content, {"Identity/Portrait/Title", "Identity/Rename/Title"});
        ExpectModesReadWhole(content);
    }
}

TEST_F(OwnProfile, ItShowsTheSquadTheNextUnlockAndNoGuild)
{
    OpenProfile();
    EXPECT_EQ(TextOf("/Identity/Name"), "Commander");
    EXPECT_EQ(TextOf("/Identity/Hashtag"), "#1");
    EXPECT_EQ(TextOf("/Identity/Avatar/Level/Value"), "1");
    // The goal for a player of level 1 is entry 1 of the thresholds, written after a slash.
    EXPECT_EQ(TextOf("/Identity/Xp/Numbers/Goal"), fmt::format("/{}", player.levelUpThresholds.at(1)));

    // The player's soldiers of the three playable factions count, and those of the enemy's none.
    int owned = 0;
    int counted = 0;
    const SoldiersConfigModel& soldiers = Get<SoldiersConfigModel>();
    // A soldier of the three factions adds to the total whether unlocked or not, and to the owned
    // only when unlocked. With five records, one of another faction and two of the remaining four
    // unlocked, the text is "2/4".
    for (const auto& [id, soldier] : player.soldierIdToSoldierProgression) {
        const uint32_t faction = soldiers.GetSoldierFaction(id).id;
        if (std::ranges::find(soldiers.factionLayerIds, faction) != soldiers.factionLayerIds.end()) {
            ++counted;
            owned += soldier->unlocked ? 1 : 0;
        }
    }
    EXPECT_EQ(TextOf("/Soldiers/Collection/Completion"), fmt::format("{}/{}", owned, counted));
    EXPECT_EQ(Find("/Soldiers/Collection/Factions")->Children().size(), 3u);
    EXPECT_FALSE(TextOf("/Soldiers/Favorite/Name").empty()) << "the server names the strongest soldier";

    // A first-tier unlock shows its sub-name before its name, and no picture.
    EXPECT_EQ(TextOf("/Identity/Upcoming/Info/Text/Name/Text"), "NEW FEATURE TACTICS");
    EXPECT_EQ(TextOf("/Identity/Upcoming/Info/Text/Level/Text"), "LV. 2");
    EXPECT_FALSE(IsShown("/Identity/Upcoming/Info/Image"));

    EXPECT_EQ(TextOf("/Modes/Content/Guild/Name/Text"), "NO GUILD YET");
    // Where no emblem stands, the words stand at the start of the section, under its title, not beside a gap.
    const auto leftOf = [](const char* path) {
        return Find(path)->RequireComponent<RectTransform>().WorldCorners()[0].x;
    };
    EXPECT_FLOAT_EQ(leftOf("/Modes/Content/Guild/Name"), leftOf("/Modes/Content/Guild/Title"));
    EXPECT_FALSE(IsShown("/Modes/Content/Guild/Stats"));
    // A player of no guild has no answer to wait for, so the loading sign must be hidden along
    // with the figures.
    EXPECT_FALSE(IsShown("/Modes/Content/Guild/Loading"));
    EXPECT_EQ(TextOf("/Modes/Content/Arena/Stats/Best/Value"), "Unranked");
}

/// A Korean name of the entry's length, one word with no blank to break at, and a Chinese one were cut on their line
/// beside the portrait: each now moves with its number to a line across the column, whole, and the portrait, the
/// experience beside it and the next unlock make room under it. Every other name, and a name renamed back, keeps the
/// line beside the portrait, with the number under it.
TEST_F(OwnProfile, ANameTooLongForItsLineBesideThePortraitTakesALineAcrossWithItsNumber)
{
    // The flag says whether the name is expected on the line across the column. Keep the short
    // name last: it follows two names that moved, and so checks the way back on a screen that has
    // already been rearranged.
    const std::pair<std::string, bool> names[] = {
        {"Commander Okafor", false},
        {"മോഹന്\u200Dലാല്\u200D അരുൺ", false},
        {"عبدالرحمن الخطیب", false},
        {"김수한무거북이와두루미삼천갑자동", true},
        {"司马上官欧阳诸葛东方西门南宫长孙", true},
        {"Commander", false},
    };
    OpenProfile();
    SceneObject& identity = *Find("/Identity");
    for (const auto& [playerName, across] : names) {
        // The profile is already open, so the new name reaches it through the model's announcement
        // and not through a fresh opening.
        Get<PlayerModel>().username = playerName;
        Get<PlayerModel>().NotifyUsernameChanged(true);
        // The first two sizes share the 16:9 shape at different scales, and the third is 4:3, so
        // both the scale and the proportions of the column are tried.
        for (const Vector2Int& size : {Vector2Int(1920, 1080), Vector2Int(1280, 720), Vector2Int(2048, 1536)}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", playerName, size.x, size.y));
            Global<Screen>().SetResolution(size);
            RunFrames(2);
            // Searched at any depth, because the name's parent depends on where it stands. The
            // exact path is then checked below against this same object.
            CustomText& name = identity.FindDescendant("Name")->RequireComponent<CustomText>();
            EXPECT_EQ(name.GetText(), playerName);
            EXPECT_EQ(name.GetLayout().GetFault(), TextLayout::Fault::NONE);
            EXPECT_EQ(name.GetLayout().Lines().size(), 1u);
            // For a name that moved the expected path is "Across/Tag/Name", otherwise plain "Name"
            // directly under the identity block. The hashtag follows the same prefix.
            const std::string tag = across ? "Across/Tag/" : "";
            EXPECT_EQ(identity.Find(tag + "Name"), &name.Owner());
            EXPECT_NE(identity.Find(tag + "Hashtag"), nullptr) << "the number goes with its name";
            std::vector<std::pair<std::string, Rect>> parts;
            for (const char* part : {"Name", "Hashtag", "Avatar", "Xp", "Upcoming"}) {
                const RectTransform& rect = RectTransform::Of(*identity.FindDescendant(part));
                parts.emplace_back(part, rect.BoundsIn(identity.transform));
            }
            // Compares each pair once: five parts give ten pairs. The inner loop starts one
            // further on, since a part would overlap itself.
            for (size_t first = 0; first < parts.size(); ++first) {
                for (size_t second = first + 1; second < parts.size(); ++second) {
                    EXPECT_FALSE(parts[first].second.Overlaps(parts[second].second))
                        << parts[first].first << " and " << parts[second].first;
                }
            }
        }
    }
}

TEST_F(OwnProfile, ItAsksForThePlayersGuildAndWaitsForIt)
{
    GuildModel& guilds = Get<GuildModel>();
    auto own = New<GuildConfig>();
    own->id = "g1";
    // The own guild carries only an id here: enough to say that the player has a guild, but with
    // no name to show until the details come.
    guilds.ownGuild = own;
    // Must be in place before the profile opens, since opening it sends the request. The refusal
    // brings no guild, so the waiting look can be checked.
    Server().faults.Add({.response = GameServer::CustomError(3), .path = "player/guild"});
    OpenProfile();
    EXPECT_TRUE(IsShown("/Modes/Content/Guild/Loading")) << "no answer has come";
    EXPECT_FALSE(IsShown("/Modes/Content/Guild/Stats"));
    EXPECT_EQ(TextOf("/Modes/Content/Guild/Name/Text"), "");

    auto selected = New<GuildConfig>();
    selected->id = "g1";
    selected->name = "Tide";
    auto me = New<GuildMemberConfig>();
    me->id = player.id;
    me->rank = GuildRank::OFFICER;
    // The rank shown as the player's seniority comes from the member entry under their own id, so
    // the key and the member's id both have to be the player's.
    selected->members.Set(player.id, me);
    // Plays the arrival of the guild by hand. The model is filled before the signal is executed,
    // so that listeners find the new guild when they are called.
    guilds.selectedGuild = selected;
    guilds.selectedGuildUpdated.Execute();
    RunFrames();
    EXPECT_FALSE(IsShown("/Modes/Content/Guild/Loading"));
    EXPECT_TRUE(IsShown("/Modes/Content/Guild/Stats"));
    EXPECT_EQ(TextOf("/Modes/Content/Guild/Name/Text"), "TIDE");
    EXPECT_EQ(TextOf("/Modes/Content/Guild/Seniority/Text"), "OFFICER");
    // Empties the console of what the refused request may have written, as the other tests with
    // refusals do at their end.
    console.Take();
}

TEST_F(OwnProfile, ItHidesOutsideItsStateAndRedrawsOnTheWayBack)
{
    OpenProfile();
    // Changed while the profile is open and without any announcement from the test, so the "2"
    // checked at the end tells that coming back draws the level again.
    player.playerLevel = 2;
    States().SetState<TimelineState>();
    RunFrames();
    // Leaving may either unload the screen or only hide it: both are accepted.
    EXPECT_TRUE(!Find("") || !Find("")->IsActiveInHierarchy());
    States().SetState<PlayerProfileState>();
    ASSERT_TRUE(RunUntil([] { return Find("") && Find("")->IsActiveInHierarchy(); }));
    EXPECT_EQ(TextOf("/Identity/Avatar/Level/Value"), "2");
}

TEST_F(OwnProfile, ThePortraitsListTheOwnedFirstAndTheServerKeepsTheOneWorn)
{
    OpenProfile();
    const Sprite* before = Avatar();
    SelectPortraitPopup& popup = OpenPortraits();
    const ItemsConfigModel& items = Get<ItemsConfigModel>();
    std::vector<std::string> names;
    // The list is built by the same function outside the popup to check its order. With 0 as the
    // first argument it holds all three sample portraits, and with 2 just one of them.
    for (const Ref<ItemConfig>& portrait : SelectPortraitPopup::PreparePortraits(0, items, player)) {
        names.push_back(portrait->excelRawName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Halberd", "Vanguard", "Lighthouse"}));
    EXPECT_EQ(SelectPortraitPopup::PreparePortraits(2, items, player).size(), 1u);
    EXPECT_EQ(popup.selectedConfig()->id, player.portrait) << "the one worn is selected";
    EXPECT_TRUE(Tile(popup, 0).Find("Selection")->IsActiveSelf());
    EXPECT_TRUE(Tile(popup, 2).Find("Lock")->IsActiveSelf());

    // A portrait not owned is shown, but cannot be worn.
    Tap(Tile(popup, 2));
    Tap(*popup.Owner().Find("Root/Selected/Save"));
    // Gives a wrongly accepted choice the time to close the popup before the check that the same
    // one is still in front.
    RunSeconds(1);
    EXPECT_EQ(Game::Instance().popup.CurrentPopup(), &popup);

    Tap(Tile(popup, 1));
    EXPECT_FALSE(Tile(popup, 0).Find("Selection")->IsActiveSelf());
    Tap(*popup.Owner().Find("Root/Selected/Save"));
    // Waits until the client's model wears the new portrait, and only then reads the server's
    // record. The half second after it leaves the popup time to close.
    ASSERT_TRUE(RunUntil([&] { return player.portrait == ItemId("Vanguard"); }));
    RunSeconds(0.5);
    EXPECT_EQ(Saved().portrait, ItemId("Vanguard"));
    EXPECT_EQ(Game::Instance().popup.CurrentPopup(), nullptr);
    EXPECT_NE(Avatar(), before);
}

TEST_F(OwnProfile, APortraitThatTheServerRefusesStaysOff)
{
    const uint32_t lighthouse = ItemId("Lighthouse");
    // Read from the server before anything is sent, so that the record, the client's model and the
    // picture can all be compared with the state before the request.
    const uint32_t worn = Saved().portrait;
    OpenProfile();
    const Sprite* before = Avatar();
    // Given to the client's model alone. The client now counts the portrait as owned while the
    // server's record does not, so it is the server that has to refuse. The event is sent
    // directly, without the popup.
    player.AddItems(lighthouse, 1);
    DispatchTessel(nullptr, PlayerEvent::CreatePortraitEvent(lighthouse, nullptr));
    RunSeconds(1);
    EXPECT_EQ(Saved().portrait, worn) << "the server knows that the player does not own it";
    EXPECT_EQ(player.portrait, worn);
    EXPECT_EQ(Avatar(), before);
    console.Take();
}

/// Another player's profile, as a tap on their portrait opens it.
class AnotherProfile : public OwnProfile
{
protected:
    // The second leaves time for the request and the drawing, after which the handle is used as a
    // live popup. It therefore suits answers that keep the popup open; the test of refusals opens
    // it by itself and keeps the handle.
    AnotherUserPlayerProfilePopup& Open(std::string playerId)
    {
        const Handle<AnotherUserPlayerProfilePopup> popup = AnotherUserPlayerProfilePopup::Open(std::move(playerId));
        RunSeconds(1);
        return *popup;
    }

    /// Ann, an officer of a guild, whose favourite soldier is the first of the catalogue.
    Json GuildMemberProfile()
    {
        // Taken from the loaded catalogue, so the answer names a soldier that the configuration
        // knows, whatever the sample holds.
        const SoldierConfig& soldier = *Get<SoldiersConfigModel>().soldiersById.Values().front();
        // Doubled braces are fmt's way to write one brace of the JSON. The two single pairs both
        // take the soldier's id, once for the progression and once for the favourite.
        return Json::Parse(fmt::format(
            R"({{"player": {{"username": "Ann", "hashtag": 42, "portrait": "junk", "level": 7, "pvpPoints": 0}},
                "guild": {{"name": "Tide", "icon": "", "playerRank": 2, "leaderboardPlace": 12,
                           "totalMatch": 9, "winMatch": 4}},
                "soldiers": {{"soldierIdToSoldierProgression": [{{"soldierId": {}, "soldierLevel": 3}}],
                             "mostUsed": {{"soldierRef": {}, "soldierPower": 321}}}}}})",
            soldier.id, soldier.id));
    }

    // Takes the same paths as TextOf, such as "/Identity/Name", but starts from the popup's own
    // content instead of the profile's scene.
    static std::string TextIn(AnotherUserPlayerProfilePopup& popup, std::string_view path)
    {
        return popup.Owner()
            .Find(fmt::format("Root/Overview/Content{}", path))
            ->RequireComponent<CustomText>()
            .GetText();
    }
};

TEST_F(AnotherProfile, ItShowsWhatTheServerSaysOfThem)
{
    // The fault list also carries prepared successes: this one answers the request for "player/p2"
    // with the profile wrapped in "response". It has to be added before the popup opens and asks.
    Server().faults.Add(
        {.response = GameServer::JsonResponse(Json::Members{{"response", GuildMemberProfile()}}), .path = "player/p2"});

    AnotherUserPlayerProfilePopup& popup = Open("p2");
    ASSERT_TRUE(popup.Owner().Find("Root/Overview/Content")->IsActiveInHierarchy());
    EXPECT_EQ(TextIn(popup, "/Identity/Name"), "Ann");
    EXPECT_EQ(TextIn(popup, "/Identity/Hashtag"), "#42");
    EXPECT_EQ(TextIn(popup, "/Identity/Avatar/Level/Value"), "7");
    EXPECT_EQ(TextIn(popup, "/Soldiers/Favorite/Power/Amount"), "321");
    EXPECT_EQ(TextIn(popup, "/Modes/Content/Guild/Name/Text"), "TIDE");
    EXPECT_EQ(TextIn(popup, "/Modes/Content/Guild/Seniority/Text"), "OFFICER");
    EXPECT_EQ(TextIn(popup, "/Modes/Content/Guild/Stats/Best/Value"), "#12") << "their current place";
    EXPECT_EQ(TextIn(popup, "/Modes/Content/Campaigns/Total"), "0%") << "none of their missions is locked";
    // The answer holds one soldier, so the owned count is 1. The total after the slash is left
    // open, as it depends on the configuration.
    EXPECT_TRUE(TextIn(popup, "/Soldiers/Collection/Completion").starts_with("1/"));
}

/// A sample member of a guild names no favourite soldier, and a player may name one that this configuration lacks: the
/// card showed a white square with no name, or the popup stopped on the unknown soldier.
TEST_F(AnotherProfile, AFavouriteSoldierNoneOrUnknownLeavesTheCardWithASoldiersOutline)
{
    const Ref<Sprite> outline =
        GameAccessor::Assets().Load<Sprite>("UI/SoldierIcons/BigPortrait/SPortraitLargePlaceholder");
    // 0 stands for no favourite and 4242 for an unknown one, so the sample catalogue must not use
    // 4242 as a soldier's id.
    for (const uint32_t favourite : {0u, 4242u}) {
        SCOPED_TRACE(favourite);
        Json profile = GuildMemberProfile();
        // Only the reference is replaced. The answer still gives a power of 321, so the dash
        // expected below shows that no power is drawn without its soldier.
        profile.At("soldiers").At("mostUsed").Set("soldierRef", favourite);
        Server().faults.Add(
            {.response = GameServer::JsonResponse(Json::Members{{"response", profile}}), .path = "player/p4"});

        AnotherUserPlayerProfilePopup& popup = Open("p4");
        ASSERT_TRUE(popup.Owner().Find("Root/Overview/Content")->IsActiveInHierarchy());
        const Image& image =
            popup.Owner().Find("Root/Overview/Content/Soldiers/Favorite/Image")->RequireComponent<Image>();
        EXPECT_EQ(image.GetSprite(), outline);
        EXPECT_EQ(TextIn(popup, "/Soldiers/Favorite/Name"), "");
        EXPECT_EQ(TextIn(popup, "/Soldiers/Favorite/Power/Amount"), "–");
        EXPECT_EQ(TextIn(popup, "/Identity/Name"), "Ann") << "the rest is drawn";
        Game::Instance().popup.CloseAll();
        RunSeconds(1);
    }
}

/// "BEST PLACE" once read "BEST" under the arena and the guild, where "WINS" stood larger than its neighbours.
TEST_F(AnotherProfile, InEveryLanguageTheArenaTheGuildAndTheCampaignsReadWholeAtOneSize)
{
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        SCOPED_TRACE(culture.name);
        UseCulture(culture);
        Server().faults.Add({.response = GameServer::JsonResponse(Json::Members{{"response", GuildMemberProfile()}}),
                             .path = "player/p2"});
        AnotherUserPlayerProfilePopup& popup = Open("p2");
        // Needed because ExpectModesReadWhole skips a hidden block: without this the guild's rows
        // could go unchecked and the test still pass.
        ASSERT_TRUE(popup.Owner().Find("Root/Overview/Content/Modes/Content/Guild/Stats")->IsActiveInHierarchy());
        ExpectModesReadWhole(*popup.Owner().Find("Root/Overview/Content"));
        Game::Instance().popup.CloseAll();
        RunSeconds(1);
    }
}

TEST_F(AnotherProfile, WithoutAnAnswerItClosesRatherThanStandInFrontUnseen)
{
    const std::pair<const char*, GameServer::HttpResponse> refusals[] = {
        {"a soft error", GameServer::SoftException(5, "Refused")},
        {"an error", GameServer::CustomError(3)},
    };
    for (const auto& [name, refusal] : refusals) {
        Server().faults.Add({.response = refusal, .path = "player/p3"});
        // Opened without the fixture's helper, which uses the popup after its wait; here the popup
        // may already be gone by then.
        const Handle<AnotherUserPlayerProfilePopup> popup = AnotherUserPlayerProfilePopup::Open("p3");
        RunSeconds(1);
        // Fails only when the handle is live, the popup is showing and it is also the current one.
        // Any one of these being false means that nothing was left standing in front.
        EXPECT_FALSE(popup && popup->IsShowed() && Game::Instance().popup.CurrentPopup() == popup.Get()) << name;
        Game::Instance().popup.CloseAll();
        RunSeconds(1);
        console.Take();
    }
}

TEST(ProfileFigures, TheCampaignShareIsRoundedDownAndNoneOfNothing)
{
    // Each case is completed, total and expected share. 2 of 3 is 66.67 and must give 66, and 0 of
    // 0 must not divide by zero. 53 of 100 catches a share taken in single precision: 0.53f times
    // 100 falls just below 53 and would be cut to 52.
    const std::tuple<int, int, int> cases[] = {{15, 30, 50}, {2, 3, 66}, {0, 0, 0}, {53, 100, 53}};
    for (const auto& [completed, total, percents] : cases) {
        EXPECT_EQ(PlayerProfileView::CampaignTotalPercents(completed, total), percents) << completed << "/" << total;
    }
}

// Needs only the texts, not a served game, because the summary is made from a model that the test
// builds itself.
class AccountCard : public LocalizedTest
{
};

TEST_F(AccountCard, ItCountsTheSoldiersOwnedAndShowsTheStrongestAlone)
{
    Texts().AddContent(ReadSampleTexts());
    PlayerProgressionModel progression;
    progression.playerLevel = 12;
    progression.playerXp = 340;
    // The locked soldier is the strongest on purpose: counting it would give 4 soldiers and a
    // power of 999. The three owned ones give 3 and 250, the highest and not the sum of 430.
    const std::pair<int, bool> soldiers[] = {{100, true}, {250, true}, {80, true}, {999, false}};
    uint32_t soldierId = 1;
    for (const auto& [power, unlocked] : soldiers) {
        auto soldier = New<SoldierProgression>();
        soldier->soldierId = soldierId;
        soldier->power = power;
        soldier->unlocked = unlocked;
        // The increment comes after the key is taken, so each soldier is stored under the same id
        // that it carries, from 1 to 4.
        progression.soldierIdToSoldierProgression.Set(soldierId++, soldier);
    }
    EXPECT_EQ(AccountProfileWidget::SumUp("Ann", progression),
              "NAME: ANN\nLEVEL: 12\nEXPERIENCE: 340\nSOLDIERS: 3\nSQUAD POWER: 250");
}

} // namespace
} // namespace Testing
