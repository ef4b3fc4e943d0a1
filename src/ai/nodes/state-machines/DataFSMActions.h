#pragma once

#include "ai/nodes/Arithmetic.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/state-machines/AbstractFSMAction.h"

namespace Quillon {

/// Parameters: a value, and the step by which it is changed in place, once in each visit.
template <class T, class Operation>
class CounterFSMAction final : public AbstractFSMAction
{
    DECLARE_TYPE(CounterFSMAction, AbstractFSMAction);

    void Evaluate() override
    {
        UpdateData<T>(GetParametersSymbol(0), Operation()(Parameter<T>(0), Parameter<T>(1)));
        StopEvaluation();
    }
};

using IncrementIntDataFSMAction = CounterFSMAction<int, Arithmetic::Add>;
using DecrementIntDataFSMAction = CounterFSMAction<int, Arithmetic::Subtract>;
using IncrementFloatDataFSMAction = CounterFSMAction<float, Arithmetic::Add>;
using DecrementFloatDataFSMAction = CounterFSMAction<float, Arithmetic::Subtract>;

/// Parameters: an agent, a key and a value, which is written at every tick. Without an agent it is the running one.
template <class T>
class WriteDataToAgentBlackboardFSMActionNode final : public AbstractFSMAction
{
    DECLARE_TYPE(WriteDataToAgentBlackboardFSMActionNode, AbstractFSMAction);

    void Evaluate() override
    {
        const Ref<Agent> agent = ParameterOr<Agent>(0, FindCurrentAgent());
        if (!agent->IsDisposed()) {
            agent->GetOrAddModule<BlackboardModule>()->data->Set<T>(Parameter<std::string>(1), Parameter<T>(2));
        }
    }
};

} // namespace Quillon
