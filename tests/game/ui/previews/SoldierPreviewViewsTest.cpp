/*
 * Checks how a preview view shows weapons and placeholders, and how the unlock sequence drives fog
 * and particles over time. The first fixture builds an armed soldier by hand and calls operations
 * of the view that PreviewView makes public. The second sets a known fog, creates the sequence
 * from a template written in this file, and samples the render settings after set amounts of
 * running time.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/scene/RenderSettings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/presentation/soldier-previews/UISoldierService.h"
#include "game/ui/previews/AbstractSoldierPreviewView.h"
#include "game/ui/previews/SoldierUnlock3DBehaviour.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

/// Opens the base's operations to the test.
class PreviewView final : public AbstractSoldierPreviewView
{
    DECLARE_TYPE(PreviewView, AbstractSoldierPreviewView);

public:
    using AbstractSoldierPreviewView::AddPlaceholderSoldier;
    using AbstractSoldierPreviewView::OnFinishedLoadingWeapon;
    using AbstractSoldierPreviewView::RemovePlaceholder;

private:
    void OnSoldierPreviewReady(UISoldier&) override {}
};

class SoldierPreviewViews : public Testing::GameTest
{
protected:
    /// A soldier whose model carries weapons 101, 102 and 103, in that order.
    Ref<UISoldier> ArmedSoldier()
    {
        auto soldier = New<UISoldier>();
        soldier->soldierConfig = New<SoldierConfig>();
        soldier->soldierConfig->id = 7;
        SceneObject& root = SceneObject::Create("Soldier");
        soldier->soldierRoot = &root;
        // WeaponIdx starts at 0.5, which matches none of the positions expected below, so a value
        // that was never written is noticed. The file has to be mounted before the controller is
        // requested by name.
        _content.Mount({{"Preview.animator.yaml", "parameters: {WeaponIdx: 0.5}\nstates: {Idle: }"}});
        Animator& animator = root.AddComponent<Animator>();
        animator.SetController(Resources::Require<AnimatorController>("Preview"));
        soldier->soldierAnimator = &animator;
        for (const uint32_t id : {101u, 102u, 103u}) {
            soldier->weaponIdToWeaponRoots.Set(id, &SceneObject::Create(std::to_string(id), &root));
        }
        // The place in this list is the animator position: 101 is 0, 102 is 1 and 103 is 2. The
        // key 7 has to match the id in the soldier's configuration above.
        Get<ItemsConfigModel>().orderedWeaponIdsBySoldierId.Set(7, {101, 102, 103});
        return soldier;
    }

    // The name "Collection" matters, because it becomes part of the names of the placeholders that
    // this view makes.
    PreviewView& view = SceneObject::Create("Collection").AddComponent<PreviewView>();

private:
    Testing::ScratchContent _content;
};

TEST_F(SoldierPreviewViews, ALoadedWeaponIsTheOnlyOneShownAndSetsItsPlaceInTheAnimator)
{
    const Ref<UISoldier> soldier = ArmedSoldier();
    // Weapon 104 has an entry but no object, so the view must pass over an empty root while it
    // switches the others.
    soldier->weaponIdToWeaponRoots.Set(104, {});
    // The unknown weapon 999 hides all the models and sets the position to -1.
    const std::pair<uint32_t, float> cases[] = {{102, 1.0f}, {103, 2.0f}, {999, -1.0f}};
    for (const auto& [weaponId, position] : cases) {
        SCOPED_TRACE(weaponId);
        view.OnFinishedLoadingWeapon(*soldier, weaponId);
        for (const auto& [id, weapon] : soldier->weaponIdToWeaponRoots) {
            if (weapon) {
                EXPECT_EQ(weapon->IsActiveSelf(), id == weaponId) << id;
            }
        }
        EXPECT_EQ(soldier->soldierAnimator->GetFloat("WeaponIdx"), position);
    }
}

TEST_F(SoldierPreviewViews, APlaceholderIsMadeOnceForEachSoldierAndGoesWithTheView)
{
    Get<UISoldiersModel>().placeholderTemplate = Resources::Require<Template>(UISoldierService::PLACEHOLDER_MODEL_PATH);
    SoldierConfig first;
    first.id = 1;
    SoldierConfig second;
    second.id = 2;

    SceneObject* placeholder = view.AddPlaceholderSoldier(first);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->Name().starts_with("Placeholder_Soldier_Collection_"));
    // The placeholder has no parent, so it would not vanish along with the view's object. The view
    // has to remove it itself, which the end of this test relies on.
    EXPECT_EQ(placeholder->Parent(), nullptr);
    EXPECT_EQ(view.AddPlaceholderSoldier(first), placeholder);
    const Handle<SceneObject> other = view.AddPlaceholderSoldier(second);
    EXPECT_NE(other.Get(), placeholder);

    // A handle turns false once its object is destroyed, whereas the raw pointer could not be
    // tested after that.
    const Handle<SceneObject> kept = placeholder;
    view.RemovePlaceholder(&first);
    // Null is accepted and removes nothing: the second soldier's placeholder is still there
    // afterwards.
    view.RemovePlaceholder(nullptr);
    RunFrames();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(other);
    view.Owner().Destroy();
    RunFrames();
    EXPECT_FALSE(other);
}

/// Smoke that outlives the sequence, and dust that dies soon after it stops.
constexpr char UNLOCK_TEMPLATE[] = R"(
SoldierUnlock3DBehaviour: {smokeParticle: Smoke, dustParticle: Dust}
/Smoke:
  ParticleSystem: {loop: true, startLifetime: 99, emission: {bursts: [{count: 3}]}}
/Dust:
  ParticleSystem: {loop: true, startLifetime: 0.2, emission: {rateOverTime: 20}}
)";

class UnlockSequence : public Testing::GameTest
{
protected:
    UnlockSequence()
    {
        // These values are the scene's own fog, which both ways of ending the sequence must bring
        // back.
        RenderSettings& fog = RenderSettings::Current();
        fog.fogStartDistance = 20;
        fog.fogEndDistance = 60;
        fog.fogColor = {0.5f, 0.6f, 0.7f, 1};
        _content.Mount({{"Unlock.template.yaml", UNLOCK_TEMPLATE}});
        unlock = &Instantiate(*Resources::Require<Template>("Unlock")).RequireComponent<SoldierUnlock3DBehaviour>();
        RunFrames();
    }

    SceneObject& Smoke() const { return *unlock->Owner().Find("Smoke"); }
    SceneObject& Dust() const { return *unlock->Owner().Find("Dust"); }
    float SmokeSpeed() const { return Smoke().RequireComponent<ParticleSystem>().SimulationSpeed(); }

    SoldierUnlock3DBehaviour* unlock = nullptr;

private:
    Testing::ScratchContent _content;
};

TEST_F(UnlockSequence, TheFogClosesInForASecondAndOpensUpOverFour)
{
    unlock->startUnlockSequence();
    EXPECT_TRUE(Smoke().IsActiveSelf());
    EXPECT_TRUE(unlock->Owner().IsActiveSelf());
    RunSeconds(0.5);
    const RenderSettings& fog = RenderSettings::Current();
    EXPECT_GT(fog.fogStartDistance, 4.5f);
    EXPECT_LT(fog.fogColor.r, 0.5f);
    RunSeconds(0.6);
    // 1.1 seconds have passed in all, so the one-second closing is over and the values rest
    // exactly on their targets.
    EXPECT_EQ(fog.fogStartDistance, 4.5f);
    EXPECT_EQ(fog.fogEndDistance, 6.0f);
    EXPECT_EQ(fog.fogColor, Color(0, 0, 0, 1));
    EXPECT_EQ(SmokeSpeed(), 1.0f);

    unlock->endUnlockSequence();
    RunSeconds(2);
    // Two of the four seconds are halfway: the speed between 1 and 4 is 2.5, and the fog start
    // between 4.5 and 20 is 12.25. The tolerances allow for the length of a frame.
    EXPECT_NEAR(SmokeSpeed(), 2.5f, 0.1f);
    EXPECT_NEAR(fog.fogStartDistance, 12.25f, 0.5f);
    // Dust lives 0.2 seconds, so it has died out and its object is switched off. Smoke lives 99
    // seconds and stays on while its simulation speeds up.
    EXPECT_FALSE(Dust().IsActiveSelf());
    EXPECT_TRUE(Smoke().IsActiveSelf());
    RunSeconds(2.1);
    EXPECT_EQ(SmokeSpeed(), 4.0f);
    EXPECT_EQ(fog.fogStartDistance, 20.0f);
    EXPECT_EQ(fog.fogEndDistance, 60.0f);
    EXPECT_NEAR(fog.fogColor.b, 0.7f, 1e-5f);
}

TEST_F(UnlockSequence, StartingAgainBeginsFromTheScenesFogAndForcingAnEndRestoresItAtOnce)
{
    unlock->startUnlockSequence();
    RunSeconds(0.5);
    // The fog is half closed at this point. If a restart took that for the scene's fog, a later
    // end would restore the wrong values, so the start must jump back to 20 at once.
    unlock->startUnlockSequence();
    const RenderSettings& fog = RenderSettings::Current();
    EXPECT_EQ(fog.fogStartDistance, 20.0f);
    RunSeconds(0.2);
    // An even pace from 20 to 4.5 gives about 16.9 after 0.2 seconds. Carrying on from the
    // half-closed fog would already be below 15.
    EXPECT_GT(fog.fogStartDistance, 15.0f);

    // No frame runs between this call and the checks, so the fog, the particles and the object
    // itself must all be settled inside the call.
    unlock->forceEndUnlockSequence();
    EXPECT_EQ(fog.fogStartDistance, 20.0f);
    EXPECT_EQ(fog.fogColor, Color(0.5f, 0.6f, 0.7f, 1));
    EXPECT_FALSE(Smoke().IsActiveSelf());
    EXPECT_FALSE(Dust().IsActiveSelf());
    EXPECT_FALSE(unlock->Owner().IsActiveSelf());
}

} // namespace
} // namespace Halberd
