/*
 * Checks how weapon events, deaths and feedback orders become sounds and changes to a soldier's
 * marker. The sound tests attach a SoldierSfxModule, fire the weapon's events by hand and read the
 * recorded sounds through Heard, which also empties the record. The marker tests build a ring with
 * its child effects, hand them to a FeedbackModule and follow the ring through orders, movement
 * and removal. The last one uses the real templates and reads the state of the cast effect's
 * animator.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "base/types/TypeRegistry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/effects/EffectTypes.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/game/Game.h"
#include "framework/game/Service.h"
#include "game/battle/fx/FxTypes.h"
#include "game/battle/fx/SoldierMarkerComponent.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/SoldierSfxModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "game/presentation/sound/SoundCommands.h"
#include "support/engine/TestContent.h"
#include "support/game/BattleAgentTest.h"
#include "support/game/SoundProbe.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using testing::ElementsAre;

using Testing::SoundProbe;

// Sets just the family and fire type, the two ids the sound tests vary, and leaves the rest of the
// config at its defaults. The enums are stored as plain integers, hence the casts.
Ref<WeaponConfig> Weapon(WeaponFamily family, WeaponFireType fireType)
{
    const Ref<WeaponConfig> weapon = New<WeaponConfig>();
    weapon->weaponFamilyId = static_cast<uint32_t>(family);
    weapon->fireTypeId = static_cast<uint32_t>(fireType);
    return weapon;
}

class SoldierFeedbackTest : public Testing::BattleAgentTest
{
protected:
    SoldierFeedbackTest()
    {
        Game& game = Game::Instance();
        // The probe stands in as the sound service, and the pointer gives the tests access to its
        // record.
        sounds = &game.services.CreateService<SoundProbe>();
        game.models.CreateModels(TypesOf<AudioConfigModel>());
        const auto cries = GameAccessor::GetModel<AudioConfigModel>();
        // The death test spawns a male soldier on the Red team, so this is the one cry that needs
        // a path here. A test that plays another cry through the model has to add its entry too.
        cries->musicInfosById.Set(ConstantsIdHelper::ENEMY_MAN_DEATH, {.path = "Voices/ENEMY_MAN_DEATH"});
    }

    // Runs one frame before reading, then swaps the record for an empty one. Each call therefore
    // returns just what was heard since the previous call, and calling it twice in a row does not
    // repeat sounds.
    std::vector<std::string> Heard()
    {
        RunFrames(1);
        return std::exchange(sounds->heard, {});
    }

    SoundProbe* sounds = nullptr;
};

TEST_F(SoldierFeedbackTest, TheWeaponsSoundFollowsItsFamilyAndFireType)
{
    SoldierConfig male;
    SoldierConfig female;
    female.genderId = SoldierConfigHelper::GENDER_F;
    // AUTO picks a loop and the other fire types a single sound. The family mostly names the
    // event, but two automatic cases borrow another name: SNP with AUTO gives SG_Loop and GUN with
    // AUTO gives SMG_Loop. SHD has no sound, shown by the empty event.
    const std::tuple<WeaponFamily, WeaponFireType, const char*> weapons[] = {
        {WeaponFamily::AR, WeaponFireType::AUTO, "Weapon/AR_Loop"},
        {WeaponFamily::SNP, WeaponFireType::MANUAL, "Weapon/SNP_Single"},
        {WeaponFamily::SNP, WeaponFireType::AUTO, "Weapon/SG_Loop"},
        {WeaponFamily::GUN, WeaponFireType::AUTO, "Weapon/SMG_Loop"},
        {WeaponFamily::GUN, WeaponFireType::SEMI, "Weapon/GUN_Single"},
        {WeaponFamily::LMG, WeaponFireType::BURST, "Weapon/LMG_Single"},
        {WeaponFamily::SHD, WeaponFireType::AUTO, ""},
    };
    for (const auto& [family, fireType, event] : weapons) {
        EXPECT_EQ(SoldierSfxModule(male, Weapon(family, fireType), "Red").weaponEvent(), event);
    }
    const Ref<WeaponConfig> rifle = Weapon(WeaponFamily::AR, WeaponFireType::AUTO);
    // Team and gender together choose the cry: Red gives the enemy voices and Blue the ally ones.
    // The male enemy voice is not checked here but heard in the looping weapon's test below.
    EXPECT_EQ(SoldierSfxModule(female, rifle, "Red").deathSoundId(), ConstantsIdHelper::ENEMY_FEM_DEATH);
    EXPECT_EQ(SoldierSfxModule(male, rifle, "Blue").deathSoundId(), ConstantsIdHelper::ALLY_MAN_DEATH);
    EXPECT_EQ(SoldierSfxModule(female, rifle, "Blue").deathSoundId(), ConstantsIdHelper::ALLY_FEM_DEATH);
}

TEST_F(SoldierFeedbackTest, AnAutomaticWeaponLoopsUntilItStopsShootingOrItsSoldierDies)
{
    const Ref<Quillon::Agent> soldier = SpawnSoldier({.name = "Kowal", .team = "Red"});
    WeaponModule& weapon = *soldier->GetModule<WeaponModule>();
    // The sound module gets its own AR config, so the sounds follow this config whatever weapon
    // the soldier was spawned with. It is added before the first shot so that it can hear it.
    soldier->AddModule(New<SoldierSfxModule>(SoldierConfig(), Weapon(WeaponFamily::AR, WeaponFireType::AUTO), "Red"));

    // Two shots in one burst must start the loop once; a second PLAY in the record would mean that
    // loops pile up.
    weapon.shot.Execute(weapon);
    weapon.shot.Execute(weapon);
    EXPECT_THAT(Heard(), ElementsAre("PLAY Weapon/AR_Loop"));
    // Leaving the shooting state ends the loop, here through BREAKING, with no further shot
    // needed.
    weapon.SetState(WeaponState::BREAKING);
    EXPECT_THAT(Heard(), ElementsAre("STOP Weapon/AR_Loop"));

    // In mid-burst, the cry comes first.
    weapon.shot.Execute(weapon);
    // The soldier dies with the loop still running, so death itself has to stop it. ElementsAre
    // checks the order as well, which is why the cry must stand before the STOP.
    soldier->GetModule<HealthModule>()->Kill();
    EXPECT_THAT(Heard(), ElementsAre("PLAY Weapon/AR_Loop", "event:/Voices/ENEMY_MAN_DEATH", "STOP Weapon/AR_Loop"));
}

TEST_F(SoldierFeedbackTest, EveryShotOfAManualWeaponPlaysItsOwnSound)
{
    const Ref<Quillon::Agent> soldier = SpawnSoldier({.name = "Kowal", .team = "Red"});
    WeaponModule& weapon = *soldier->GetModule<WeaponModule>();
    soldier->AddModule(
        New<SoldierSfxModule>(SoldierConfig(), Weapon(WeaponFamily::SNP, WeaponFireType::MANUAL), "Red"));

    // The shots are read one at a time, so each has to bring its own sound. The event carries the
    // "event:/" prefix of a one-off sound, where a loop is recorded as PLAY and STOP.
    weapon.shot.Execute(weapon);
    EXPECT_THAT(Heard(), ElementsAre("event:/Weapon/SNP_Single"));
    weapon.shot.Execute(weapon);
    EXPECT_THAT(Heard(), ElementsAre("event:/Weapon/SNP_Single"));
    // A manual weapon has no loop to end, so a change of state must leave the record empty rather
    // than add a STOP.
    weapon.SetState(WeaponState::RELOADING);
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(SoldierFeedbackTest, TheMarkerFollowsItsSoldierShowsOnOrderAndGoesWithIt)
{
    const Ref<Quillon::Agent> soldier = SpawnSoldier({.name = "Haddad", .team = "Blue"});
    Engine::SceneObject& ring = Engine::SceneObject::Create("Marker");
    auto& marker = ring.AddComponent<SoldierMarkerComponent>();
    // The cast and highlight objects are children of the ring.
    Engine::SceneObject& cast = Engine::SceneObject::Create("Cast", &ring);
    Engine::SceneObject& highlight = Engine::SceneObject::Create("Highlight", &ring);
    const auto feedback = New<FeedbackModule>(&marker, &cast, &highlight);
    soldier->AddModule(feedback);
    // Adding the module switches the highlight off, although nobody has called SelectSoldier yet.
    EXPECT_FALSE(highlight.IsActiveSelf());

    std::vector<int> tactics;
    feedback->tacticChanged.Bind({soldier.Get(), [&](int tactic) { tactics.push_back(tactic); }});
    std::vector<std::string> bonuses;
    feedback->teamBonusChanged.Bind(
        {soldier.Get(), [&](const std::string& id, FeedbackEnum type) { bonuses.push_back(id + EnumName(type)); }});

    feedback->ShowFeedback(FeedbackEnum::SHOW_ORDER_SELECTION, 0);
    EXPECT_TRUE(marker.IsShown());
    feedback->ShowFeedback(FeedbackEnum::HIDE_ORDER_SELECTION, 0);
    // The number is the tactic, and SHOW_ORDER_TACTIC passes it on. STANDARD_TEXT with 3 must not,
    // so the list ends up holding just the 2.
    feedback->ShowFeedback(FeedbackEnum::SHOW_ORDER_TACTIC, 2);
    feedback->ShowFeedback(FeedbackEnum::STANDARD_TEXT, 3);
    // The overload with an id reports team bonuses: HIGHLIGHT_TEAM_BONUS gets through, while
    // SHOW_ORDER_TACTIC sent this way reaches neither list.
    feedback->ShowFeedback("bonus", FeedbackEnum::SHOW_ORDER_TACTIC);
    feedback->ShowFeedback("bonus", FeedbackEnum::HIGHLIGHT_TEAM_BONUS);
    EXPECT_FALSE(marker.IsShown());
    EXPECT_THAT(tactics, ElementsAre(2));
    EXPECT_THAT(bonuses, ElementsAre("bonusHIGHLIGHT_TEAM_BONUS"));
    feedback->SelectSoldier(true);
    EXPECT_TRUE(highlight.IsActiveSelf());

    soldier->actor->sceneObject->transform.SetPosition({3, 0, 4});
    // Setting the transform does not announce a move, so the event is raised by hand. The ring
    // then takes the soldier's place at (3, 0, 4), lifted by 0.1.
    soldier->GetModule<Quillon::LocomotionModule>()->moved.Execute(*soldier->GetModule<Quillon::LocomotionModule>());
    EXPECT_EQ(ring.transform.Position(), (Vector3{3, 0.1f, 4}));

    // The handle can be tested after the object is gone, which the reference to the ring cannot.
    // It tests false once the object is destroyed.
    const Handle<Engine::SceneObject> markerObject = &ring;
    world->RemoveAgent(*soldier);
    // The marker is checked after a tick of the world and a frame of the engine, not straight
    // after the removal.
    Tick(1);
    RunFrames(1);
    EXPECT_FALSE(markerObject);
}

TEST_F(SoldierFeedbackTest, TheMarkerGoesWithAWorldDisposedOfAsAWhole)
{
    // The battle's disposal removes no agent one by one: it disposes of the world, and with it every module.
    const Ref<Quillon::Agent> soldier = SpawnSoldier({.name = "Haddad", .team = "Blue"});
    Engine::SceneObject& ring = Engine::SceneObject::Create("Marker");
    auto& marker = ring.AddComponent<SoldierMarkerComponent>();
    // The module takes null for the cast effect and the highlight; a marker alone is enough for
    // it.
    soldier->AddModule(New<FeedbackModule>(&marker, nullptr, nullptr));

    const Handle<Engine::SceneObject> markerObject = &ring;
    RestartWorld();
    RunFrames(1);
    EXPECT_FALSE(markerObject);
}

TEST_F(SoldierFeedbackTest, TheMarkersCastEffectShowsTheAbilitysState)
{
    Engine::RegisterEffectTypes(Global<TypeRegistry>());
    RegisterFxTypes(Global<TypeRegistry>());
    Testing::MountGameContent();
    // As the soldier's assembly makes them: the effects beneath the ring.
    Engine::SceneObject& marker =
        Engine::Instantiate(*Engine::Resources::Require<Engine::Template>("Templates/Battle/SoldierMarker"));
    Engine::SceneObject& cast = Engine::Instantiate(
        *Engine::Resources::Require<Engine::Template>("Templates/Battle/AbilityCastFeedback"), &marker);
    Engine::Instantiate(*Engine::Resources::Require<Engine::Template>("Templates/Battle/SelectedSoldierFeedback"),
                        &marker);
    const Ref<Quillon::Agent> soldier = SpawnSoldier({.name = "Haddad", .team = "Blue"});
    const auto feedback =
        New<FeedbackModule>(marker.GetComponent<SoldierMarkerComponent>(), &cast, marker.Find("Selected"));
    soldier->AddModule(feedback);
    std::vector<bool> enabling;
    feedback->AbilityEnabilityChanged.Bind({soldier.Get(), [&](bool enabled) { enabling.push_back(enabled); }});
    Engine::Animator& animator = *cast.GetComponent<Engine::Animator>();

    feedback->ShowAbility(true);
    // Two frames give the animator time to take up the new state before it is read. The same wait
    // follows each later change.
    RunFrames(2);
    EXPECT_TRUE(animator.GetCurrentState(0).IsName("Ready"));
    feedback->EnableAbility(false);
    RunFrames(2);
    EXPECT_TRUE(animator.GetCurrentState(0).IsName("Disabled"));
    feedback->EnableAbility(true);
    feedback->ShowFeedback(FeedbackEnum::ABILITY_CAST, std::numeric_limits<int>::min());
    RunFrames(2);
    EXPECT_TRUE(animator.GetCurrentState(0).IsName("Cast"));
    // Two entries for two calls of EnableAbility: neither showing the ability nor casting it is
    // announced as a change of enability.
    EXPECT_THAT(enabling, ElementsAre(false, true));
}

} // namespace
} // namespace Halberd
