#pragma once

#include "framework/game/Service.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/meta/hub-popups/HubPopupCommands.h"

namespace Vantor {
class StateController;
}

namespace Halberd {

class HubPopupsQueuingModel;
class PlayerProgressionModel;

/// The popups that the hub shows by itself once a session: queued on the first arrival in the hub after tap-to-play,
/// and shown, each once it is due, whenever the hub screen becomes active.
class HubPopupsQueuingService final : public Service
{
    DECLARE_TYPE(HubPopupsQueuingService, Service);

public:
    HubPopupsQueuingService();

private:
    void OnTesselReady();
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void ShowHubPopupIfNeededHandler(const TryShowNextHubPopupCommand& command);

    void FillPopupsQueue();
    void TryShowNextPopup();

    Handle<HubPopupsQueuingModel> _queuingModel;
    Handle<TutorialModel> _tutorialModel = GetModel<TutorialModel>();
    Handle<PlayerProgressionModel> _progressionModel;
};

} // namespace Halberd
