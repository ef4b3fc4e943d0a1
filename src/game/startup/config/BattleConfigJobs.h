#pragma once

#include "game/data/animation/AnimatorInfoModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/startup/config/InitConfigJob.h"

namespace Halberd {

/// Battles and loadouts, with an instance for each soldier whom a battle preselects.
class InitBattleConfigJob final : public GuardedConfigJob<BattleModel>
{
    DECLARE_TYPE(InitBattleConfigJob, GuardedConfigJob<BattleModel>);

public:
    static void Describe(TypeBuilder<InitBattleConfigJob>& type);

private:
    Task<> OnRun() override;

    /// In the sandbox the battle runs from the start.
    void FinalizeData() override;
};

class InitBattleTechConfigJob final : public InitConfigJob
{
    DECLARE_TYPE(InitBattleTechConfigJob, InitConfigJob);

private:
    Task<> OnRun() override;
};

class InitGridConfigJob final : public InitConfigJob
{
    DECLARE_TYPE(InitGridConfigJob, InitConfigJob);

private:
    Task<> OnRun() override;
};

/// Arenas with their weather and cinematics, and the layouts of cover.
class InitArenaConfigJob final : public GuardedConfigJob<ArenaModel>
{
    DECLARE_TYPE(InitArenaConfigJob, GuardedConfigJob<ArenaModel>);

private:
    Task<> OnRun() override;
};

class InitOrdersConfigJob final : public GuardedConfigJob<OrdersModel>
{
    DECLARE_TYPE(InitOrdersConfigJob, GuardedConfigJob<OrdersModel>);

public:
    static void Describe(TypeBuilder<InitOrdersConfigJob>& type);

private:
    Task<> OnRun() override;
};

class InitAnimatorInfoConfigJob final : public GuardedConfigJob<AnimatorInfoModel>
{
    DECLARE_TYPE(InitAnimatorInfoConfigJob, GuardedConfigJob<AnimatorInfoModel>);

private:
    Task<> OnRun() override;
};

} // namespace Halberd
