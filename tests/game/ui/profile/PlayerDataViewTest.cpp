#include "engine/device/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/ui/toolkit/text/CustomText.h"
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
    static float Gauge() { return Find("/Gauge/Fill")->RequireComponent<Image>().FillAmount(); }

    /// As a reward tile of experience does when it starts to show.
    void ShowExperienceTile(int oldLevel, int oldXp, int level, int xp)
    {
        PlayerSessionModel& session = Get<PlayerSessionModel>();
        session.oldPlayerLevel = oldLevel;
        session.oldPlayerXpAmount = oldXp;
        player.playerLevel = level;
        player.playerXp = xp;
        session.lastXpIconDisplayed = &Find("/Gauge/Fill")->RequireComponent<Image>();
        session.xpTileDisplayed.Execute();
        RunSeconds(2);
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
};

TEST_F(PlayerData, ShowsThePlayerAndMovesTheGaugeWithAGainOfExperienceAcrossALevel)
{
    EXPECT_EQ(TextOf("/Name"), "Commander");
    EXPECT_EQ(TextOf("/Hashtag"), "#1");
    EXPECT_EQ(TextOf("/Xp/Amount"), "0");
    EXPECT_EQ(TextOf("/Xp/Needed"), "/20");
    EXPECT_EQ(TextOf("/Portrait/HubPortrait/Level/Value"), "1");

    ShowExperienceTile(1, 0, 1, 10);
    EXPECT_FLOAT_EQ(Gauge(), 0.5f);
    EXPECT_EQ(TextOf("/Xp/Amount"), "10");

    ShowExperienceTile(1, 10, 2, 9);
    EXPECT_EQ(TextOf("/Portrait/HubPortrait/Level/Value"), "2") << "the level changes as the gauge fills up";
    EXPECT_EQ(TextOf("/Xp/Needed"), "/45");
    EXPECT_FLOAT_EQ(Gauge(), 9.0f / 45) << "and it fills again from empty";
    EXPECT_EQ(TextOf("/Xp/Amount"), "9");
}

} // namespace
} // namespace Testing
