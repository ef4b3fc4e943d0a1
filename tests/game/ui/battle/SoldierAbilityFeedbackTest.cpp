/*
 * Checks what a soldier shows when abilities are used: the icon that pops up for a passive one,
 * the marker on a targeted soldier, and the tint of the cast effect. Module and world events are
 * raised by hand, so no ability is really cast and no target is chosen. The views react to the
 * event and then animate over time, which is why most checks run for part of a second and compare
 * with a resting position or colour.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "engine/assets/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/battle/fx/CastingFeedbackBehaviour.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/battle/abilities/SoldierAbilityTargetView.h"
#include "game/ui/battle/abilities/SoldierPassiveAbilityView.h"
#include "game/ui/battle/canvases/SoldierCanvasBehaviour.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using Quillon::Agent;

/// The widgets of the game's soldier canvas over one bare soldier with an ability and a feedback module.
class SoldierAbilityFeedbackTest : public GameTest
{
protected:
    // The modules are added before the widgets receive the agent, so each view finds the events it
    // listens to when it binds.
    SoldierAbilityFeedbackTest()
    {
        soldier->AddModule(abilities);
        soldier->AddModule(feedback);
        world->AddAgent(soldier);
        for (AbstractSoldierView* widget : canvas.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
            widget->SetAgent(*world, *soldier);
        }
    }

    // Each config is a new object but carries the same sprite path, which the test of the icon
    // loading depends on.
    static Ref<AbilityConfig> Ability(AbilityMode mode, AbilityType type = AbilityType::OFFENSIVE)
    {
        const auto config = New<AbilityConfig>();
        config->mode = mode;
        config->type = type;
        config->spritePath = "UI/Icons/Shield";
        return config;
    }

    // The views put their own objects under these holders, so the last child is the one to look
    // at. The pop is what moves, while its icon is what appears and disappears.
    SceneObject& Pop() const { return *canvas.Find("PassiveAbility")->Children().back(); }
    SceneObject& PopIcon() const { return *Pop().Find("Icon"); }
    SceneObject& Marker() const { return *canvas.Find("AbilityTarget")->Children().back(); }

    void Start(const AbilityConfig& config) { abilities->abilityStarted.Execute(*abilities, config); }

    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    Ref<Agent> soldier = New<Agent>();
    Ref<AbilityModule> abilities =
        New<AbilityModule>(std::vector<Ref<AbilityConfig>>{}, AbilityModule::Constants(), true, true);
    Ref<FeedbackModule> feedback = New<FeedbackModule>(nullptr, nullptr, nullptr);
    SceneObject& canvas = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"));
};

TEST_F(SoldierAbilityFeedbackTest, OnlyAPassiveAbilityPopsUpAndItsIconIsLoadedOnce)
{
    Start(*Ability(AbilityMode::ACTIVE));
    EXPECT_FALSE(PopIcon().IsActiveSelf());

    Start(*Ability(AbilityMode::PASSIVE));
    EXPECT_TRUE(PopIcon().IsActiveSelf());
    auto& icon = PopIcon().RequireComponent<Engine::Image>();
    EXPECT_TRUE(icon.GetSprite());

    // Emptying the sprite makes a second load visible: if the view fetched the same path again,
    // the image would have a sprite once more.
    icon.SetSprite(nullptr);
    Start(*Ability(AbilityMode::PASSIVE));
    EXPECT_FALSE(icon.GetSprite()) << "the same path is not loaded again";
    // A pop is over within 1.1 s, and its icon is hidden again.
    RunSeconds(1.1);
    EXPECT_FALSE(PopIcon().IsActiveSelf());
}

TEST_F(SoldierAbilityFeedbackTest, APopRisesFreezesWithTheWorldAndAlwaysComesHome)
{
    // Taken before the first pop, as the movement changes this very position.
    const Vector3 home = Pop().transform.LocalPosition();
    Start(*Ability(AbilityMode::PASSIVE));
    RunSeconds(0.5);
    const float risen = Pop().transform.LocalPosition().y - home.y;
    EXPECT_GT(risen, 5);

    world->paused.Execute(*world);
    // Far longer than a whole pop, so both the height and the visible icon show that the animation
    // is held rather than slowed.
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Pop().transform.LocalPosition().y - home.y, risen);
    EXPECT_TRUE(PopIcon().IsActiveSelf());
    world->resumed.Execute(*world);

    // Started while the previous pop is still in the air. If the new one took that height as its
    // home, it would climb too far and come to rest in the wrong place.
    Start(*Ability(AbilityMode::PASSIVE));
    RunSeconds(0.9);
    EXPECT_LT(Pop().transform.LocalPosition().y - home.y, 25) << "a restarted pop rises from home, not from mid-air";
    // Together with the 0.9 s before, this passes the end of the restarted pop, which must land on
    // the position read at the start.
    RunSeconds(0.3);
    EXPECT_EQ(Pop().transform.LocalPosition(), home);
    EXPECT_FALSE(PopIcon().IsActiveSelf());
}

TEST_F(SoldierAbilityFeedbackTest, ATargetedSoldiersMarkerTakesTheAbilitysTypeColourAndMotion)
{
    // The last case is the odd one: an ability for everybody moves the marker like a heal but
    // tints it black instead of using the healing colour.
    struct Case
    {
        AbilityType type;
        Color tint;
        bool heals;
    };
    for (const Case& test :
         {Case{AbilityType::OFFENSIVE, CustomColorHelper::COLOR_OFFENSIVE, false},
          Case{AbilityType::DEFENSIVE, CustomColorHelper::COLOR_DEFENSIVE, false},
          Case{AbilityType::HEAL, CustomColorHelper::COLOR_HEAL, true}, Case{AbilityType::ALL, Color(0, 0, 0), true}}) {
        feedback->abilityTargeted.Execute(*soldier, *Ability(AbilityMode::ACTIVE, test.type));
        // Samples the marker in the middle of its animation, when it is visible and its sight has
        // had time to move.
        RunSeconds(0.4);
        EXPECT_EQ(Marker().Find("Ring")->RequireComponent<Engine::Image>().GetColor(), test.tint)
            << EnumName(test.type);
        // Compares both ways: the sight must be raised by more than 1 for the healing cases and
        // must not be for the others.
        EXPECT_EQ(Marker().Find("Sight")->transform.LocalPosition().y > 1, test.heals) << EnumName(test.type);
        EXPECT_GT(Marker().RequireComponent<Engine::CanvasGroup>().Alpha(), 0) << EnumName(test.type);
        // Leaves time between the cases, so that one marker's motion does not run into the next.
        RunSeconds(1);
    }
}

TEST_F(SoldierAbilityFeedbackTest, TheCastEffectOfAnAbilityForEverybodyTakesTheHealingColour)
{
    SceneObject& effect = Instantiate(*Resources::Require<Template>("Templates/Battle/AbilityCastFeedback"));
    auto& cast = effect.RequireComponent<CastingFeedbackBehaviour>();
    SceneObject* particles = effect.Find("Glow");
    ASSERT_TRUE(particles);
    auto& glow = particles->RequireComponent<Engine::ParticleSystem>();
    // Two different alphas on white show that only the colour is replaced: the minimum keeps its
    // 0.5 and the maximum its 0.25.
    glow.startColor = {Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0.25f)};
    RunFrames(1);

    // Here an ability for everybody does take the healing colour, unlike the target marker above.
    cast.SetIcon(*Ability(AbilityMode::ACTIVE, AbilityType::ALL), nullptr);
    EXPECT_EQ(glow.startColor.min, CustomColorHelper::COLOR_HEAL.WithAlpha(0.5f));
    EXPECT_EQ(glow.startColor.max, CustomColorHelper::COLOR_HEAL.WithAlpha(0.25f));
}

} // namespace
} // namespace Testing
