/*
 * Shows the progress of a hold by passing the given fraction, unchanged, to a required image as
 * its fill amount.
 */
#include "game/ui/deployment/PickTeamOrderHoldFeedbackWidget.h"

#include "engine/ui/graphics/Image.h"

namespace Halberd {

void PickTeamOrderHoldFeedbackWidget::Describe(TypeBuilder<PickTeamOrderHoldFeedbackWidget>& type)
{
    type.Field("progressBar", &Self::_progressBar).Required();
}

void PickTeamOrderHoldFeedbackWidget::SetProgress(float progress)
{
    _progressBar->SetFillAmount(progress);
}

} // namespace Halberd
