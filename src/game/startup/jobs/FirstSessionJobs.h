#pragma once

#include "framework/popups/IPopup.h"
#include "game/startup/Job.h"

namespace Halberd {

/// Asks for the player's consent in the first session, and on iOS for the permission to track.
class ShowGdprAndAttPopupJob final : public Job
{
    DECLARE_TYPE(ShowGdprAndAttPopupJob, Job);

public:
    ShowGdprAndAttPopupJob();

    static void Describe(TypeBuilder<ShowGdprAndAttPopupJob>& type);

private:
    void PrepareData() override;
    Task<> Run() override;

    void OnGdprPopupShown(IPopup&);
    void OnGdprPopupClosed(IPopup&) { _isGdprPopupClosed = true; }

    bool _isGdprPopupClosed = false;
};

/// Has the intro cover the first download. It finishes when that download is launched, and the video plays on.
class ShowIntroVideoJob final : public Job
{
    DECLARE_TYPE(ShowIntroVideoJob, Job);

public:
    static void Describe(TypeBuilder<ShowIntroVideoJob>& type);

    /// In the first session, or when it is forced, where the application has its intro state.
    static bool IsVideoDue();

    /// Listens from the start of the run, as the download may be launched before this job's turn.
    ShowIntroVideoJob();

private:
    void PrepareData() override;
    Task<> Run() override;
    void FinalizeData() override;

    void OnBundleDownloadLaunched() { _canPlayVideo = true; }

    bool _canPlayVideo = false;
};

/// Records the first session as done, once its intro is over.
class CompleteFirstSessionJob final : public Job
{
    DECLARE_TYPE(CompleteFirstSessionJob, Job);

public:
    static void Describe(TypeBuilder<CompleteFirstSessionJob>& type);

    /// Listens from the start of the run, as the video may end before this job's turn.
    CompleteFirstSessionJob();

private:
    Task<> Run() override;
    void FinalizeData() override;

    void IntroVideoEnded(bool) { _hasVideoEnded = true; }

    bool _hasVideoEnded = false;
};

} // namespace Halberd
