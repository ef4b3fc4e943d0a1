#pragma once

#include "framework/states/StateMachine.h"

namespace Vantor {

/// The base of the states of a nested machine, such as the phases of a battle.
class SubStateController : public BaseStateController
{
    DECLARE_TYPE(SubStateController, BaseStateController);

public:
    Event<SubStateController&> onEntered;
    Event<SubStateController&> onExited;

protected:
    void Enter(Ref<StateContextData> context) override;
    void Exit() override;
};

using NestedStateMachine = StateMachine<SubStateController>;

} // namespace Vantor
