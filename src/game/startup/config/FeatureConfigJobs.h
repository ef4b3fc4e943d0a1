#pragma once

#include "game/data/credits/CreditsModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/login-rewards/DailyLoginModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/startup/config/InitConfigJob.h"

namespace Halberd {

/// Objectives and their groups. Also gives the daily challenge of solo PvP its text.
class InitObjectivesConfigJob final : public GuardedConfigJob<ObjectiveModel>
{
    DECLARE_TYPE(InitObjectivesConfigJob, GuardedConfigJob<ObjectiveModel>);

public:
    static void Describe(TypeBuilder<InitObjectivesConfigJob>& type);

private:
    Task<> OnRun() override;
};

/// The daily and the lifetime rewards for logging in.
class InitDailyLoginConfigJob final : public GuardedConfigJob<DailyLoginModel>
{
    DECLARE_TYPE(InitDailyLoginConfigJob, GuardedConfigJob<DailyLoginModel>);

public:
    static void Describe(TypeBuilder<InitDailyLoginConfigJob>& type);

private:
    Task<> OnRun() override;
};

class InitGuildConfigJob final : public GuardedConfigJob<GuildModel>
{
    DECLARE_TYPE(InitGuildConfigJob, GuardedConfigJob<GuildModel>);

public:
    static void Describe(TypeBuilder<InitGuildConfigJob>& type);

private:
    Task<> OnRun() override;
};

/// Events come from the server, so there is nothing to read.
class InitEventsConfigJob final : public GuardedConfigJob<EventModel>
{
    DECLARE_TYPE(InitEventsConfigJob, GuardedConfigJob<EventModel>);

public:
    static void Describe(TypeBuilder<InitEventsConfigJob>& type);

private:
    Task<> OnRun() override { co_return; }
};

class InitNotificationsConfigJob final : public InitConfigJob
{
    DECLARE_TYPE(InitNotificationsConfigJob, InitConfigJob);

public:
    static void Describe(TypeBuilder<InitNotificationsConfigJob>& type);

private:
    Task<> OnRun() override;
};

/// Succeeds even when the credits cannot be read.
class InitCreditsConfigJob final : public GuardedConfigJob<CreditsModel>
{
    DECLARE_TYPE(InitCreditsConfigJob, GuardedConfigJob<CreditsModel>);

public:
    static void Describe(TypeBuilder<InitCreditsConfigJob>& type);

private:
    Task<> OnRun() override;
};

class InitTutorialConfigJob final : public InitConfigJob
{
    DECLARE_TYPE(InitTutorialConfigJob, InitConfigJob);

public:
    static void Describe(TypeBuilder<InitTutorialConfigJob>& type);

private:
    Task<> OnRun() override;
    void FinalizeData() override;
};

} // namespace Halberd
