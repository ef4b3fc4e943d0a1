#include "game/startup/jobs/ReadPermissionDialog.h"
#include "engine/assets/Resources.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/startup/jobs/InitObbJob.h"
#include "support/engine/Taps.h"
#include "support/game/SystemScreenTest.h"

namespace Halberd {
namespace {

class CountingObbDownloader final : public ObbDownloader
{
public:
    std::string ExpansionFolder() const override { return "obb"; }
    std::string MainFilePath() const override { return {}; }
    int Version() const override { return 1; }
    void RequestReadPermission(Action onAnswered) override
    {
        ++requests;
        if (onAnswered) {
            onAnswered();
        }
    }
    void StartDownload() override {}

    int requests = 0;
};

class ReadPermissionDialogTest : public Testing::SystemScreenTest
{
protected:
    ReadPermissionDialogTest()
    {
        auto installed = std::make_unique<CountingObbDownloader>();
        downloader = installed.get();
        SetGlobal<ObbDownloader>(std::move(installed));
    }

    /// Shown, and answered by a tap on "Yes" or "No"; gives whether the callback came.
    bool Answer(std::string_view button, bool isDownloadEnabled)
    {
        Global<SharedSymbols>().IS_ON_ANDROID_DEVICE = isDownloadEnabled;
        SceneObject& owner = Instantiate(*Resources::Require<Template>(ReadPermissionDialog::TEMPLATE));
        auto& dialog = owner.RequireComponent<ReadPermissionDialog>();
        bool isCalledBack = false;
        dialog.Show({&dialog, [&] { isCalledBack = true; }});
        RunFrames(2);
        if (button == "Yes" && isDownloadEnabled) {
            Shoot("read-permission");
        }
        Testing::Tap(*owner.Find(std::string("Root/Buttons/") + std::string(button)));
        RunFrames();
        EXPECT_FALSE(dialog.IsOpen());
        EXPECT_FALSE(owner.IsActiveSelf());
        owner.Destroy();
        RunFrames();
        return isCalledBack;
    }

    CountingObbDownloader* downloader = nullptr;
};

TEST_F(ReadPermissionDialogTest, YesAsksThePlatformOnlyWhereTheExpansionFileIsDownloaded)
{
    EXPECT_TRUE(Answer("No", true));
    EXPECT_EQ(downloader->requests, 0);
    EXPECT_TRUE(Answer("Yes", false));
    EXPECT_EQ(downloader->requests, 0);
    EXPECT_TRUE(Answer("Yes", true));
    EXPECT_EQ(downloader->requests, 1);
    console.Take("Asking for android.permission.READ_EXTERNAL_STORAGE");
}

} // namespace
} // namespace Halberd
