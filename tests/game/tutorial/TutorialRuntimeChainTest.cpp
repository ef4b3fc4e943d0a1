#include "game/tutorial/TutorialRuntimeChain.h"
#include "base/types/TypeRegistry.h"
#include "engine/device/Preferences.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/tutorial/actions/AsyncAction.h"
#include "support/game/GameTest.h"

#include <fmt/ranges.h>

namespace Testing {
namespace {

using State = TutorialRuntimeChainState;

/// Stands in for a server-bound action: it reports when the test says so.
class ClaimObjectiveRewardWaitLogic final : public AsyncAction
{
    DECLARE_TYPE(ClaimObjectiveRewardWaitLogic, AsyncAction);

public:
    void Proceed(Action success, Action fail) override
    {
        Global<std::vector<std::pair<Action, Action>>>().emplace_back(success, fail);
    }
};

std::vector<std::pair<Action, Action>>& Pending()
{
    return Global<std::vector<std::pair<Action, Action>>>();
}

TutorialTriggerConfigV2 LevelAtLeast(int level)
{
    return {.type = TutorialTriggerType::PlayerState,
            .item = "level",
            .condition = TutorialTriggerCondition::GreaterOrEqual,
            .value = std::to_string(level)};
}

TutorialActionConfig ActionOf(TutorialActionType type)
{
    TutorialActionConfig action;
    action.type = type;
    return action;
}

class TutorialChain : public GameTest
{
protected:
    TutorialChain()
    {
        Global<TypeRegistry>().Add<ClaimObjectiveRewardWaitLogic>();
        // Others follow the player's level too, and need the sample's configuration.
        EXPECT_TRUE(LoadConfiguration());
    }

    Ref<TutorialRuntimeChain> Chain(std::vector<TutorialTriggerConfigV2> triggers,
                                    std::vector<TutorialActionConfig> actions = {}, bool repeatable = false)
    {
        auto config = New<TutorialConfigV2>();
        config->chainId = 70;
        config->chainReference = "CHAIN_TEST";
        config->triggers = std::move(triggers);
        config->actions = std::move(actions);
        config->repeatable = repeatable;
        auto chain = New<TutorialRuntimeChain>(config, nullptr);
        chain->onStateChanged.Bind(
            {chain.Get(), [this](uint32_t, State, State to) { signals.push_back(EnumName(to)); }});
        return chain;
    }

    void SetLevel(int level)
    {
        progression.playerLevel = level;
        progression.playerLevelChanged.Execute(level);
    }

    std::string TakeSignals() { return fmt::to_string(fmt::join(std::exchange(signals, {}), " ")); }

    std::vector<std::string> signals;
    PlayerProgressionModel& progression = Get<PlayerProgressionModel>();
};

TEST_F(TutorialChain, WithoutTriggersItIsReadyAtOnce)
{
    const auto chain = Chain({});
    chain->Init();
    EXPECT_EQ(chain->State(), State::Ready);
    EXPECT_EQ(TakeSignals(), "WaitingAll Ready");
}

TEST_F(TutorialChain, PrerequisitesAloneMakeItReadyWhenTheLastHolds)
{
    progression.playerLevel = 1;
    const auto chain = Chain({LevelAtLeast(3)});
    chain->Init();
    EXPECT_EQ(chain->State(), State::WaitingPrereq);
    EXPECT_EQ(TakeSignals(), "") << "waiting for the prerequisites is silent";

    SetLevel(2);
    EXPECT_EQ(TakeSignals(), "");
    SetLevel(3);
    EXPECT_EQ(TakeSignals(), "WaitingAll Ready");

    SetLevel(1);
    EXPECT_EQ(chain->State(), State::Ready) << "a trigger that falls back does not take the chain out of Ready";
}

TEST_F(TutorialChain, APrerequisiteThatHoldsAsItStartsMovesTheChainOnAndTheOthersThenWait)
{
    progression.playerLevel = 5;
    const auto chain = Chain({LevelAtLeast(3), {.type = TutorialTriggerType::Wave, .item = "2"}});
    EXPECT_EQ(console.Take("Mockup logic loaded for: Wave"), 0) << "nothing is built before Init";
    chain->Init();
    EXPECT_EQ(console.Take("Mockup logic loaded for: Wave"), 1);
    EXPECT_EQ(chain->State(), State::WaitingAll);
    EXPECT_EQ(chain->Triggers().at(1)->State(), TutorialRuntimeTriggerState::On);

    chain->SetRunning();
    EXPECT_EQ(chain->Triggers().at(0)->State(), TutorialRuntimeTriggerState::Off);
    EXPECT_EQ(chain->Triggers().at(1)->State(), TutorialRuntimeTriggerState::Off);
}

TEST_F(TutorialChain, ACompletedChainStaysSilentAndMarksTheForcedTutorialWithoutNotice)
{
    progression.tutorialsCompleted.Set(70, true);
    const auto chain = Chain({LevelAtLeast(1)});
    auto& config = const_cast<TutorialConfigV2&>(chain->Config());
    config.forcedTuto = true;
    config.chainEnd = true;
    bool notified = false;
    Get<TutorialModel>().forcedTutorialCompleted.Bind({chain.Get(), [&](bool) { notified = true; }});

    chain->Init();
    EXPECT_EQ(chain->State(), State::Completed);
    EXPECT_EQ(TakeSignals(), "");
    EXPECT_EQ(chain->Triggers().at(0)->State(), TutorialRuntimeTriggerState::Off);
    EXPECT_TRUE(Global<Preferences>().HasKey(PrefHelper::TUTORIAL_COMPLETED));
    EXPECT_FALSE(notified);
}

TEST_F(TutorialChain, CompletingWithoutActionsRecordsItBeforeReturning)
{
    const auto chain = Chain({}, {ActionOf(TutorialActionType::SetMissionComplete)});
    chain->Init();
    chain->SetRunning();
    TakeSignals();
    int successes = 0;
    chain->SetComplete({chain.Get(), [&](TutorialRuntimeChain&) { ++successes; }});
    EXPECT_EQ(console.Take("Mockup logic loaded for: SetMissionComplete"), 1);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(progression.IsTutorialChainCompleted(70));
    EXPECT_EQ(TakeSignals(), "Completed");
}

TEST_F(TutorialChain, AFailedActionKeepsItRunningUntilACompletionSucceeds)
{
    const auto chain = Chain({}, {ActionOf(TutorialActionType::ClaimObjectiveRewardWait),
                                  ActionOf(TutorialActionType::ClaimObjectiveRewardWait),
                                  ActionOf(TutorialActionType::SaveTutorialProgression)});
    chain->Init();
    chain->SetRunning();
    int successes = 0;
    const TutorialRuntimeChain::CompletionCallback onSuccess{chain.Get(), [&](TutorialRuntimeChain&) { ++successes; }};

    chain->SetComplete(onSuccess);
    chain->SetComplete(onSuccess);
    ASSERT_EQ(Pending().size(), 2) << "a second completion while the first runs is ignored";
    Pending()[0].second();
    EXPECT_TRUE(chain->IsCompletionInProcess());
    Pending()[1].first();
    EXPECT_FALSE(chain->IsCompletionInProcess());
    EXPECT_EQ(chain->State(), State::Running);
    EXPECT_FALSE(progression.IsTutorialChainCompleted(70));
    EXPECT_EQ(successes, 0);

    Pending().clear();
    chain->SetComplete(onSuccess);
    Pending()[0].first();
    Pending()[1].first();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(chain->State(), State::Completed);
}

TEST_F(TutorialChain, ARepeatableChainWaitsAgainAndIsRebuiltAtEachBattleIntro)
{
    progression.playerLevel = 1;
    const auto chain = Chain({LevelAtLeast(2), {.type = TutorialTriggerType::Wave}}, {}, /*repeatable=*/true);
    chain->Init();
    SetLevel(2);
    chain->SetRunning();
    EXPECT_EQ(chain->Triggers().at(1)->State(), TutorialRuntimeTriggerState::On) << "its triggers stay on";
    chain->SetComplete({});
    EXPECT_EQ(chain->State(), State::WaitingAll);

    const auto before = chain->Triggers().at(0);
    Get<BattleModel>().battleStateChanged.Execute(BattleStateType::INTRO);
    EXPECT_NE(chain->Triggers().at(0), before);
    EXPECT_EQ(before->State(), TutorialRuntimeTriggerState::Off);
    EXPECT_EQ(console.Take("Mockup logic loaded for: Wave"), 2);

    chain->Destroy();
    TakeSignals();
    chain->Destroy();
    EXPECT_EQ(TakeSignals(), "") << "no signal when it is Disabled already";
}

} // namespace
} // namespace Testing
