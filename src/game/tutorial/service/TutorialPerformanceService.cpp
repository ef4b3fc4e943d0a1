/*
 * Appends the current frame rate to a shared list on each update, from the time Tessel is ready
 * until the forced tutorial is complete, while a command can empty the list.
 */
#include "game/tutorial/service/TutorialPerformanceService.h"

#include "game/data/application/TesselStateModel.h"
#include "game/data/device/PerformanceModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/tutorial/TutorialCommands.h"

namespace Halberd {

TutorialPerformanceService::TutorialPerformanceService()
{
    BindCommand(&Self::OnResetTutorialPerformanceCommand);
    _performanceModel = GetModel<PerformanceModel>();
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &Self::OnTesselReady});
    // Update reads the tutorial model without a null test, so it must not run before OnTesselReady
    // has fetched it.
    Pause();
}

void TutorialPerformanceService::OnTesselReady()
{
    _tutorialModel = GetModel<TutorialModel>();
    Run();
}

void TutorialPerformanceService::Update()
{
    if (_tutorialModel->IsForcedTutorialComplete()) {
        Pause();
        return;
    }
    _performanceModel->tutorialFPSs.push_back(static_cast<float>(_performanceModel->currentFps));
}

void TutorialPerformanceService::OnResetTutorialPerformanceCommand(const ResetTutorialPerformanceCommand&)
{
    _performanceModel->tutorialFPSs.clear();
}

} // namespace Halberd
