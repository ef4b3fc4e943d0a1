#pragma once

#include "framework/game/Service.h"

namespace Halberd {

class PerformanceModel;
class TutorialModel;
struct ResetTutorialPerformanceCommand;

/// Samples the frame rate in every frame until the forced tutorial is complete, for the tutorial's tracking, which
/// reads the samples at each step and then has them dropped.
class TutorialPerformanceService final : public RuntimeService
{
    DECLARE_TYPE(TutorialPerformanceService, RuntimeService);

public:
    TutorialPerformanceService();

private:
    void OnTesselReady();
    void Update() override;
    void OnResetTutorialPerformanceCommand(const ResetTutorialPerformanceCommand& command);

    Handle<PerformanceModel> _performanceModel;
    Handle<TutorialModel> _tutorialModel;
};

} // namespace Halberd
