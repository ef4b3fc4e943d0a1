/*
 * Tests whether the Android expansion file can be read, shows the player a permission dialog if
 * not, and starts a download if there is still no path to the file. The job ends without waiting
 * for that download.
 */
#include "game/startup/jobs/InitObbJob.h"

#include "base/tasks/Waits.h"
#include "engine/assets/Resources.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/data/bundles/AndroidOBBModel.h"
#include "game/startup/jobs/InitEnvironmentSwitcherJob.h"
#include "game/startup/jobs/ReadPermissionDialog.h"

#include <fstream>

namespace Halberd {

namespace {

void Log(const std::string& text)
{
    LiveLogger::Log("AndroidOBBDownloaderController: " + text);
}

bool NeedStoragePermission(const std::string& mainFilePath)
{
    // Opening the file is the whole test, so a missing file and a forbidden one look alike. An
    // empty path fails too, which brings up the dialog before any download.
    const bool canRead = std::ifstream(mainFilePath).is_open();
    Log(fmt::format("NeedStoragePermission: [fs:{}] [CanRead: {}]", mainFilePath, canRead ? "True" : "False"));
    return !canRead;
}

} // namespace

void InitObbJob::Describe(TypeBuilder<InitObbJob>& type)
{
    type.Mark(DependsOn::Of<InitEnvironmentSwitcherJob>());
}

Task<> InitObbJob::Run()
{
    if (!AndroidOBBModel::IsObbDownloadEnabled()) {
        co_return;
    }

    ObbDownloader& downloader = Global<ObbDownloader>();
    if (downloader.ExpansionFolder().empty()) {
        LiveLogger::LogWarning("No expansion path for the OBB downloader.");
    }
    if (NeedStoragePermission(downloader.MainFilePath())) {
        co_await WaitForUserPermission();
    }

    // Asked for again, as the path may differ once the player has answered.
    const std::string mainFilePath = downloader.MainFilePath();
    Log(fmt::format("versionCode: [{}]", downloader.Version()));
    Log(fmt::format("mainPath: [{}]", mainFilePath));
    if (mainFilePath.empty()) {
        downloader.StartDownload();
    }
}

Task<> InitObbJob::WaitForUserPermission()
{
    SceneObject& owner = Instantiate(*Resources::Require<Template>(ReadPermissionDialog::TEMPLATE));
    owner.SetName(PERMISSION_DIALOG);
    owner.RequireComponent<ReadPermissionDialog>().Show({this, [this] { _isPermissionAnswered = true; }});
    // The flag tells that an answer came, not which one, so Run goes on either way.
    co_await WaitUntil([this] { return _isPermissionAnswered; });
    owner.Destroy();
}

} // namespace Halberd
