/*
 * Opens a support page filled with the player's details when its button is clicked. The click
 * starts the ReportAbuse coroutine, which creates a hidden page, fills it from the settings and
 * models, waits for the profile ID and then shows it.
 */
#include "game/ui/support/ReportAbuseWidget.h"

#include "base/object/Global.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/online/support/SupdeskEnvironment.h"
#include "game/presentation/buttons/AbstractButton.h"
#include "game/ui/support/SupdeskCreator.h"
#include "game/ui/support/SupdeskManager.h"

namespace Halberd {

void ReportAbuseWidget::Describe(TypeBuilder<ReportAbuseWidget>& type)
{
    type.Field("reportAbuseButton", &Self::reportAbuseButton).Required();
    type.Field("supdeskCreator", &Self::supdeskCreator).Required();
    type.Field("canvasForSupdesk", &Self::canvasForSupdesk).Required();
}

void ReportAbuseWidget::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    // Fetched before the button gets its listener, because ReportAbuse reads this model without a
    // test.
    playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    trackingModel = GetModel<TrackingModel>();
    reportAbuseButton->onClick.Add({this, &Self::OnReportAbuseClicked});
}

void ReportAbuseWidget::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // The handle is tested because the button may be gone before this widget is.
    if (reportAbuseButton) {
        reportAbuseButton->onClick.RemoveAll(this);
    }
}

void ReportAbuseWidget::OnReportAbuseClicked(int)
{
    Base::StartRoutine(static_cast<const Object&>(*this), ReportAbuse());
}

// The page itself turns to the general support site when a value is missing.
Task<> ReportAbuseWidget::ReportAbuse()
{
    // Held by handle, not by reference, because the page can be destroyed during the wait below.
    const Handle<SupdeskManager> manager = &supdeskCreator->Create(*canvasForSupdesk);
    manager->environment = SupdeskEnvironment::Name();
    manager->supdeskUID = Global<DeploymentSettings>().supdeskUid;
    manager->country = playerProgressionModel->country;
    manager->language = GetModel<LocalizationModel>()->Culture().Iso();
    manager->payer = true;
    manager->inGamePlayerID = playerProgressionModel->id;
    const std::string kelvaId = co_await TrackingModel::KelvaProfileID();
    // A page that went away in the meantime ends the request without showing anything.
    if (!manager) {
        co_return;
    }
    manager->kelvaID = kelvaId;
    supdeskCreator->Show(*manager);
}

} // namespace Halberd
