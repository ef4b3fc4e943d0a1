/*
 * Plays a whole three-against-three fight and checks that the recap agrees with the soldiers' real
 * health. The fixture adds the observer and recap services to the fight's context, the observers
 * file health changes while the fight ticks, and ending the battle turns the log into recaps.
 * Damage dealt by one side is then compared with damage taken by the other, and kills with the
 * number of dead. The services have to be set up before the fight starts, or the log would miss
 * its beginning.
 */
#include "framework/game/Game.h"
#include "framework/tessel/AbstractContext.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/services/observers/ObserverService.h"
#include "game/battle/services/recap/SaveBattleRecapService.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "support/game/FightTest.h"
#include "support/game/FixedBattleState.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;

/// The battle's observers and its recap, beside the fight's own context.
class RecapServicesContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(RecapServicesContext, AbstractContext);

    // The battle and log models are used by the fixture but not bound here, as they belong to the
    // fight's own context.
    void Bind() override
    {
        BindModel<PlayerSessionModel>();
        BindModel<EventModel>();
        BindService<ObserverService>();
        BindService<SaveBattleRecapService>();
    }
};

} // namespace

/// Three soldiers against three, as the battle makes them from the game's files, fight until one side is gone, with the
/// game's observers filing the battle's log and its recap summing it up.
class RecapFightTest : public Testing::FightTest
{
protected:
    RecapFightTest()
    {
        // These models live outside the context and have to exist before it is set up. The
        // constructor itself looks two of them up a few lines below.
        Game::Instance().models.CreateModels(TypesOf<TesselStateModel, GameInitModel, BattlesConfigModel,
                                                     TeamDeploymentModel, CampaignsConfigModel, GuildsConfigModel>());
        services->Setup();
        services->ContextInitializationComplete();
        // Ready and initialized are announced only after the setup is complete, so that the
        // services are already in place when they are told.
        GameAccessor::GetModel<TesselStateModel>()->FireTesselReady();
        GameAccessor::GetModel<GameInitModel>()->SetInitialized(true);
        battle = GetTesselModel<BattleModel>(nullptr);
        battle->SetCurrentConfig(New<BattleConfig>());
    }

    // Takes the services down while the soldiers and models of the base fixture still exist, since
    // base classes are destroyed after this body.
    ~RecapFightTest() override { services->Destroy(); }

    void Enter(BattleStateType state)
    {
        // ChangeBattleState takes a reference, so each state is kept in the list. Earlier states
        // stay alive as well, because the model may still refer to the one it is leaving.
        states.push_back(New<Testing::FixedBattleState>(state));
        battle->ChangeBattleState(*states.back());
    }

    // True while at least one soldier of the team is alive. A team with no soldiers counts as
    // fallen.
    bool TeamStands(std::string_view team) const
    {
        return std::ranges::any_of(
            soldiers, [team](const Ref<Agent>& soldier) { return soldier->teamName == team && IsAlive(*soldier); });
    }

    /// What the soldier's health lost overall, and what it got back from heals, as the log tells.
    float HealsReceived(const Agent& soldier) const
    {
        float heals = 0;
        for (const Ref<IEntry>& entry : GetTesselModel<GameLoggerModel>(nullptr)->data.All()) {
            // The log holds records of several kinds, and the cast yields null for those that are
            // not health changes. Only gains are added: changes of -50 and +20 give 20.
            const auto* change = Cast<HealthChangeLog>(entry.Get());
            if (change && change->sourceId == soldier.id && change->healthChange > 0) {
                heals += change->healthChange;
            }
        }
        return heals;
    }

    // Looks through both sides, so the caller need not know the soldier's team. The match is by
    // agent id, and the result is null if the soldier has no recap.
    Ref<CharacterRecap> RecapOf(const Agent& soldier) const
    {
        for (const auto* recaps : {&battle->alliesCharacterRecaps, &battle->enemiesCharacterRecaps}) {
            for (const Ref<CharacterRecap>& recap : *recaps) {
                if (recap->sourceId == soldier.id) {
                    return recap;
                }
            }
        }
        return nullptr;
    }

    Ref<Tessel::AbstractContext> services = New<RecapServicesContext>();
    Handle<BattleModel> battle;
    std::vector<Ref<Testing::FixedBattleState>> states;
};

TEST_F(RecapFightTest, TheRecapsDamageIsTheHealthThatTheOtherSideLost)
{
    // Blue stands at z = -4 and Red at z = 4, turned by 180 degrees to face it. The columns at
    // -1.5, 0 and 1.5 mirror each other.
    Enlist({.name = "Okoro", .position = {0, 0, -4}});
    Enlist({.name = "Kowal", .position = {1.5f, 0, -4}, .row = 1});
    Enlist({.name = "Duarte", .position = {-1.5f, 0, -4}, .row = 3});
    Enlist({.name = "Haddad", .team = "Red", .position = {0, 0, 4}, .heading = 180});
    Enlist({.name = "Sato", .team = "Red", .position = {1.5f, 0, 4}, .heading = 180, .row = 1});
    Enlist({.name = "Teague", .team = "Red", .position = {-1.5f, 0, 4}, .heading = 180, .row = 3});
    Enter(BattleStateType::BATTLE_RUNNING);
    StartFight();
    // The limit of 5000 ticks keeps a fight without a winner from running forever.
    for (int tick = 0; tick < 5000 && TeamStands("Blue") && TeamStands("Red"); ++tick) {
        Tick();
    }
    // The two values are equal if both sides still stand or both have fallen, so this rules out a
    // draw as well as a fight cut short by the limit.
    ASSERT_NE(TeamStands("Blue"), TeamStands("Red")) << "the fight ended";
    Enter(BattleStateType::END_WAVE);
    // The result is set before End, and the recaps are read only after it. Reading them earlier
    // would find no summary of this fight.
    battle->SetBattleWon(TeamStands("Blue"));
    battle->End(battle->BattleWon());

    ASSERT_EQ(battle->alliesCharacterRecaps.size(), 3u);
    ASSERT_EQ(battle->enemiesCharacterRecaps.size(), 3u);
    // Totals for each side, filled in the loop below from the recaps and not from the soldiers.
    float blueDealt = 0;
    float redDealt = 0;
    float blueLost = 0;
    float redLost = 0;
    int kills = 0;
    for (const Ref<Agent>& soldier : soldiers) {
        const Ref<CharacterRecap> recap = RecapOf(*soldier);
        ASSERT_TRUE(recap) << soldier->Name();
        const auto health = soldier->GetModule<HealthModule>();
        const float lost = health->MaxHealth() - health->Health();
        SCOPED_TRACE(soldier->Name());
        // Damage taken is not reduced by heals, while the health bar is. With 50 taken and 20
        // healed, 30 is missing from the bar, so the heals are subtracted first. The tolerance
        // covers rounding in long sums of floats.
        EXPECT_NEAR(recap->damageTaken - HealsReceived(*soldier), lost, 0.01f);
        EXPECT_EQ(recap->isDead, !IsAlive(*soldier));
        (soldier->teamName == "Blue" ? blueDealt : redDealt) += recap->damage;
        (soldier->teamName == "Blue" ? blueLost : redLost) += recap->damageTaken;
        kills += recap->kill;
    }
    EXPECT_GT(blueDealt + redDealt, 0);
    // What one side dealt must turn up as taken on the other. A hit credited to nobody or counted
    // twice would upset the balance.
    EXPECT_NEAR(blueDealt, redLost, 0.01f);
    EXPECT_NEAR(redDealt, blueLost, 0.01f);
    // Each death has to be credited to exactly one killer, so the kills of both sides together
    // equal the number of dead.
    EXPECT_EQ(kills, std::ranges::count_if(soldiers, [](const Ref<Agent>& soldier) { return !IsAlive(*soldier); }));
    EXPECT_TRUE(battle->mvpCharacterRecap);
}

} // namespace Halberd
