#include "base/math/Curve.h"
#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "framework/core/Game.h"
#include "framework/core/GameAccessor.h"
#include "framework/logging/SharedSymbols.h"
#include "game/battle/nodes/BattleBTLoader.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/net/bridge/TesselBridge.h"

namespace Halberd {

using Vantor::GameAccessor;

class CinematicNodesTest : public CombatNodeTest
{
protected:
    CinematicNodesTest() { BattleBTLoader().Load(); }

    ~CinematicNodesTest() override { Global<Preferences>().DeleteKey(SeenKey()); }

    /// The soldier's cinematic is due in mission 7.
    void PlanCinematic()
    {
        Vantor::Models& models = Vantor::Game::Instance().models;
        if (!models.GetModel<ConstantsConfigModel>()) {
            models.CreateModel<ConstantsConfigModel>();
        }
        models.CreateModels(TypesOf<TeamDeploymentModel>());
        GameAccessor::GetModel<ConstantsConfigModel>()->abilityCinematicMissionIdsBySoldierId.Set(Okoro().id, 7);
    }

    void Play(uint32_t missionId)
    {
        GameAccessor::GetModel<TeamDeploymentModel>()->AddBattleContext(
            New<BattleContext>(GameMode::CAMPAIGN, missionId));
    }

    const SoldierConfig& Okoro() const { return config.Soldier("Okoro"); }
    std::string SeenKey() const { return PrefHelper::FormatAbilityCinematic(Okoro().abilityConfigs.at(0)->abilityId); }
};

TEST_F(CinematicNodesTest, ASoldiersCinematicIsDueOnlyInItsMissionAndOnlyOnce)
{
    PlanCinematic();
    EXPECT_EQ(FAILURE, Run("Art/Animation/Cinematic/Is Soldier Cinematic Available", {me})) << "no battle yet";
    Play(3);
    EXPECT_EQ(FAILURE, Run("Art/Animation/Cinematic/Is Soldier Cinematic Available", {me}));
    Play(7);
    EXPECT_EQ(SUCCESS, Run("Art/Animation/Cinematic/Is Soldier Cinematic Available", {me}));

    Global<SharedSymbols>().IS_TUTORIAL_ENABLED = false;
    EXPECT_EQ(FAILURE, Run("Art/Animation/Cinematic/Is Soldier Cinematic Available", {me}));
    Global<SharedSymbols>().IS_TUTORIAL_ENABLED = true;

    Global<Preferences>().SetInt(SeenKey(), 1);
    EXPECT_EQ(FAILURE, Run("Art/Animation/Cinematic/Is Soldier Cinematic Available", {me})) << "seen on this device";
}

TEST_F(CinematicNodesTest, AFlashIsHandedToTheCinematicsInItsOwnOrder)
{
    StartBattleContext();
    int flashes = 0;
    const Handle<BattleCinematicModel> cinematics = GetTesselModel<BattleCinematicModel>(nullptr);
    cinematics->cinematicFlashConfigAdded.Bind(Signal<>::Listener::Unowned([&flashes] { ++flashes; }));
    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Flash Cinematic", {0.5f, 0.25f, Curve::Linear(0, 1, 1, 0), 0.1f}));
    EXPECT_EQ(1, flashes);
    EXPECT_FLOAT_EQ(0.1f, cinematics->FlashConfig().flashDelayDuration);
    EXPECT_FLOAT_EQ(0.5f, cinematics->FlashConfig().flashStayDuration);
    EXPECT_FLOAT_EQ(0.25f, cinematics->FlashConfig().flashOutDuration);
}

} // namespace Halberd
