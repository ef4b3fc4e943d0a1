#pragma once

#include "framework/states/StateController.h"

namespace Halberd {

/// The base of the states whose scenes lie over the hub for as long as the state lasts.
class ScreenState : public StateController
{
    DECLARE_TYPE(ScreenState, StateController);

public:
    const std::vector<std::string>& SceneNames() const { return _sceneNames; }

protected:
    explicit ScreenState(std::vector<std::string> sceneNames) : _sceneNames(std::move(sceneNames)) {}

    void OnEnter() override;
    void OnExit() override;

private:
    const std::vector<std::string> _sceneNames;
};

} // namespace Halberd
