#pragma once

#include "game/data/battle/ArchetypeModels.h"
#include "game/data/battle/SoldiersModel.h"
#include "game/startup/config/InitConfigJob.h"

namespace Halberd {

/// Soldiers with their weapons and abilities, and the formulas of their stats.
class InitSoldiersConfigJob final : public GuardedConfigJob<SoldiersModel>
{
    DECLARE_TYPE(InitSoldiersConfigJob, GuardedConfigJob<SoldiersModel>);

public:
    static void Describe(TypeBuilder<InitSoldiersConfigJob>& type);

private:
    struct Texts;
    struct Parsed;

    Task<> OnRun() override;

    static void ParseSoldiers(const Texts& texts, Parsed& parsed);
};

class InitSoldiersTrainingJob final : public InitConfigJob
{
    DECLARE_TYPE(InitSoldiersTrainingJob, InitConfigJob);

public:
    static void Describe(TypeBuilder<InitSoldiersTrainingJob>& type);

private:
    Task<> OnRun() override;
};

/// Reads each soldier's archetype and the sandbox's, on the main thread. One that is missing or damaged is logged.
class InitArchetypeConfigJob final : public GuardedConfigJob<ArchetypeModel>
{
    DECLARE_TYPE(InitArchetypeConfigJob, GuardedConfigJob<ArchetypeModel>);

public:
    static void Describe(TypeBuilder<InitArchetypeConfigJob>& type);

private:
    Task<> OnRun() override;
    bool OnCustomJobCanBeRunnable() override { return HasBundle("common_bt_assets"); }

    static Ref<Quillon::Archetype> LoadArchetype(const std::string& path);
};

} // namespace Halberd
