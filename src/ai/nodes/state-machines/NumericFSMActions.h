#pragma once

#include "ai/runtime/state-machines/AbstractFSMAction.h"

namespace Quillon {

/// Computes its output from its two parameters, once in each visit.
class NumericFSMAction : public AbstractFSMAction
{
    DECLARE_TYPE(NumericFSMAction, AbstractFSMAction);

public:
    void Evaluate() final
    {
        Compute();
        StopEvaluation();
    }

protected:
    virtual void Compute() = 0;

    /// Works in the first of the types that the first parameter holds. Nothing is written when it holds none.
    template <class T, class... Others, class Operation>
    void ComputeAs(Operation operation)
    {
        if (HasParameter<T>(0)) {
            SetOutput<T>(0, operation(Parameter<T>(0), Parameter<T>(1)));
        } else if constexpr (sizeof...(Others) > 0) {
            ComputeAs<Others...>(operation);
        }
    }

    Vector3 Vector(int index) { return Parameter<Vector3>(index); }
    Vector3 UnitVector(int index) { return Math::Normalize(Vector(index)); }
};

class AddNumericFSMAction final : public NumericFSMAction
{
    DECLARE_TYPE(AddNumericFSMAction, NumericFSMAction);

    void Compute() override;
};

class SubNumericFSMAction final : public NumericFSMAction
{
    DECLARE_TYPE(SubNumericFSMAction, NumericFSMAction);

    void Compute() override;
};

class MultNumericFSMAction final : public NumericFSMAction
{
    DECLARE_TYPE(MultNumericFSMAction, NumericFSMAction);

    void Compute() override;
};

class DivNumericFSMAction final : public NumericFSMAction
{
    DECLARE_TYPE(DivNumericFSMAction, NumericFSMAction);

    void Compute() override;
};

class DotFSMAction final : public NumericFSMAction
{
    DECLARE_TYPE(DotFSMAction, NumericFSMAction);

    void Compute() override;
};

class NormalizedDotFSMAction final : public NumericFSMAction
{
    DECLARE_TYPE(NormalizedDotFSMAction, NumericFSMAction);

    void Compute() override;
};

class CrossProductFSMAction final : public NumericFSMAction
{
    DECLARE_TYPE(CrossProductFSMAction, NumericFSMAction);

    void Compute() override;
};

/// The operands are normalised, and the result is not.
class NormalizedCrossProductFSMAction final : public NumericFSMAction
{
    DECLARE_TYPE(NormalizedCrossProductFSMAction, NumericFSMAction);

    void Compute() override;
};

/// Between agents, smart objects or points. Nothing is written when one is an agent that has left.
class DistFSMAction final : public NumericFSMAction
{
    DECLARE_TYPE(DistFSMAction, NumericFSMAction);

    void Compute() override;
};

/// Between points only.
class SqrDistFSMAction final : public NumericFSMAction
{
    DECLARE_TYPE(SqrDistFSMAction, NumericFSMAction);

    void Compute() override;
};

} // namespace Quillon
