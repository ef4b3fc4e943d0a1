#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/perception/UpdateMethod.h"
#include "ai/runtime/sensors/AiThreadDecorator.h"

namespace Quillon {

/// A module that puts one question to the sensor worker. Its Update asks, as often as its update method says, and not
/// while it is paused. Answers that were asked for still arrive during a pause.
class AbstractSensorModule : public AbstractModule
{
    DECLARE_TYPE(AbstractSensorModule, AbstractModule);

public:
    void Reset() override { Disconnect(); }
    void Pause() override { SetAsking(false); }
    void Resume() override { SetAsking(true); }

protected:
    /// For Initialize: starts asking, and waits for the locomotion module if the method needs it.
    void Connect(Environment& environment, UpdateMethod method);
    void ListenFor(MessageType type, AiThreadDecorator::AnswerCallback callback);

    /// Posts a question for the owner. Does nothing outside a world.
    void Ask(void (AiThreadDecorator::*question)(const Agent&)) const;

    /// May also be called for modules that the owner had already.
    virtual void OwnerModuleAddedHandler(Agent& agent, AbstractModule& module) { SetAsking(_isAsking); }

    /// Undoes all that the module has bound, when it is reset or disposed. It may run twice.
    virtual void Disconnect();
    void OnDispose() override { Disconnect(); }

    /// Empty while the module is not connected.
    Handle<Environment> _env;

private:
    void SetAsking(bool isAsking);

    UpdateMethod _method = UpdateMethod::ON_CALL;
    bool _isAsking = false;
    MessageType _answerType = MessageType::NONE;
    AiThreadDecorator::AnswerCallback _synchronized;
};

} // namespace Quillon
