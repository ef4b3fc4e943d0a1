#pragma once

#include "base/tasks/Task.h"
#include "framework/states/StateController.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

/// Asks for a new blurred picture of the screen, for the popups' backdrop, whenever one application state is entered.
/// While the view is hidden, or a picture already exists, the capture waits until the view is next enabled.
class BlurBackgroundView final : public VantorComplientView
{
    DECLARE_TYPE(BlurBackgroundView, VantorComplientView);

public:
    static void Describe(TypeBuilder<BlurBackgroundView>& type);

    void CheckGetCapture(const StateController* state);

    bool requireCapture = false;

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;

private:
    void OnStateChanged(StateController* previous, StateController& next);
    Task<> Capture();

    /// The state by its legacy name, such as "HUB".
    std::string _state;
};

} // namespace Halberd
