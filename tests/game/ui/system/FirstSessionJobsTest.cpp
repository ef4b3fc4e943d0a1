/*
 * Runs start-up jobs in a JobSequence and checks what holds the sequence back and what lets it
 * finish. Each test sets the first-session switch before the jobs run, since they behave
 * differently in a later session. Completion is then reached by a tap on the consent popup, by
 * notices from the models, or with no help at all.
 */
#include "game/startup/jobs/FirstSessionJobs.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/bundles/AssetBundleModel.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/startup/JobSequence.h"
#include "game/ui/system/consent/GDPRPopup.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

class FirstSession : public SystemScreenTest
{
protected:
    // Returns after a second whether or not the jobs are done, so a test can look at a sequence
    // that is still waiting.
    Ref<JobSequence> Run(const TypeList& jobs)
    {
        auto sequence = New<JobSequence>(jobs);
        sequence->Run();
        RunSeconds(1);
        return sequence;
    }
};

TEST_F(FirstSession, TheConsentHoldsTheStartUpUntilAccepted)
{
    Global<SharedSymbols>().IS_FIRST_SESSION_FLOW_ENABLED_IN_EDITOR = true;
    const auto sequence = Run(TypesOf<ShowGdprAndAttPopupJob>());
    EXPECT_FALSE(sequence->AreAllJobDone());
    EXPECT_NE(dynamic_cast<GDPRPopup*>(GameAccessor::Popup().CurrentPopup().Get()), nullptr);

    TapOn("GDPRPopup/Root/Buttons/Confirm");
    // The sequence may need some frames after the tap, so it is polled for up to 2 seconds.
    EXPECT_TRUE(RunUntil([&] { return sequence->AreAllJobDone(); }, 2));
}

TEST_F(FirstSession, ALaterSessionAsksNothing)
{
    Global<SharedSymbols>().IS_FIRST_SESSION_FLOW_ENABLED_IN_EDITOR = false;
    const auto sequence = Run(TypesOf<ShowGdprAndAttPopupJob>());
    EXPECT_TRUE(sequence->AreAllJobDone());
    EXPECT_FALSE(GameAccessor::Popup().IsShowingPopup());
}

TEST_F(FirstSession, TheNoticesOfTheDownloadAndOfTheVideoAreKeptWhenTheyComeEarly)
{
    Global<SharedSymbols>().IS_FIRST_SESSION_FLOW_ENABLED_IN_EDITOR = true;
    // Both notices come before either job has begun to wait for them.
    auto sequence = New<JobSequence>(TypesOf<ShowIntroVideoJob, CompleteFirstSessionJob>());
    sequence->Run();
    Get<AssetBundleModel>().NotifyBundleDownloadLaunched();
    Get<VideoPlayerModel>().InvokeVideoEndPlaying(false);
    EXPECT_TRUE(RunUntil([&] { return sequence->AreAllJobDone(); }, 5));
    // The switch was set to true at the start, so this turns false only because the jobs have
    // ended the first session.
    EXPECT_FALSE(ApplicationModel::IsFirstSession());
}

} // namespace
} // namespace Testing
