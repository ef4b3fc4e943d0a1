#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

/// Shows an object only while the application is in one of the listed states.
class ApplicationStateRootView : public VantorComplientView
{
    DECLARE_TYPE(ApplicationStateRootView, VantorComplientView);

public:
    static void Describe(TypeBuilder<ApplicationStateRootView>& type);

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

private:
    void ApplicationStateChangedHandler(StateController* previous, StateController& next);
    void CheckViewActivate(const StateController* state);

    Handle<SceneObject> _root;

    /// The names of the states' classes, such as "HUBState".
    std::vector<std::string> _applicationStateEnum;
};

} // namespace Halberd
