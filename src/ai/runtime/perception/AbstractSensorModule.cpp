/*
 * Binds a sensor module's Update to the world's tick or to the agent's movement, and unbinds it on
 * pause or disconnect. Connect must come before ListenFor, which uses the environment it stores.
 */
#include "ai/runtime/perception/AbstractSensorModule.h"

#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/world/Environment.h"

namespace Quillon {

void AbstractSensorModule::Connect(Environment& environment, UpdateMethod method)
{
    _env = &environment;
    _method = method;
    owner->moduleAdded.SetBound({this, &AbstractSensorModule::OwnerModuleAddedHandler}, true);
    SetAsking(true);
}

void AbstractSensorModule::ListenFor(MessageType type, AiThreadDecorator::AnswerCallback callback)
{
    // The type and the callback are kept because Disconnect needs both to remove the registration.
    _answerType = type;
    _synchronized = std::move(callback);
    _env->proxy->RegisterMessageCallback(*owner, type, _synchronized);
}

void AbstractSensorModule::Ask(void (AiThreadDecorator::*question)(const Agent&)) const
{
    if (_env && owner) {
        std::invoke(question, *_env->proxy, *owner);
    }
}

void AbstractSensorModule::Disconnect()
{
    // Must run while `_env` is still set, as SetAsking returns at once without it. For the same
    // reason a second Disconnect changes nothing.
    SetAsking(false);
    if (_env && owner) {
        owner->moduleAdded.SetBound({this, &AbstractSensorModule::OwnerModuleAddedHandler}, false);
        _env->proxy->RemoveMessageCallback(*owner, _answerType, _synchronized);
    }
    _env.Reset();
}

void AbstractSensorModule::SetAsking(bool isAsking)
{
    if (!_env || !owner) {
        return;
    }
    _isAsking = isAsking;
    if (_method == UpdateMethod::ON_UPDATE && isAsking) {
        BindUpdate(*_env);
    } else {
        UnbindUpdate();
    }

    // If locomotion is still missing, the module-added handler repeats this call later.
    const Ref<LocomotionModule> locomotion = owner->GetModule<LocomotionModule>();
    if (_method == UpdateMethod::ON_MOVE && locomotion) {
        locomotion->changed.SetBound({this, &AbstractModule::Update}, isAsking);
    }
}

} // namespace Quillon
