#pragma once

#include "game/battle/states/ABattleState.h"

namespace Halberd {

class ManualSetupModel;
class ManualSetupService;
enum class BattleManualSetupStateEnum;

/// The QA tool's one battle state: it waits until the tester validates a set-up that passes every check. A set-up that
/// fails shows why and waits on; a good one is applied and its battle begins, run by the application's battle state.
class ManualSetupBattleState final : public ABattleState
{
    DECLARE_TYPE(ManualSetupBattleState, ABattleState);

public:
    BattleStateType Id() const override { return BattleStateType::MANUAL_SETUP; }

private:
    void Initialize() override;
    void OnBind() override;
    bool IsCompleted() override { return readyToFight; }
    void OnUnbind() override;
    void OnDispose() override { readyToFight = false; }
    std::string MissingConditions() const override { return "the tester's validation of a battle set-up"; }

    void OnManualSetupStateChanged(BattleManualSetupStateEnum state);
    void Validate();

    Handle<ManualSetupService> manualSetupService;
    Handle<ManualSetupModel> manualSetupModel;
    bool readyToFight = false;
};

} // namespace Halberd
