#include "engine/effects/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "game/app/states/HubStates.h"
#include "game/data/credits/CreditsConfigModel.h"
#include "game/data/device/DeviceParamsModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/presentation/sound/SoundModel.h"
#include "game/ui/settings/FxSettingsView.h"
#include "game/ui/settings/GraphicSettingsView.h"
#include "game/ui/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/toolkit/text/CustomText.h"
#include "support/engine/Taps.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

class SettingsScreen : public SystemScreenTest
{
protected:
    void Enter()
    {
        Get<SoundModel>().InitBus();
        States().ChangeState<SettingsState>();
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("SettingsScreen") != nullptr; }));
        RunSeconds(0.5);
    }

    static SceneObject& Object(std::string_view path)
    {
        SceneObject* found = Global<Scenes>().Find("SettingsScreen")->Find(path);
        EXPECT_TRUE(found) << path;
        return *found;
    }

    static bool IsShown(std::string_view path) { return Object(path).IsActiveInHierarchy(); }

    static std::string TextOf(std::string_view path) { return Object(path).RequireComponent<CustomText>().GetText(); }
};

TEST_F(SettingsScreen, OpensOnTheGeneralTabAndTheTilesSwitchTabs)
{
    Enter();
    EXPECT_TRUE(IsShown("SettingsScreen/Root"));
    EXPECT_TRUE(IsShown("SettingsScreen/Root/Tabs/General"));
    EXPECT_FALSE(IsShown("SettingsScreen/Root/Tabs/Graphics"));
    Shoot("settings-general");

    Tap(Object("SettingsScreen/Root/Tiles/List/Graphics/Background"));
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("SettingsScreen/Root/Tabs/General"));
    EXPECT_TRUE(IsShown("SettingsScreen/Root/Tabs/Graphics"));
}

TEST_F(SettingsScreen, AVolumeShowsItsTruncatedPercentage)
{
    Enter();
    Slider& music = Object("SettingsScreen/Root/Tabs/General/Content/Sound/Music/Slider").RequireComponent<Slider>();
    for (const auto& [volume, text] : {std::pair{0.999f, "99%"}, {0.5f, "50%"}, {0.0f, "0%"}}) {
        music.SetValue(volume);
        EXPECT_EQ(TextOf("SettingsScreen/Root/Tabs/General/Content/Sound/Music/Value"), text);
    }
}

TEST_F(SettingsScreen, TheQualitySliderHasAStepAboveEachCategoryAndLocksItsButtonOnTheConfirmedStep)
{
    GameAccessor::GetModel<DeviceParamsModel>()->scoreCategories = {100, 200, 300};
    Get<PlayerSessionModel>().selectedQualitySettingsLevel = 200;
    Get<PlayerSessionModel>().lastWorkingQualitySettingsLevel = 200;
    Enter();

    auto& view = Object("SettingsScreen/Root/Tabs/Graphics/Content").RequireComponent<GraphicSettingsView>();
    EXPECT_EQ(view.GetToggleIndexFromData(-1), 0);
    EXPECT_EQ(view.GetToggleIndexFromData(99), 0);
    EXPECT_EQ(view.GetToggleIndexFromData(250), 2);
    EXPECT_EQ(view.GetToggleIndexFromData(300), 3);
    EXPECT_EQ(view.CurrentToggleIndex(), 2);

    auto& apply = Object("SettingsScreen/Root/Tabs/Graphics/Content/Apply").RequireComponent<HB_StandardButton>();
    Slider& slider = Object("SettingsScreen/Root/Tabs/Graphics/Content/Quality/Slider").RequireComponent<Slider>();
    EXPECT_EQ(slider.MaxValue(), 3);
    EXPECT_EQ(apply.CurrentStateId(), ButtonStateEnum::LOCK);
    EXPECT_FALSE(IsShown("SettingsScreen/Root/Tabs/Graphics/Content/Warning"));

    slider.SetValue(3);
    EXPECT_EQ(apply.CurrentStateId(), ButtonStateEnum::CALL_TO_ACTION);
    EXPECT_TRUE(Object("SettingsScreen/Root/Tabs/Graphics/Content/Warning").IsActiveSelf());
    Tap(Object("SettingsScreen/Root/Tiles/List/Graphics/Background"));
    Shoot("settings-graphics");
    slider.SetValue(2);
    EXPECT_EQ(apply.CurrentStateId(), ButtonStateEnum::LOCK);
}

TEST(FxSettings, TheParticleFactorFollowsTheQualityLevel)
{
    const Vector3 percents = {0.25f, 1, 3};
    const std::pair<int, float> expected[] = {{-1, 0.25f},  {0, 0.25f},   {1, 0.625f}, {2, 1},
                                              {3, 1.6667f}, {4, 2.3333f}, {5, 3},      {9, 3}};
    for (const auto& [level, factor] : expected) {
        EXPECT_NEAR(FxSettingsView::GetSliderQuality(percents, FxSettingsView::GetQualityLerped(level)), factor, 1e-4f)
            << level;
    }
}

TEST_F(SettingsScreen, AnEffectIsScaledFromTheMediumQualityAndLosesItsCollisionsBelowIt)
{
    SceneObject& effect = SceneObject::Create("Effect");
    auto& single = effect.AddComponent<ParticleSystem>();
    single.maxParticles = 1;
    SceneObject& sparks = SceneObject::Create("Sparks", &effect);
    auto& many = sparks.AddComponent<ParticleSystem>();
    many.maxParticles = 40;
    many.emission.rateOverTime = 10;
    many.emission.bursts = {{.time = 0, .count = {2.0f, 9.0f}}};
    many.collision.isEnabled = true;

    Global<QualitySettings>().SetLevel(0);
    effect.AddComponent<FxSettingsView>();
    RunFrames(2);

    EXPECT_EQ(single.maxParticles, 1);
    EXPECT_EQ(many.maxParticles, 10);
    EXPECT_FLOAT_EQ(many.emission.rateOverTime, 2.5f);
    EXPECT_FLOAT_EQ(many.emission.bursts[0].count.max, 2);
    EXPECT_FALSE(many.collision.isEnabled);
}

TEST_F(SettingsScreen, ApplyingAnotherLanguageRewritesTheOpenTexts)
{
    Enter();
    const std::string language = "SettingsScreen/Root/Tabs/General/Content/Language";
    auto& apply = Object(language + "/Apply").RequireComponent<HB_StandardButton>();
    auto& choice = Object(language + "/Choice").RequireComponent<Dropdown>();
    EXPECT_EQ(choice.Options().size(), CultureHelper::AllCultures.size());
    EXPECT_EQ(apply.CurrentStateId(), ButtonStateEnum::LOCK) << "English is in use";
    EXPECT_EQ(TextOf("SettingsScreen/Root/Tiles/Header/Title"), "SETTINGS");

    choice.SetValue(0);
    ASSERT_EQ(CultureHelper::AllCultures[0].language, DeviceLanguage::French);
    EXPECT_EQ(apply.CurrentStateId(), ButtonStateEnum::CALL_TO_ACTION);
    Tap(apply.Owner());
    EXPECT_EQ(apply.CurrentStateId(), ButtonStateEnum::LOCK) << "at once, before the texts reload";
    EXPECT_TRUE(RunUntil([&] { return TextOf("SettingsScreen/Root/Tiles/Header/Title") == "PARAMÈTRES"; }));
}

TEST_F(SettingsScreen, TheCreditsRollTheConfigurationAndLeadBackToTheSettings)
{
    ASSERT_TRUE(LoadConfiguration());
    Enter();
    Tap(Object("SettingsScreen/Root/Tiles/Credits"));
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("CreditsScreen") != nullptr; }));
    RunSeconds(0.5);
    EXPECT_TRUE(States().CurrentState()->Is<CreditsState>());

    SceneObject& roll = *Global<Scenes>().Find("CreditsScreen")->Find("CreditsScreen/Root/Window/Content/Roll");
    SceneObject& lines = *roll.Find("Viewport/Content");
    const auto& credits = Get<CreditsConfigModel>().credits;
    ASSERT_FALSE(credits.empty());
    EXPECT_EQ(lines.ChildCount(), static_cast<int>(credits.size()) + 1);
    EXPECT_EQ(lines.Child(lines.ChildCount() - 1).name, "Copyright");
    Shoot("credits");

    Tap(*Global<Scenes>().Find("CreditsScreen")->Find("CreditsScreen/Root/Window/Back"));
    EXPECT_TRUE(RunUntil([] { return States().CurrentState()->Is<SettingsState>(); }));
}

} // namespace
} // namespace Testing
