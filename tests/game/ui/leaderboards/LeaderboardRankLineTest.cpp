/*
 * Checks a single line of the leaderboards' rankings without a server or a popup: the widget is
 * made from its template, filled directly and read back through its child objects. It also has the
 * compiler build the whole popup base template. The line's background tells whether it is the
 * viewer's own, the accent skin for that and the card skin otherwise, and a line can be filled
 * again with other content.
 */
#include "engine/assets/Resources.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/leaderboards/AbstractLeaderboardPopup.h"
#include "game/ui/leaderboards/LeaderboardRankLineWidget.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

namespace Halberd {

/// The least popup of the base, so that every operation of the base is built whatever popup uses it first.
class ProbeLeaderboardPopup final : public AbstractLeaderboardPopup<ProbeLeaderboardPopup>
{
    DECLARE_TYPE(ProbeLeaderboardPopup, AbstractLeaderboardPopup);

    bool ShouldIExecute() override { return false; }
    void RefreshStaticData() override {}
    void RefreshContent(int) override {}
    void OnClockTicked() override {}
};

// A class template's members are normally compiled only where they are used. This explicit
// instantiation compiles them all, so an error in one that no popup calls still shows up here. It
// needs the complete probe class above it, and it can't move into the unnamed namespace below,
// which doesn't enclose the template.
template class AbstractLeaderboardPopup<ProbeLeaderboardPopup>;

namespace {

/// The rank lines of the sample game, as the leaderboard popups fill them.
class LeaderboardRankLineTest : public Testing::GameTest
{
protected:
    LeaderboardRankLineTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(Testing::ReadSampleTexts());
        UseEmptyScenes();
    }

    // Each call adds a new object to the scene. The line is initialized by hand before it is
    // handed out, so a test can fill it at once.
    LeaderboardRankLineWidget& MakeLine()
    {
        SceneObject& object = Instantiate(*Resources::Load<Template>("UI/Leaderboards/RankLine"));
        auto& line = object.RequireComponent<LeaderboardRankLineWidget>();
        line.Initialize();
        return line;
    }

    static std::string TextOf(LeaderboardRankLineWidget& line, std::string_view path)
    {
        return line.Owner().Find(path)->RequireComponent<CustomText>().GetText();
    }

    // Reads the object's own switch and ignores its parents, so it tells which plate the line has
    // chosen.
    static bool IsShown(LeaderboardRankLineWidget& line, std::string_view path)
    {
        return line.Owner().Find(path)->IsActiveSelf();
    }

    static const Ref<Sprite>& Background(LeaderboardRankLineWidget& line)
    {
        return line.Owner().RequireComponent<Image>().GetSprite();
    }

    const Ref<Sprite> accent = AssetBundlesHelper::LoadSpriteOrNone("UI/Skins/SlateAccent");
    const Ref<Sprite> card = AssetBundlesHelper::LoadSpriteOrNone("UI/Skins/Card");
};

TEST_F(LeaderboardRankLineTest, APlayerLineShowsThePlayersPlateAndMarksTheViewersOwn)
{
    LeaderboardRankLineWidget& line = MakeLine();
    line.SetContent("id-1", true, true, "7", "120", nullptr, nullptr, nullptr, 11, "Commander#12", "Iron Tide");
    EXPECT_EQ(TextOf(line, "Rank"), "7");
    EXPECT_EQ(TextOf(line, "Points"), "120");
    EXPECT_EQ(TextOf(line, "Player/Name"), "Commander#12");
    EXPECT_TRUE(IsShown(line, "Player"));
    EXPECT_FALSE(IsShown(line, "Guild"));
    EXPECT_EQ(Background(line), accent);

    // The same line is filled again with both flags off: the accent of the first filling must give
    // way to the card.
    line.SetContent("id-2", false, false, "1", "740", nullptr, nullptr, nullptr, 12, "Maren Holt#214", "");
    EXPECT_EQ(Background(line), card);
}

TEST_F(LeaderboardRankLineTest, AGuildLineShowsTheGuildsPlateInPlaceOfThePlayers)
{
    LeaderboardRankLineWidget& line = MakeLine();
    // Filled as another player's line first, so that the guild's content has something to replace:
    // rank 2 becomes 4, the player's plate is hidden, and the background turns from card to
    // accent.
    line.SetContent("id-1", false, false, "2", "90", nullptr, nullptr, nullptr, 3, "Someone#1", "");
    line.SetContentGuild(true, "4", "100", AssetBundlesHelper::LoadSpriteOrNone("UI/GuildIcons/Avatars/GuildIconGP_03"),
                         nullptr, "Harbour Rats");
    EXPECT_EQ(TextOf(line, "Rank"), "4");
    EXPECT_EQ(TextOf(line, "Guild/Name"), "Harbour Rats");
    EXPECT_TRUE(IsShown(line, "Guild"));
    EXPECT_FALSE(IsShown(line, "Player"));
    EXPECT_EQ(Background(line), accent);
}

} // namespace
} // namespace Halberd
