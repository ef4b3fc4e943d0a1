#pragma once

#include "base/tasks/Background.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/startup/Job.h"

namespace Halberd {

/// A job that fills configuration models from the files of the game-data bundle. It parses on a worker, into records
/// of its own, and hands those to the models and links them on the main thread.
///
/// A missing file is logged and leaves its tables empty. One that cannot be read fails the job.
class InitConfigJob : public Job
{
    DECLARE_TYPE(InitConfigJob, Job);

public:
    static void Describe(TypeBuilder<InitConfigJob>& type);

protected:
    static bool HasBundle(std::string_view bundleName);

    /// Empty, after logging the message, when there is no such file.
    static std::string LoadText(std::string_view path, std::string_view missingMessage);

    /// Logs the message when the text is empty.
    static bool CanParse(std::string_view text, std::string_view emptyMessage);

    /// Lets `fill` make a new T on a worker. It must capture copies only.
    template <class T, class Fill>
    static Task<T> Parse(Fill fill)
    {
        return RunInBackground([fill = std::move(fill)] {
            T result;
            fill(result);
            return result;
        });
    }

    /// The same for a whole model, which then takes the place of the game's.
    template <class Model, class Fill>
    static Task<> Load(Fill fill)
    {
        *GetModel<Model>() = co_await Parse<Model>(std::move(fill));
    }

    bool OnCustomJobCanBeRunnable() override { return HasBundle("common_gamedata_assets"); }
    Task<> Run() override { return OnRun(); }
    virtual Task<> OnRun() = 0;
};

/// A configuration job that screens wait for through a Tessel model. It does nothing when that is READY already.
template <class WaitedModel>
class GuardedConfigJob : public InitConfigJob
{
    DECLARE_TYPE(GuardedConfigJob, InitConfigJob);

protected:
    WaitedModel& Waited() const { return *GetTesselModel<WaitedModel>(this); }

    Task<> Run() final
    {
        if (Waited().State() != Tessel::ModelState::READY) {
            co_await OnRun();
        }
    }

    void FinalizeData() override { Waited().SetState(Tessel::ModelState::READY); }
};

} // namespace Halberd
