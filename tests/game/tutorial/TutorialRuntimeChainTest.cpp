/*
 * Follows one runtime chain through its states, from waiting for prerequisites and for the
 * remaining triggers to Ready, Running and Completed. The fixture builds a chain from a list of
 * triggers and actions and records the state changes it signals, which TakeSignals hands over and
 * clears. Init builds the triggers and starts the waiting, SetRunning is called by the test in
 * place of the tutorial service, and SetComplete runs the actions before the completion is
 * recorded. Level changes, purchases, network errors and battle states reach the chain through the
 * models' own events.
 */
#include "game/tutorial/TutorialRuntimeChain.h"
#include "base/types/TypeRegistry.h"
#include "engine/device/Preferences.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/net/client/NetworkService.h"
#include "game/net/client/ResponseInfo.h"
#include "game/tutorial/actions/AsyncAction.h"
#include "support/game/GameTest.h"

#include <fmt/ranges.h>

namespace Testing {
namespace {

using State = TutorialRuntimeChainState;

/// A type of a newer file, which this game has no logic for.
constexpr auto UNKNOWN_TRIGGER = static_cast<TutorialTriggerType>(12345);

// A trigger on the player's level counts as a prerequisite, so it holds the chain in WaitingPrereq
// until it is met.
TutorialTriggerConfigV2 LevelAtLeast(int level)
{
    return {.type = TutorialTriggerType::PlayerState,
            .item = "level",
            .condition = TutorialTriggerCondition::GreaterOrEqual,
            .value = std::to_string(level)};
}

TutorialActionConfig ActionOf(TutorialActionType type, std::string valueString = "")
{
    TutorialActionConfig action;
    action.type = type;
    action.valueString = std::move(valueString);
    return action;
}

/// A purchase of the offer of that reference, as the store announces it.
void Purchase(uint32_t reference)
{
    const auto offer = New<StoreOffer>();
    offer->reference = reference;
    GetTesselModel<StoreModel>(nullptr)->offerPurchased.Execute(*offer, {});
}

class TutorialChain : public GameTest
{
protected:
    TutorialChain()
    {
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
        // Bound before the test calls Init, so that changes made during Init are recorded as well.
        chain->onStateChanged.Bind(
            {chain.Get(), [this](uint32_t, State, State to) { signals.push_back(EnumName(to)); }});
        return chain;
    }

    void SetLevel(int level)
    {
        // The model is written before the event goes out, so a listener that reads the model finds
        // the new level.
        progression.playerLevel = level;
        progression.playerLevelChanged.Execute(level);
    }

    // The exchange empties the list, so each call returns just what was signalled since the one
    // before.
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
    // Even with no other triggers to wait for, the chain passes through WaitingAll on its way to
    // Ready.
    EXPECT_EQ(TakeSignals(), "WaitingAll Ready");

    SetLevel(1);
    EXPECT_EQ(chain->State(), State::Ready) << "a trigger that falls back does not take the chain out of Ready";
}

TEST_F(TutorialChain, APrerequisiteThatHoldsAsItStartsMovesTheChainOnAndTheOthersThenWait)
{
    progression.playerLevel = 5;
    // Level 5 meets the prerequisite within Init. The trigger of unknown type gets mockup logic
    // that stays on and never completes here, which keeps the chain in WaitingAll.
    const auto chain = Chain({LevelAtLeast(3), {.type = UNKNOWN_TRIGGER, .item = "2"}});
    EXPECT_EQ(console.Take("Mockup logic loaded for: 12345"), 0) << "nothing is built before Init";
    chain->Init();
    EXPECT_EQ(console.Take("Mockup logic loaded for: 12345"), 1);
    EXPECT_EQ(chain->State(), State::WaitingAll);
    EXPECT_EQ(chain->Triggers().at(1)->State(), TutorialRuntimeTriggerState::On);

    chain->SetRunning();
    EXPECT_EQ(chain->Triggers().at(0)->State(), TutorialRuntimeTriggerState::Off);
    EXPECT_EQ(chain->Triggers().at(1)->State(), TutorialRuntimeTriggerState::Off);
}

TEST_F(TutorialChain, ACompletedChainStaysSilentAndMarksTheForcedTutorialWithoutNotice)
{
    // 70 is the id that Chain gives to the chains it builds.
    progression.tutorialsCompleted.Set(70, true);
    const auto chain = Chain({LevelAtLeast(1)});
    // The cast reaches the configuration that the chain shares, and the flags have to be set
    // before Init, which acts on them.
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
    // The mockup logic for this action finishes at once, so the whole completion takes place
    // inside SetComplete.
    const auto chain = Chain({}, {ActionOf(TutorialActionType::SetMissionComplete)});
    chain->Init();
    chain->SetRunning();
    // Drops the signals of Init and SetRunning, leaving just those of the completion to compare.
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
    // The two sales each wait for the purchase of their own offer, while saving the progression
    // needs nothing from the test.
    const auto chain =
        Chain({}, {ActionOf(TutorialActionType::BuySale, "5"), ActionOf(TutorialActionType::BuySale, "6"),
                   ActionOf(TutorialActionType::SaveTutorialProgression)});
    chain->Init();
    chain->SetRunning();
    int successes = 0;
    const TutorialRuntimeChain::CompletionCallback onSuccess{chain.Get(), [&](TutorialRuntimeChain&) { ++successes; }};

    chain->SetComplete(onSuccess);
    chain->SetComplete(onSuccess);
    Purchase(5);
    EXPECT_TRUE(chain->IsCompletionInProcess()) << "a second completion while the first runs is ignored";
    // A network error fails the sale still waiting for offer 6, and with it the whole attempt,
    // although offer 5 was bought.
    Get<NetworkService>().networkError.Execute(ResponseInfo{});
    EXPECT_FALSE(chain->IsCompletionInProcess());
    EXPECT_EQ(chain->State(), State::Running);
    EXPECT_FALSE(progression.IsTutorialChainCompleted(70));
    EXPECT_EQ(successes, 0);

    // A new attempt starts all actions afresh, so the earlier purchase of 5 no longer counts.
    // Buying 6 before 5 shows that the actions wait side by side and not in turn.
    chain->SetComplete(onSuccess);
    Purchase(6);
    EXPECT_TRUE(chain->IsCompletionInProcess());
    Purchase(5);
    // One call in total: neither the ignored completion nor the failed one reports a success.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(chain->State(), State::Completed);
}

TEST_F(TutorialChain, ARepeatableChainWaitsAgainAndIsRebuiltAtEachBattleIntro)
{
    progression.playerLevel = 1;
    const auto chain = Chain({LevelAtLeast(2), {.type = UNKNOWN_TRIGGER}}, {}, /*repeatable=*/true);
    chain->Init();
    SetLevel(2);
    chain->SetRunning();
    EXPECT_EQ(chain->Triggers().at(1)->State(), TutorialRuntimeTriggerState::On) << "its triggers stay on";
    // Level 2 still meets the prerequisite, so the chain goes straight back to waiting for its
    // other trigger.
    chain->SetComplete({});
    EXPECT_EQ(chain->State(), State::WaitingAll);

    // Holding the old trigger keeps it alive, so its final state can be read and the new one
    // cannot take its address.
    const auto before = chain->Triggers().at(0);
    Get<BattleModel>().battleStateChanged.Execute(BattleStateType::INTRO);
    EXPECT_NE(chain->Triggers().at(0), before);
    EXPECT_EQ(before->State(), TutorialRuntimeTriggerState::Off);
    // One message comes from the building in Init and the other from the rebuilding at the intro.
    EXPECT_EQ(console.Take("Mockup logic loaded for: 12345"), 2);

    chain->Destroy();
    TakeSignals();
    chain->Destroy();
    EXPECT_EQ(TakeSignals(), "") << "no signal when it is Disabled already";
}

} // namespace
} // namespace Testing
