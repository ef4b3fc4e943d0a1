/*
 * Works out the numeric results of state machine actions from parameters 0 and 1 and writes them
 * to output 0. In the arithmetic actions, parameter 0 settles the type in which both operands are
 * read. The base class's Evaluate calls Compute and then stops the evaluation.
 */
#include "ai/nodes/state-machines/NumericFSMActions.h"

#include "ai/nodes/Arithmetic.h"
#include "ai/nodes/state-machines/FSMOperands.h"

namespace Quillon {

void AddNumericFSMAction::Compute()
{
    ComputeAs<int, float, Vector3, Vector2, double>(Arithmetic::Add());
}

void SubNumericFSMAction::Compute()
{
    ComputeAs<int, float, Vector3, Vector2, double>(Arithmetic::Subtract());
}

void MultNumericFSMAction::Compute()
{
    ComputeAs<int, float, double>(Arithmetic::Multiply());
}

void DivNumericFSMAction::Compute()
{
    ComputeAs<int, float, double>(Arithmetic::Divide());
}

void DotFSMAction::Compute()
{
    SetOutput<float>(0, Math::Dot(Vector(0), Vector(1)));
}

void NormalizedDotFSMAction::Compute()
{
    SetOutput<float>(0, Math::Dot(UnitVector(0), UnitVector(1)));
}

void CrossProductFSMAction::Compute()
{
    SetOutput<Vector3>(0, Math::Cross(Vector(0), Vector(1)));
}

void NormalizedCrossProductFSMAction::Compute()
{
    SetOutput<Vector3>(0, Math::Cross(UnitVector(0), UnitVector(1)));
}

void DistFSMAction::Compute()
{
    const std::optional<Vector3> from = PositionParameter(*this, 0);
    const std::optional<Vector3> to = PositionParameter(*this, 1);
    if (from && to) {
        SetOutput<float>(0, Math::Distance(*from, *to));
    }
}

void SqrDistFSMAction::Compute()
{
    // The result stays squared: points that lie 3 and 4 apart on two axes give 25, not 5. Whatever
    // is compared with it must be squared too.
    SetOutput<float>(0, Math::DistanceSquared(Vector(0), Vector(1)));
}

} // namespace Quillon
