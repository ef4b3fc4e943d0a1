/*
 * These tests draw the battle's heads-up widgets off screen and check the result. Each test puts
 * templates under a canvas, drives them through models, modules or the bars' own methods, runs
 * frames, then reads the screen into a bitmap. The picture is written to disk before the
 * expectations run, so a failing test still leaves it to look at. The checks compare pixel colours
 * at points computed from the widgets' corners, test those corners for overlap, or ask whether a
 * widget is active.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "engine/assets/Resources.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/battle/fx/FloatingTextStack.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/effects/Buff.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/ui/battle/health/SoldierHealthBarBehaviour.h"
#include "game/ui/battle/mana/ManaView.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"
#include "platform/graphics/GlDevice.h"
#include "support/TestPaths.h"
#include "support/engine/GraphicsTest.h"
#include "support/game/FixedBattleState.h"
#include "support/game/GameTest.h"

#include <fstream>

namespace Testing {
namespace {

/// The battle's mana bar and health bars drawn off screen. The pictures are kept as
/// "pictures/battle-hud-mana.png" and "pictures/battle-hud-health.png" in the build's folder.
class BattleHudPictureTest : public GameTest
{
protected:
    // Runs anew for each test, so the mana bar belongs to every test's scene, including those that
    // never touch it. The device is set first because the later steps create and draw scene
    // objects. A configuration that fails to load marks the test as failed but doesn't stop it
    // here.
    BattleHudPictureTest()
    {
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        EXPECT_TRUE(LoadConfiguration());
        SceneObject& hud = SceneObject::Create("Hud");
        hud.AddComponent<Engine::Canvas>();
        bar = &Instantiate(*Resources::Require<Template>("UI/Battle/ManaBar"), &hud).RequireComponent<ManaView>();
        RunFrames(1);
    }

    /// The middle of an image, in screen pixels.
    static std::pair<int, int> MiddleOf(const Engine::Image& image)
    {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 20) and
        // (140, 50) give (120, 35). The casts drop any fraction.
        const std::array<Vector3, 4> corners = image.Owner().RequireComponent<Engine::RectTransform>().WorldCorners();
        const Vector3 middle = (corners[0] + corners[2]) / 2.0f;
        return {static_cast<int>(middle.x), static_cast<int>(middle.y)};
    }

    // Writes the picture under the given name, replacing an earlier one. The stream is a
    // temporary, so the file is closed when the statement ends, and binary mode keeps the PNG
    // bytes from newline translation.
    static void Keep(const Bitmap& picture, std::string_view name)
    {
        std::filesystem::create_directories(BuildPath("pictures"));
        std::ofstream(BuildPath(fmt::format("pictures/{}.png", name)), std::ios::binary) << picture.ToPng();
    }

    /// A screen point at a share of a rectangle's width, on its middle line.
    static std::pair<int, int> AlongOf(const Engine::RectTransform& rect, float share)
    {
        // A share of 0 is the left edge and 1 the right. A bar from x = 200 to x = 400 gives 260
        // at 0.3 and 350 at 0.75.
        const std::array<Vector3, 4> corners = rect.WorldCorners();
        const float x = corners[0].x + (corners[2].x - corners[0].x) * share;
        return {static_cast<int>(x), static_cast<int>((corners[0].y + corners[2].y) / 2.0f)};
    }

    Handle<ManaView> bar;
};

// The mana adds up to 1.2 + 0.8 = 2.0, so the gauges at index 0 and 1 are full and the one at
// index 2 is empty. The expectations depend on the mana staying there over the two frames.
TEST_F(BattleHudPictureTest, TheManaBarFillsItsGaugesInTheActionColour)
{
    const auto running = New<FixedBattleState>(BattleStateType::BATTLE_RUNNING);
    Get<BattleModel>().ChangeBattleState(*running);
    Get<BattleModel>().SetIsPaused(true);
    AbilityModel& mana = Get<AbilityModel>();
    mana.playerMana = 1.2f;
    mana.AddMana(0.8f, TeamHelper::BLUE);
    RunFrames(2);
    const Bitmap picture = Global<RenderSystem>().ReadScreen();
    Keep(picture, "battle-hud-mana");

    const auto [fullX, fullY] = MiddleOf(*bar->gauges[1]);
    EXPECT_TRUE(LooksLike(picture.At(fullX, fullY), Color::FromHex(0xFFB22E), 0.05f));
    // The empty point is sampled on the parent's image, in the place that the gauge would cover.
    // The tolerance is wider than above because this check is negative: at 0.2, even a colour
    // roughly near the fill fails it.
    const auto [emptyX, emptyY] = MiddleOf(bar->gauges[2]->Owner().Parent()->RequireComponent<Engine::Image>());
    EXPECT_FALSE(LooksLike(picture.At(emptyX, emptyY), Color::FromHex(0xFFB22E), 0.2f)) << "the third point is empty";
}

// The soldier's bar goes from 100 to 60, so its fill ends at 0.6 of the width and the lost part
// runs from 0.6 to 1. The samples at 0.3 and 0.75 fall on either side of that edge. Changing the
// amounts means moving the samples too.
TEST_F(BattleHudPictureTest, AHealthBarShowsHealthInTheTeamColourAndAFreshHitInWhite)
{
    SceneObject& hud = SceneObject::Create("HealthBars");
    hud.AddComponent<Engine::Canvas>();
    SceneObject& soldierBar = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierHealthBar"), &hud);
    // The sample points are taken from the rectangle after this move, so the offset can change
    // without touching the expectations.
    soldierBar.RequireComponent<Engine::RectTransform>().SetAnchoredPosition({0, 60});
    auto& soldier = soldierBar.RequireComponent<SoldierHealthBarBehaviour>();
    SceneObject& bossBar = Instantiate(*Resources::Require<Template>("UI/Battle/BossHealthBar"), &hud);
    auto& boss = bossBar.RequireComponent<BossHealthBarBehaviour>();
    RunFrames(1);
    soldier.Init(100, 100, {});
    soldier.Damage(-40);
    boss.Init(1000, 600, {});
    boss.Shield(200);
    // The picture has to follow the hit closely, since the expectation below wants the lost part
    // still in its pending colour.
    RunFrames(2);
    const Bitmap picture = Global<RenderSystem>().ReadScreen();
    Keep(picture, "battle-hud-health");

    const auto& soldierRect = soldierBar.RequireComponent<Engine::RectTransform>();
    const auto [healthX, healthY] = AlongOf(soldierRect, 0.3f);
    EXPECT_TRUE(LooksLike(picture.At(healthX, healthY), Color::FromHex(0x3D8DFF), 0.05f)) << "the player's blue";
    const auto [hitX, hitY] = AlongOf(soldierRect, 0.75f);
    EXPECT_TRUE(LooksLike(picture.At(hitX, hitY), Color::FromHex(0xE8F1F7), 0.05f)) << "the pending damage";
    // With 600 of 1000 the boss's own health reaches 0.6 of the width, so 0.3 lies well inside it
    // and clear of the shield's share.
    const auto [bossX, bossY] = AlongOf(bossBar.RequireComponent<Engine::RectTransform>(), 0.3f);
    EXPECT_TRUE(LooksLike(picture.At(bossX, bossY), Color::FromHex(0xF0483E), 0.05f)) << "the boss's red";
}

TEST_F(BattleHudPictureTest, ASoldiersCanvasKeepsItsWidgetsApart)
{
    SceneObject& hud = SceneObject::Create("Canvases");
    hud.AddComponent<Engine::Canvas>();
    SceneObject& canvas = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"), &hud);
    // The enlargement applies to the whole canvas, so it makes the picture easier to read without
    // changing which widgets overlap.
    canvas.transform.SetLocalScale({3, 3, 1});
    const auto world = New<Quillon::Environment>(64.0f, 0);
    const auto soldier = New<Quillon::Agent>();
    soldier->teamName = TeamHelper::BLUE;
    const auto health = New<HealthModule>(100.0f);
    const auto statuses = New<StatusModule>();
    const auto weapon = New<WeaponModule>(New<WeaponConfig>());
    soldier->AddModule(health);
    soldier->AddModule(statuses);
    soldier->AddModule(weapon);
    world->AddAgent(soldier);
    // Widgets are bound only after the agent has its modules and its place in the world. Inactive
    // ones are included, because a gauge that starts hidden needs its agent as well.
    for (AbstractSoldierView* widget : canvas.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
        widget->SetAgent(*world, *soldier);
    }
    const auto running = New<FixedBattleState>(BattleStateType::BATTLE_RUNNING);
    Get<BattleModel>().ChangeBattleState(*running);
    RunFrames(1);
    // Too small a hit to shake the bar out of its place.
    health->DeltaHealth(-20, HealthModule::NO_AGENT, TeamHelper::RED, false, 0);
    // The signal is raised directly, so listeners hear of a four-second stun without the module
    // being asked to add one.
    statuses->statusAdded.Execute(*statuses, StatusKind::STUN, 4.0f);
    weapon->SetState(WeaponState::RELOADING);
    // The level that an order's pick shows, which a soldier without a progression goes without.
    Instantiate(*Resources::Require<Template>("UI/Battle/SoldierInfo"), canvas.Find("Gauges/Info"));
    RunFrames(2);
    Keep(Global<RenderSystem>().ReadScreen(), "battle-hud-soldier-canvas");

    // Measures the last child of the named node, not the node itself. For "Gauges/Info" that is
    // the level instantiated above. The path must exist and have at least one child.
    const auto rectOf = [&canvas](std::string_view path) {
        const std::array<Vector3, 4> corners =
            canvas.Find(path)->Children().back()->RequireComponent<Engine::RectTransform>().WorldCorners();
        return std::pair{corners[0], corners[2]};
    };
    // Two rectangles overlap only if their spans cross on both axes. The comparisons are strict,
    // so touching edges pass: spans 0 to 30 and 30 to 50 don't overlap. It relies on the first
    // corner being the lower left, which holds while the canvas isn't rotated or mirrored.
    const auto overlap = [](std::pair<Vector3, Vector3> one, std::pair<Vector3, Vector3> other) {
        return one.first.x < other.second.x && other.first.x < one.second.x && one.first.y < other.second.y &&
               other.first.y < one.second.y;
    };
    EXPECT_FALSE(overlap(rectOf("Gauges/HealthBar"), rectOf("Gauges/Reload")));
    EXPECT_FALSE(overlap(rectOf("Gauges/HealthBar"), rectOf("Gauges/Status")));
    EXPECT_FALSE(overlap(rectOf("Gauges/HealthBar"), rectOf("Gauges/Info"))) << "the level over an order's pick";
    EXPECT_FALSE(overlap(rectOf("Gauges/Status"), rectOf("Gauges/Info")));
}

// Only the channel gauge is checked by expectations. The stat changes, cooldown and floating
// numbers are there to be seen in the kept picture.
TEST_F(BattleHudPictureTest, ASoldiersCanvasShowsItsAbilityItsChangesAndTheNumbersOverIt)
{
    FloatingTextStack::RegisterAll();
    SceneObject& hud = SceneObject::Create("Canvases");
    hud.AddComponent<Engine::Canvas>();
    const auto world = New<Quillon::Environment>(64.0f, 0);
    // Takes whichever soldier comes first, since no expectation depends on its stats. The loaded
    // configuration must hold at least one.
    const SoldierConfig& config = *Get<SoldiersConfigModel>().soldiersById.Values().front();
    // Both soldiers share this one ability. Its durations outlast the test: about 1.6 seconds into
    // the 4-second cooldown, and 0.6 seconds into the 2-second channel, the picture is taken.
    const auto active = New<AbilityConfig>();
    active->mode = AbilityMode::ACTIVE;
    active->type = AbilityType::OFFENSIVE;
    active->cooldownDuration = 4;
    active->channelDuration = 2;
    using namespace ConstantsIdHelper;
    const AbilityModule::Constants constants = {{ABILITY_CHANNEL_VALUE, 1.5f},
                                                {ABILITY_START_CHARGE_PERCENT, 0.5f},
                                                {ABILITY_CAST_AUTO_MODE_DELAY_DURATION, 2},
                                                {ABILITY_TRANSITION_VIGOR_DEBUFF, 0.2f},
                                                {ABILITY_TRANSITION_PERCENT_IF_CHANNELED, 0.5f},
                                                {ABILITY_TRANSITION_PERCENT_IF_USED, 0.25f}};
    // These lists run in parallel, in the order of the team loop: index 0 is the blue soldier and
    // index 1 the red one.
    std::vector<Ref<HealthModule>> healths;
    std::vector<Ref<StatModule>> stats;
    std::vector<Ref<AbilityModule>> abilities;
    std::vector<SceneObject*> canvases;
    for (const char* team : {TeamHelper::BLUE, TeamHelper::RED}) {
        SceneObject& canvas = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"), &hud);
        canvases.push_back(&canvas);
        canvas.transform.SetLocalScale({3, 3, 1});
        // This compares pointers, not text, which works because the loop variable was copied from
        // the same constant. Blue goes to the right and red to the left.
        canvas.RequireComponent<Engine::RectTransform>().SetAnchoredPosition(
            {team == TeamHelper::BLUE ? 300 : -300, 0});
        const auto soldier = New<Quillon::Agent>();
        soldier->teamName = team;
        healths.push_back(New<HealthModule>(100.0f));
        stats.push_back(New<StatModule>(config, New<SoldierProgression>(config), config.rawStat,
                                        std::vector<Ref<Buff>>(), OrderedMap<uint32_t, float>()));
        abilities.push_back(New<AbilityModule>(std::vector{active}, constants, true, true));
        soldier->AddModule(healths.back());
        soldier->AddModule(stats.back());
        soldier->AddModule(abilities.back());
        soldier->AddModule(New<FeedbackModule>(nullptr, nullptr, nullptr));
        world->AddAgent(soldier);
        for (AbstractSoldierView* widget : canvas.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
            widget->SetAgent(*world, *soldier);
        }
    }
    const auto running = New<FixedBattleState>(BattleStateType::BATTLE_RUNNING);
    Get<BattleModel>().ChangeBattleState(*running);
    RunFrames(1);
    for (size_t i = 0; i < healths.size(); i++) {
        abilities[i]->StartCooldown(active->BtName());
        // Fills in the arguments that the three requests have in common. Each request gets its own
        // id, so they stand as separate changes.
        const auto stat = [&](int id, StatType type, bool isBuff, float value, float duration) {
            return StatModule::BuffRequest(nullptr, id, static_cast<int>(type), true, true, isBuff, false, value, 0,
                                           duration, false);
        };
        stats[i]->buffAdditionStarted.Execute(stat(1, StatType::BS_DMG, true, 10, 6));
        // The one debuff, and the one change with a duration of 0. The other two last 6 seconds,
        // well past the moment of the picture.
        stats[i]->buffAdditionStarted.Execute(stat(2, StatType::BS_ARMOR, false, -10, 0));
        stats[i]->buffAdditionStarted.Execute(stat(3, StatType::WS_CRIT_CHANCE, true, 5, 6));
    }
    RunSeconds(1);
    healths[0]->DeltaHealth(-18, DamageType::NORMAL, HealthModule::NO_AGENT, TeamHelper::RED, false, 0, {});
    healths[1]->DeltaHealth(-35, DamageType::NORMAL_CRITICAL, HealthModule::NO_AGENT, TeamHelper::BLUE, false, 0, {});
    // Puts a few frames between the first numbers and the next, so each soldier's two numbers
    // start at different times.
    RunFrames(3);
    healths[1]->DeltaHealth(-12, DamageType::ABILITY, HealthModule::NO_AGENT, TeamHelper::BLUE, false, 0, {});
    healths[0]->DeltaHealth(20, DamageType::HEAL, HealthModule::NO_AGENT, TeamHelper::BLUE, false, 0, {});
    // Only the red soldier channels, which is the difference that the expectations at the end rely
    // on.
    abilities[1]->ChannelByBTName(active->BtName());
    RunSeconds(0.6);
    Keep(Global<RenderSystem>().ReadScreen(), "battle-hud-soldier-ability");

    // Asks about the whole chain of parents, so a gauge that is switched on under a hidden parent
    // counts as not shown.
    const auto channels = [&canvases](size_t soldier) {
        return canvases.at(soldier)->Find("Gauges/ActiveAbility/AbilityChannel")->IsActiveInHierarchy();
    };
    EXPECT_FALSE(channels(0)) << "the blue soldier's ability only cools down";
    EXPECT_TRUE(channels(1)) << "the red soldier channels its ability";
}

} // namespace
} // namespace Testing
