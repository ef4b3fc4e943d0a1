#pragma once

#include "framework/game/Service.h"
#include "game/presentation/back-action/BackActionCommand.h"
#include "game/presentation/back-action/HubBackButtonBehavior.h"

namespace Halberd {

class UIModel;

/// Decides what going back means at this moment: nothing, closing a popup, asking to quit, pausing the battle, or
/// leaving the screen.
class BackActionService final : public Service
{
    DECLARE_TYPE(BackActionService, Service);

public:
    BackActionService();

private:
    void OnTesselReady();
    void OnReset() override;
    void OnLoadingAppViewDisplayChanged(bool isShown) { _isLoadingAppViewDisplay = isShown; }

    void BackActionCommandHandler(const BackActionCommand& command);
    bool IsBackButtonAllowed() const;
    void PauseBattle();
    bool IsBattleRunning() const;

    Handle<UIModel> _uiModel;
    bool _isLoadingAppViewDisplay = false;
    const Ref<HubBackButtonBehavior> _hubBackButtonJob = New<HubBackButtonBehavior>();
};

} // namespace Halberd
