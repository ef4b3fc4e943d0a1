/*
 * Registers an agent for activation once it has the modules it needs, then either asks for cover
 * as it moves or waits to be told how many active characters cover it. A passive agent's answers
 * fill lists of modules to pause or resume. These lists are worked off at the environment's next
 * update, not inside the handler.
 */
#include "ai/runtime/perception/ActivationModule.h"

#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/sensors/AiThreadDecorator.h"
#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"

namespace Quillon {

void Activation::Describe(TypeBuilder<Activation>& type)
{
    type.Field("activeCharacter", &Activation::activeCharacter);
    type.Field("frustumSize", &Activation::frustumSize);
    type.Field("active", &Activation::active);
}

void ActivationModule::Initialize(Environment& environment)
{
    _environment = &environment;
    owner->moduleAdded.SetBound({this, &ActivationModule::ModuleAddedHandler}, true);
    // The owner may have the needed modules already; if not, ModuleAddedHandler tries again with
    // each new one.
    RegisterOnceComplete();
}

void ActivationModule::Update(Environment& environment)
{
    if (owner) {
        environment.proxy->ComputeActivation(*owner);
    }
}

void ActivationModule::OnDispose()
{
    Disconnect();
    paused.Dispose();
    resumed.Dispose();
}

void ActivationModule::ModuleAddedHandler(Agent& agent, AbstractModule& module)
{
    RegisterOnceComplete();
    // A module that joins a sleeping passive agent has to be put to sleep as well. AddUnique keeps
    // it from being listed twice.
    if (!Active() && !activation->activeCharacter) {
        AddUnique(_toPauseModule, &module);
        ScheduleModuleState(true);
    }
}

void ActivationModule::RegisterOnceComplete()
{
    const Ref<LocomotionModule> locomotion = owner->GetModule<LocomotionModule>();
    if (_isRegistered || !owner->GetModule<BodyModule>() || (activation->activeCharacter && !locomotion)) {
        return;
    }
    _isRegistered = true;
    AiThreadDecorator& proxy = *_environment->proxy;
    proxy.RegisterActivation(*owner, *activation);
    proxy.TryUpdateAgent(*owner);

    if (activation->activeCharacter) {
        locomotion->changed.SetBound({this, &ActivationModule::Update}, true);
        // Asks once straight away, since the character may stand still for a while.
        Update(*_environment);
    } else {
        proxy.RegisterMessageCallback(*owner, MessageType::COMPUTE_ACTIVATION,
                                      {this, &ActivationModule::ComputeActivationHandler});
        // Acts as if the count were zero, so a passive agent begins asleep until an answer reports
        // cover.
        ComputeActivationHandler(0);
    }
}

void ActivationModule::ComputeActivationHandler(uint32_t activeCount)
{
    const bool isActive = activeCount != 0;
    // Waking leaves the pause list alone because pauses run first. With counts 0 then 3 before one
    // update, the modules are paused and then resumed; with 3 then 0, the resume list is cleared
    // and they are only paused.
    if (isActive) {
        _toResumeModule = owner->Modules();
    } else {
        _toPauseModule = owner->Modules();
        _toResumeModule.clear();
    }
    ScheduleModuleState(true);
    (isActive ? resumed : paused).Execute(*this);
    activation->active = isActive;
}

void ActivationModule::ScheduleModuleState(bool isScheduled)
{
    _environment->updated.SetBound({this, &ActivationModule::UpdateModuleState}, isScheduled);
}

void ActivationModule::UpdateModuleState(Environment& environment)
{
    if (!_environment) {
        return;
    }
    // Unbinds itself, so each scheduling leads to one run.
    ScheduleModuleState(false);
    // The list is emptied before the walk, so modules queued during it go into a fresh list and do
    // not disturb the loop.
    for (const Ref<AbstractModule>& module : std::exchange(_toPauseModule, {})) {
        module->Pause();
    }
    for (const Ref<AbstractModule>& module : std::exchange(_toResumeModule, {})) {
        module->Resume();
    }
}

void ActivationModule::Disconnect()
{
    // Reset and disposal both lead here. A second run finds the environment empty and merely
    // clears what is already clear.
    if (_environment && owner) {
        ScheduleModuleState(false);
        owner->moduleAdded.SetBound({this, &ActivationModule::ModuleAddedHandler}, false);
        _environment->proxy->RemoveMessageCallback(*owner, MessageType::COMPUTE_ACTIVATION,
                                                   {this, &ActivationModule::ComputeActivationHandler});
        if (const Ref<LocomotionModule> locomotion = owner->GetModule<LocomotionModule>()) {
            locomotion->changed.SetBound({this, &ActivationModule::Update}, false);
        }
    }
    _environment.Reset();
    _isRegistered = false;
    _toPauseModule.clear();
    _toResumeModule.clear();
}

} // namespace Quillon
