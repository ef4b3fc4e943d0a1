/*
 * Shows the read-permission dialog from its template and checks what its buttons set off and how
 * its layout follows the screen. The fixture installs a downloader that counts permission requests
 * as the global one, and keeps a plain pointer to it so that a test can read the count. Answer
 * plays one whole round, from instantiating the dialog to destroying it. The layout test keeps a
 * single dialog open instead and changes the screen beneath it.
 */
#include "game/startup/jobs/ReadPermissionDialog.h"
#include "engine/assets/Resources.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/startup/jobs/InitObbJob.h"
#include "support/engine/Taps.h"
#include "support/game/SystemScreenTest.h"

namespace Halberd {
namespace {

// Answers a permission request at once, within the call, so that the tests need not wait for a
// system prompt.
class CountingObbDownloader final : public ObbDownloader
{
public:
    std::string ExpansionFolder() const override { return "obb"; }
    std::string MainFilePath() const override { return {}; }
    int Version() const override { return 1; }
    void RequestReadPermission(Action onAnswered) override
    {
        ++requests;
        // A request without a callback still counts; calling an empty function object would throw
        // if it is a std::function.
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
        // Taken before the move, since the local pointer is null afterwards. The global owns the
        // object from then on.
        downloader = installed.get();
        SetGlobal<ObbDownloader>(std::move(installed));
    }

    /// Shown, and answered by a tap on "Yes" or "No"; gives whether the callback came.
    bool Answer(std::string_view button, bool isDownloadEnabled)
    {
        // Set before the dialog exists, so that the same value holds when it is shown and when it
        // is tapped.
        Global<SharedSymbols>().IS_ON_ANDROID_DEVICE = isDownloadEnabled;
        SceneObject& owner = Instantiate(*Resources::Require<Template>(ReadPermissionDialog::TEMPLATE));
        auto& dialog = owner.RequireComponent<ReadPermissionDialog>();
        bool isCalledBack = false;
        // The lambda writes to a local by reference, so the dialog must not outlive this call; the
        // Destroy below ends it first.
        dialog.Show({&dialog, [&] { isCalledBack = true; }});
        RunFrames(2);
        // Of the three rounds played, this holds for the last alone, so one picture is taken.
        if (button == "Yes" && isDownloadEnabled) {
            Shoot("read-permission");
        }
        Testing::Tap(*owner.Find(std::string("Root/Buttons/") + std::string(button)));
        RunFrames();
        // Closing switches the object off but leaves it in the scene, which is why it is destroyed
        // separately.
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
    // The count is never reset, so the expected values are running totals: 0, 0, then 1.
    EXPECT_EQ(downloader->requests, 0);
    EXPECT_TRUE(Answer("Yes", false));
    EXPECT_EQ(downloader->requests, 0);
    EXPECT_TRUE(Answer("Yes", true));
    EXPECT_EQ(downloader->requests, 1);
    console.Take("Asking for android.permission.READ_EXTERNAL_STORAGE");
}

TEST_F(ReadPermissionDialogTest, TakesItsSizesFromTheScreenInEveryFrame)
{
    SceneObject& owner = Instantiate(*Resources::Require<Template>(ReadPermissionDialog::TEMPLATE));
    owner.RequireComponent<ReadPermissionDialog>().Show({});
    // The screen, turned, then resized as a window would be: window, button, margin and font follow each.
    struct Case
    {
        Vector2Int screen;
        Vector2 window;
        Vector2 button;
        float margin;
        int fontSize;
    };
    // The window takes 60% of the width and 40% of the height, a button 40% and 25% of the window,
    // the margin 1/40 and the font 3% of the screen height, with button and font sizes cut to
    // whole numbers. For 1280x720 that is 768x288, 307.2 cut to 307 by 72, a margin of 18, and
    // 21.6 cut to 21.
    for (const Case& shape : std::initializer_list<Case>{{{1280, 720}, {768, 288}, {307, 72}, 18, 21},
                                                         {{720, 1280}, {432, 512}, {172, 128}, 32, 38},
                                                         {{1920, 1080}, {1152, 432}, {460, 108}, 27, 32}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.screen.x, shape.screen.y));
        Global<Screen>().SetNativeSize(shape.screen);
        RunFrames(2);
        EXPECT_EQ(shape.window, RectTransform::Of(*owner.Find("Root")).Size());
        const RectTransform& no = RectTransform::Of(*owner.Find("Root/Buttons/No"));
        const RectTransform& yes = RectTransform::Of(*owner.Find("Root/Buttons/Yes"));
        EXPECT_EQ(shape.button, yes.Size());
        EXPECT_EQ(shape.button, no.Size());
        // Window and buttons are measured in the space of the same object, so that their edges can
        // be subtracted from each other.
        const Rect window = RectTransform::Of(*owner.Find("Root")).BoundsIn(owner.transform);
        EXPECT_FLOAT_EQ(shape.margin, no.BoundsIn(owner.transform).Min().x - window.Min().x);
        EXPECT_FLOAT_EQ(shape.margin, window.Max().x - yes.BoundsIn(owner.transform).Max().x);
        EXPECT_FLOAT_EQ(shape.margin, yes.BoundsIn(owner.transform).Min().y - window.Min().y);
        for (const char* text : {"Root/Title", "Root/Description", "Root/Buttons/Yes/Title"}) {
            EXPECT_EQ(shape.fontSize, owner.Find(text)->RequireComponent<CustomText>().FontSize()) << text;
        }
    }
}

} // namespace
} // namespace Halberd
