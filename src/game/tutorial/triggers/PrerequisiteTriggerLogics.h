#pragma once

#include "game/tutorial/triggers/TutorialRuntimeTriggerBase.h"

namespace Halberd {

class PlayerProgressionModel;
class TutorialModel;
class TutorialChain;

/// Compares what a trigger watches with its record's value, by the record's condition. `Minus` never holds.
bool HoldsCondition(TutorialTriggerCondition condition, int watched, int value);

/// Holds when another chain's completion is as the record says: `item` names the chain, `value` is "true" or "false".
class ChainCompletedLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(ChainCompletedLogic, TutorialRuntimeTriggerBase);

public:
    static void Describe(TypeBuilder<ChainCompletedLogic>& type);

private:
    void Init() override;
    void StartListening() override;
    void StopListening() override;

    void OnChainCompleted(TutorialChain& chain);

    uint32_t _chainId = 0;
    bool _isKnownChain = false;
    bool _expectsCompleted = false;
    Handle<TutorialModel> _tutorialModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

/// Holds when the player's level compares with `value` as the condition says. "VIP_LEVEL" is never watched.
class PlayerStateLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(PlayerStateLogic, TutorialRuntimeTriggerBase);

public:
    static void Describe(TypeBuilder<PlayerStateLogic>& type);

private:
    void Init() override;
    void StartListening() override;
    void StopListening() override;

    void OnPlayerLevelChanged(int level);

    bool _isLevel = false;
    int _value = 0;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

} // namespace Halberd
