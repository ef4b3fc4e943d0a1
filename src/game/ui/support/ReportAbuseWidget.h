#pragma once

#include "base/tasks/Task.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class AbstractButton;
class PlayerProgressionModel;
class SupdeskCreator;
class TrackingModel;

/// The button that reports abuse to the support service: each tap opens a ticket page of the support service, filled
/// with who the player is, over the canvas it names.
class ReportAbuseWidget final : public VantorComplientView
{
    DECLARE_TYPE(ReportAbuseWidget, VantorComplientView);

public:
    static void Describe(TypeBuilder<ReportAbuseWidget>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnReportAbuseClicked(int);
    Task<> ReportAbuse();

    Handle<AbstractButton> reportAbuseButton;
    Handle<SupdeskCreator> supdeskCreator;
    Handle<SceneObject> canvasForSupdesk;
    Handle<PlayerProgressionModel> playerProgressionModel;
    Handle<TrackingModel> trackingModel;
};

} // namespace Halberd
