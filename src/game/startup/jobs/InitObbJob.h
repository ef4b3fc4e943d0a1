#pragma once

#include "base/object/Delegate.h"
#include "game/startup/Job.h"

namespace Halberd {

/// Android's expansion file, given with SetGlobal on a device.
class ObbDownloader
{
public:
    virtual ~ObbDownloader() = default;

    /// Empty when the device has no place for it.
    virtual std::string ExpansionFolder() const = 0;

    /// Empty when the file is not on the device.
    virtual std::string MainFilePath() const = 0;

    virtual int Version() const = 0;

    /// Asks the platform for the right to read the storage, and calls back whatever the answer.
    virtual void RequestReadPermission(Action onAnswered) = 0;

    /// Runs on by itself.
    virtual void StartDownload() = 0;
};

/// On an Android device, sees to it that the expansion file is there and can be read.
class InitObbJob final : public Job
{
    DECLARE_TYPE(InitObbJob, Job);

public:
    static constexpr char PERMISSION_DIALOG[] = "Read Permission Dialog";

    static void Describe(TypeBuilder<InitObbJob>& type);

private:
    Task<> Run() override;

    /// The player answers the dialog; Yes has the platform ask for the storage.
    Task<> WaitForUserPermission();

    bool _isPermissionAnswered = false;
};

} // namespace Halberd
