#pragma once

#include "game/data/tutorial/LocalTutorialModel.h"
#include "game/startup/Job.h"
#include "game/tutorial/TutorialProgressRecord.h"

#include <optional>

namespace Halberd {

class TutorialCompleteModel;
class TutorialModel;

/// Completes the forced tutorial when it is switched off, or when a completion began in an earlier session, and waits
/// for the server's answer.
class CheckAndCompleteFTUEJob final : public Job
{
    DECLARE_TYPE(CheckAndCompleteFTUEJob, Job);

public:
    static void Describe(TypeBuilder<CheckAndCompleteFTUEJob>& type);

private:
    void PrepareData() override;
    Task<> Run() override;

    Handle<TutorialModel> _tutorialModel;
    Handle<TutorialCompleteModel> _tutorialCompleteModel;
    bool _isActiveJob = false;
};

/// Gives back what an interrupted forced tutorial had built on the device, from the encrypted record in the
/// preferences. The record is read on a worker and applied at the end; one that cannot be read is ignored.
template <class Record>
class RestoreLocalTutorialJob : public Job
{
    DECLARE_TYPE(RestoreLocalTutorialJob, Job);

protected:
    void PrepareData() override;
    Task<> Run() override;
    void FinalizeData() override;

    virtual std::string_view ErrorPrefix() const = 0;

private:
    std::optional<TutorialProgressRecord::Models> _models;
    std::string _localTutorialProgressStringEncrypted;
    std::optional<Record> _record;
};

/// The whole snapshot: it also unlocks the session's soldiers and writes the objectives.
class RestoreLocalTutorialStateJob final : public RestoreLocalTutorialJob<LocalTutorialStateSnapshot>
{
    DECLARE_TYPE(RestoreLocalTutorialStateJob, RestoreLocalTutorialJob<LocalTutorialStateSnapshot>);

public:
    static void Describe(TypeBuilder<RestoreLocalTutorialStateJob>& type);

private:
    std::string_view ErrorPrefix() const override
    {
        return "[RestoreLocalTutorialStateJob] : Error with restoring models";
    }
};

/// The same record read again, without the objectives.
class RestoreLocalTutorialStateModelsJob final : public RestoreLocalTutorialJob<LocalTutorialModel>
{
    DECLARE_TYPE(RestoreLocalTutorialStateModelsJob, RestoreLocalTutorialJob<LocalTutorialModel>);

public:
    static void Describe(TypeBuilder<RestoreLocalTutorialStateModelsJob>& type);

private:
    std::string_view ErrorPrefix() const override
    {
        return "[RestoreLocalTutorialStateModelsJob] : Error with restoring models";
    }
};

} // namespace Halberd
