/*
 * Checks how the view hands a soldier's weapons from hand to hand, switches anchors and blends the
 * weapon layer. The fixture builds everything from small in-memory resources: an animator graph, a
 * view template and a preview registered in the shared previews model. The view takes its preview
 * from that model, or waits for the ready signal if there is none yet, and the tests cover both
 * orders. Calls that animation clips would make are made directly on the view.
 */
#include "game/ui/soldier-sheet/SoldierHDView.h"

#include "engine/animation/AnimationName.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/loop/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Halberd;

/// A soldier's preview standing, with its hands and its main weapon loaded, and the view that shows it with two
/// ability weapons. The preview's graph has the stand state and an additive weapon layer.
class SoldierHDViewTest : public GameTest
{
protected:
    SoldierHDViewTest()
    {
        UseEmptyScenes();
        EXPECT_TRUE(LoadConfiguration());
        // Nothing here depends on which soldier it is, so the first configured one serves, along
        // with its main weapon.
        soldier = Get<SoldiersConfigModel>().soldiersById.Values().front();
        weaponId = Get<ItemsConfigModel>().GetWeaponId(*soldier, UNSET_INT);
        // The texts pass through fmt, so doubled braces come out as single ones and only the bare
        // pairs are filled. The state's hash is computed from the same path constant that the view
        // exposes, which keeps the graph and the view in agreement.
        AddResources({
            {"Graph.animator", fmt::format(R"({{"behaviours": [{{"$type": "StateMachineWatcher"}}], "layers": [
                 {{"name": "Base Layer", "states": [{{"fullPathHash": {}, "behaviours": [0]}}]}},
                 {{"name": "Weapon", "weight": 1, "isAdditive": true, "states": [{{}}]}}]}})",
                                           AnimationHash(SoldierHDView::STATE_STAND_PATH))},
            {"View.template", fmt::format(R"({{"name": "View", "components": [{{"$type": "SoldierHDView",
                "soldierId": {}, "activeAbilityWeapon": "Active", "passiveAbilityWeapon": "Passive",
                "anchors": ["Body/Bip L Hand", "Body/Bip R Hand", "Body/Flare"]}}],
                "children": [{{"name": "Active"}}, {{"name": "Passive"}},
                             {{"name": "Body", "children": [{{"name": "Bip L Hand"}}, {{"name": "Bip R Hand"}},
                                                            {{"name": "Flare"}}]}}]}})",
                                          soldier->id)},
        });
        // The preview must be in the model before the view is created, so that the view finds it
        // there instead of waiting for the signal.
        AddPreview();
        view = &Instantiate(*Resources::Load<Template>("View"));
        RunFrames(2);
    }

    void AddPreview()
    {
        SceneObject& root = SceneObject::Create("Preview");
        auto& animator = root.AddComponent<Animator>();
        animator.SetController(Resources::Load<AnimatorController>("Graph"));
        weapon = &SceneObject::Create("Weapon", &root);
        // The weapon starts hidden, so a test that sees it active knows that the view switched it
        // on.
        weapon->SetActive(false);
        const auto preview = New<UISoldier>();
        preview->soldierConfig = soldier;
        preview->soldierRoot = &root;
        preview->soldierAnimator = &animator;
        preview->weaponIdToWeaponRoots.Set(weaponId, weapon);
        Get<UISoldiersModel>().AddSoldier(soldier->id, preview);
        // The local reference hides the member of the same name, hence the explicit this.
        this->animator = &animator;
    }

    SoldierHDView& View() const { return view->RequireComponent<SoldierHDView>(); }
    SceneObject& At(std::string_view path) const { return *view->Find(path); }

    Ref<SoldierConfig> soldier;
    uint32_t weaponId = 0;
    SceneObject* view = nullptr;
    SceneObject* weapon = nullptr;
    Animator* animator = nullptr;
};

TEST_F(SoldierHDViewTest, AStandingSoldierHoldsItsMainWeaponInTheRightHandAndNoAbilityWeapon)
{
    // The reference is taken before the weapon moves. Once the weapon hangs under a hand, the path
    // "Active" no longer leads to it from the view's root.
    SceneObject& active = At("Active");
    EXPECT_TRUE(weapon->IsActiveSelf());
    EXPECT_EQ(weapon->Parent(), &At("Body/Bip R Hand"));
    EXPECT_FALSE(active.IsActiveSelf());
    EXPECT_FALSE(At("Passive").IsActiveSelf());

    View().ActivateMainWeaponLeft();
    EXPECT_EQ(weapon->Parent(), &At("Body/Bip L Hand"));
    View().DeactivateMainWeapon();
    EXPECT_FALSE(weapon->IsActiveSelf());
    EXPECT_EQ(weapon->Parent(), &At("Body/Bip L Hand")) << "hiding leaves the weapon where it is";

    View().ActivateAbilityWeaponRight();
    EXPECT_TRUE(active.IsActiveSelf());
    EXPECT_EQ(active.Parent(), &At("Body/Bip R Hand"));
}

TEST_F(SoldierHDViewTest, ClipsShowAndHideKnownAnchorsAndIgnoreUnknownOnes)
{
    // Clips name an anchor by its last part alone: "Flare" stands for the anchor listed as
    // "Body/Flare".
    View().DisableObject("Flare");
    EXPECT_FALSE(At("Body/Flare").IsActiveSelf());
    View().EnableObject("Flare");
    EXPECT_TRUE(At("Body/Flare").IsActiveSelf());
    // No expectation follows these calls; they only have to return. The last one names a known
    // anchor, but that node carries no components in the template.
    View().DisableObject("Nowhere");
    View().StartFX("Nowhere");
    View().FadeInPostProcess("Flare");
}

TEST_F(SoldierHDViewTest, TheWeaponLayerBlendsOverItsDurationFromWhereItStandsAndAReEnableSetsItWhole)
{
    View().DisableWeaponLayer(0.5f);
    // Half of the 0.5 s duration has passed, so a weight that began at 1 should be near 1 - 0.25 /
    // 0.5 = 0.5.
    RunSeconds(0.25);
    const float halfway = animator->GetLayerWeight(SoldierHDView::LAYER_WEAPON_ADDITIVE);
    EXPECT_NEAR(halfway, 0.5f, 0.1f);

    View().EnableWeaponLayer(0.5f);
    // After a single frame, a blend restarted from 0 would still be close to 0 and fail the check
    // below, which asks for about 0.4 or more.
    RunFrames(1);
    EXPECT_GT(animator->GetLayerWeight(SoldierHDView::LAYER_WEAPON_ADDITIVE), halfway - 0.1f)
        << "it starts from the weight it had, not from 0";
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(SoldierHDView::LAYER_WEAPON_ADDITIVE), 1);

    // A duration of zero must reach the target weight by the next frame.
    View().DisableWeaponLayer(0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(SoldierHDView::LAYER_WEAPON_ADDITIVE), 0);

    // The weight is already 0 and a two-second blend has only begun. Switching the view off and on
    // must drop that blend and set the full weight at once, with no frame in between.
    View().DisableWeaponLayer(2);
    RunFrames(2);
    view->SetActive(false);
    view->SetActive(true);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(SoldierHDView::LAYER_WEAPON_ADDITIVE), 1);
}

TEST_F(SoldierHDViewTest, AViewWaitingForItsPreviewTakesOnlyThePreviewOfItsOwnSoldier)
{
    auto& previews = Get<UISoldiersModel>();
    // Holding this reference keeps the preview alive after the model is cleared, so it can be
    // announced later.
    const Ref<UISoldier> own = previews.GetSoldier(soldier->id);
    previews.ClearSoldiers();
    SceneObject& waiting = Instantiate(*Resources::Load<Template>("View"));
    RunFrames(1);
    SoldierHDView& waitingView = waiting.RequireComponent<SoldierHDView>();

    const Ref<SoldierConfig> other = Get<SoldiersConfigModel>().soldiersById.Values().back();
    // The test needs at least two soldiers in the configuration; the assertion stops it if the
    // last is also the first.
    ASSERT_NE(other->id, soldier->id);
    const auto otherPreview = New<UISoldier>();
    otherPreview->soldierConfig = other;
    previews.onSoldierPreviewReady.Execute(*otherPreview);
    // A weapon action is used as a probe: the view logs this message when it holds no preview, so
    // exactly one message shows that the other soldier's was refused.
    waitingView.ActivateMainWeaponRight();
    EXPECT_EQ(console.Take("Trying to trigger weapon action with no current soldier preview."), 1)
        << "another soldier's preview is not taken";

    previews.onSoldierPreviewReady.Execute(*own);
    // The fixture's first view has a hand of the same name, so the parent is compared by address
    // with the hand of the waiting view.
    EXPECT_EQ(weapon->Parent(), waiting.Find("Body/Bip R Hand")) << "it was still waiting for its own";
}

TEST_F(SoldierHDViewTest, AWeaponActionWithoutAPreviewSaysSo)
{
    Get<UISoldiersModel>().ClearSoldiers();
    SceneObject& lonely = Instantiate(*Resources::Load<Template>("View"));
    RunFrames(1);
    lonely.RequireComponent<SoldierHDView>().ActivateMainWeaponRight();
    EXPECT_EQ(console.Take("Trying to trigger weapon action with no current soldier preview."), 1);
}

} // namespace
} // namespace Testing
