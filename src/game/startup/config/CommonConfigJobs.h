#pragma once

#include "game/data/constants/ConstantModel.h"
#include "game/data/items/ItemsModel.h"
#include "game/data/unlockables/UnlockableModel.h"
#include "game/startup/config/InitConfigJob.h"

namespace Halberd {

/// The designers' numbers, the loading screen's tips and pictures, and the music.
class InitConstantsConfigJob final : public GuardedConfigJob<ConstantModel>
{
    DECLARE_TYPE(InitConstantsConfigJob, GuardedConfigJob<ConstantModel>);

private:
    Task<> OnRun() override;
};

/// Items and gear. Fails when a reference occurs twice among them.
class InitItemsConfigJob final : public GuardedConfigJob<ItemsModel>
{
    DECLARE_TYPE(InitItemsConfigJob, GuardedConfigJob<ItemsModel>);

private:
    Task<> OnRun() override;
    void FinalizeData() override;
};

class InitUnlockableConfigJob final : public GuardedConfigJob<UnlockableModel>
{
    DECLARE_TYPE(InitUnlockableConfigJob, GuardedConfigJob<UnlockableModel>);

public:
    static void Describe(TypeBuilder<InitUnlockableConfigJob>& type);

private:
    Task<> OnRun() override;
};

} // namespace Halberd
