#include "engine/device/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextLayout.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

constexpr const char* PLAYER = "HubScreen/Root/Side/Player";

/// A new player of the local server in the hub.
class PlayerData : public ServedGameTest
{
protected:
    PlayerData()
    {
        UseEmptyScenes({"HUBScreen_2D"});
        Global<Preferences>().SetInt(PrefHelper::TUTORIAL_COMPLETED, 1);
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        player.levelUpThresholds = SampleConfig().levelUpThresholds;
        States().ChangeState<HUBState>();
        FinishStartup();
        EXPECT_TRUE(RunUntil([] { return Find("") != nullptr; }));
        RunSeconds(0.5);
    }

    static SceneObject* Find(std::string_view path)
    {
        Scene* scene = Global<Scenes>().Find("HUBScreen_2D");
        return scene ? scene->Find(fmt::format("{}{}", PLAYER, path)) : nullptr;
    }

    static std::string TextOf(std::string_view path) { return Find(path)->RequireComponent<CustomText>().GetText(); }
    /// Where a text's lines are drawn, in the space of the player's block.
    static Rect InkOf(std::string_view path)
    {
        SceneObject& object = *Find(path);
        const RectTransform& rect = object.RequireComponent<RectTransform>();
        const Vector2 offset = rect.BoundsIn(Find("")->transform).Min() - rect.LocalRect().Min();
        std::optional<Rect> ink;
        for (const TextLayout::Line& line : object.RequireComponent<CustomText>().GetLayout().Lines()) {
            const Rect box = {line.box.x + offset.x, line.box.y + offset.y, line.box.width, line.box.height};
            ink = ink ? Rect::FromMinMax(Math::Min(ink->Min(), box.Min()), Math::Max(ink->Max(), box.Max())) : box;
        }
        return ink.value_or(Rect());
    }

    /// The player's name and number: beside the portrait, or on their line across the block above it.
    static std::string Identity() { return Find("/Across/Identity") ? "/Across/Identity" : "/Card/Lines/Identity"; }

    /// Every text of the block that shows: none is cut, broken or out of its box, and no two are drawn over each other.
    static void ExpectEachTextWholeInRoomOfItsOwn()
    {
        const std::string texts[] = {Identity() + "/Name",
                                     Identity() + "/Hashtag",
                                     "/Card/Lines/Guild",
                                     "/Card/Lines/Progress/Xp/Amount",
                                     "/Card/Lines/Progress/Xp/Needed",
                                     "/Card/Lines/Progress/Xp/Max"};
        std::vector<std::pair<std::string_view, Rect>> shown;
        for (const std::string& path : texts) {
            if (Find(path)->IsActiveInHierarchy()) {
                const TextLayout& layout = Find(path)->RequireComponent<CustomText>().GetLayout();
                EXPECT_EQ(layout.GetFault(), TextLayout::Fault::NONE) << path << ": " << TextOf(path);
                shown.emplace_back(path, InkOf(path));
            }
        }
        for (size_t first = 0; first < shown.size(); ++first) {
            for (size_t second = first + 1; second < shown.size(); ++second) {
                EXPECT_FALSE(shown[first].second.Overlaps(shown[second].second))
                    << shown[first].first << " and " << shown[second].first;
            }
        }
    }

    static float Gauge() { return Find("/Card/Lines/Progress/Gauge/Fill")->RequireComponent<Image>().FillAmount(); }

    /// As a reward tile of experience does when it starts to show.
    void ShowExperienceTile(int oldLevel, int oldXp, int level, int xp)
    {
        PlayerSessionModel& session = Get<PlayerSessionModel>();
        session.oldPlayerLevel = oldLevel;
        session.oldPlayerXpAmount = oldXp;
        player.playerLevel = level;
        player.playerXp = xp;
        session.lastXpIconDisplayed = &Find("/Card/Lines/Progress/Gauge/Fill")->RequireComponent<Image>();
        session.xpTileDisplayed.Execute();
        RunSeconds(2);
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
};

TEST_F(PlayerData, ShowsThePlayerAndMovesTheGaugeWithAGainOfExperienceAcrossALevel)
{
    EXPECT_EQ(TextOf("/Card/Lines/Identity/Name"), "Commander");
    EXPECT_EQ(TextOf("/Card/Lines/Identity/Hashtag"), "#1");
    EXPECT_EQ(TextOf("/Card/Lines/Progress/Xp/Amount"), "0");
    EXPECT_EQ(TextOf("/Card/Lines/Progress/Xp/Needed"), "/20");
    EXPECT_EQ(TextOf("/Card/Portrait/HubPortrait/Level/Value"), "1");

    ShowExperienceTile(1, 0, 1, 10);
    EXPECT_FLOAT_EQ(Gauge(), 0.5f);
    EXPECT_EQ(TextOf("/Card/Lines/Progress/Xp/Amount"), "10");

    ShowExperienceTile(1, 10, 2, 9);
    EXPECT_EQ(TextOf("/Card/Portrait/HubPortrait/Level/Value"), "2") << "the level changes as the gauge fills up";
    EXPECT_EQ(TextOf("/Card/Lines/Progress/Xp/Needed"), "/45");
    EXPECT_FLOAT_EQ(Gauge(), 9.0f / 45) << "and it fills again from empty";
    EXPECT_EQ(TextOf("/Card/Lines/Progress/Xp/Amount"), "9");
}

/// The guild's name and the experience counter stood on one line, the counter at its right: a guild's name ran into
/// "TOP LEVEL" ("NIVEAU MAXIMAL", "ВЫСШИЙ УРОВЕНЬ") in most languages. Each text of the block now reads whole in room
/// of its own, with a guild or without, below the last level and at it, at every shape. A Malayalam name as long as
/// the entry takes was cut, and its number squeezed to nothing beside it: it now takes a second line, and so does a
/// guild's. A Korean name of the entry's length, one word with no blank to break at, was broken over two lines beside
/// the portrait, and a Chinese one parted between two of its characters: each now moves with its number to a line of
/// its own across the block, whole, and so does a Japanese one. Every other name keeps its place beside the portrait.
TEST_F(PlayerData, TheGuildsNameAndTheLevelsCounterNeverShareRoomInAnyLanguage)
{
    // As long as a player's name and a guild's may be, 16 and 20 characters, and where the name stands.
    const std::tuple<std::string, std::string, bool> names[] = {
        {"Commander Okafor", "Wardens of the Reach", false},
        {"മോഹന്\u200Dലാല്\u200D അരുൺ", "ഇരുമ്പ് തിരമാല സംഘം", false},
        {"김수한무거북이와두루미삼천갑자동", "Wardens of the Reach", true},
        {"ありがとうございますよろしくね", "Wardens of the Reach", true},
        {"司马上官欧阳诸葛东方西门南宫长孙", "ഇരുമ്പ് തിരമാല സംഘം", true},
    };
    GuildModel& guilds = Get<GuildModel>();
    auto guild = New<GuildConfig>();
    for (const auto& [playerName, guildName, across] : names) {
        Get<PlayerModel>().username = playerName;
        guild->name = guildName;
        for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
            UseSampleTexts(culture);
            for (const Vector2Int& size :
                 {Vector2Int(1920, 1080), Vector2Int(1280, 720), Vector2Int(2532, 1170), Vector2Int(2048, 1536)}) {
                Global<Screen>().SetResolution(size);
                for (const bool inGuild : {false, true}) {
                    guilds.ownGuild = inGuild ? guild : nullptr;
                    for (const int level : {19, 20}) {
                        SCOPED_TRACE(fmt::format("{} in {} at {}x{}, level {}{}", playerName, culture.name, size.x,
                                                 size.y, level, inGuild ? " in a guild" : ""));
                        player.playerLevel = level;
                        player.playerXp = 1234;
                        player.hubInfoUpdated.Execute();
                        RunFrames(2);
                        EXPECT_EQ(Identity(), across ? "/Across/Identity" : "/Card/Lines/Identity");
                        EXPECT_EQ(Find("/Across")->IsActiveInHierarchy(), across);
                        ExpectEachTextWholeInRoomOfItsOwn();
                    }
                }
            }
        }
    }
}

/// A new name that holds beside the portrait takes the player's number back there, and the block its height.
TEST_F(PlayerData, ANameBackWithinItsLineReturnsBesideThePortrait)
{
    const auto blockHeight = [] { return Find("")->RequireComponent<RectTransform>().Size().y; };
    const float height = blockHeight();
    EXPECT_EQ(height, 96);

    Get<PlayerModel>().username = "김수한무거북이와두루미삼천갑자동";
    Get<PlayerModel>().NotifyUsernameChanged(true);
    RunFrames(2);
    EXPECT_EQ(Identity(), "/Across/Identity");
    EXPECT_GT(blockHeight(), height);

    Get<PlayerModel>().username = "Marrow";
    Get<PlayerModel>().NotifyUsernameChanged(true);
    RunFrames(2);
    EXPECT_EQ(Identity(), "/Card/Lines/Identity");
    EXPECT_EQ(Find("/Card/Lines/Identity")->SiblingIndex(), 0) << "above the guild's line";
    EXPECT_FALSE(Find("/Across")->IsActiveInHierarchy());
    EXPECT_EQ(blockHeight(), height);
    ExpectEachTextWholeInRoomOfItsOwn();
}

} // namespace
} // namespace Testing
