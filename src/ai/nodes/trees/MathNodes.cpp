/*
 * Computes, compares and converts the values that nodes of a behaviour tree pass on through their
 * parameters. Each Step looks at what its operands hold at that moment, reads them as that type,
 * and writes output 0 or, for a comparison, just succeeds or fails. The shared helpers take the
 * operation as a callable, so the choice of type stays in one place. The distance nodes differ
 * only in how they turn parameters into points for WriteDistance.
 */
#include "ai/nodes/trees/MathNodes.h"

#include "ai/nodes/Arithmetic.h"
#include "ai/nodes/trees/TreeOperands.h"
#include "base/log/Console.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

bool HasFloatOperand(TreePiece& node)
{
    return node.HasParameter<float>(0) || node.HasParameter<float>(1);
}

// One float operand is enough to read both as floats: 2 and 0.5 added give 2.5, while 2 and 3 give
// the int 5.
void CalculateNumbers(TreePiece& node, auto operation)
{
    if (HasFloatOperand(node)) {
        node.SetOutput<float>(0, operation(node.NumberParameter(0), node.NumberParameter(1)));
    } else {
        node.SetOutput<int>(0, operation(node.Parameter<int>(0), node.Parameter<int>(1)));
    }
}

void CalculateNumbersOrVectors(TreePiece& node, auto operation, std::string_view label)
{
    // Vectors are sorted out first, so CalculateNumbers is reached only when neither operand is
    // one. A mixed pair fails and writes nothing.
    const bool isVector = node.HasParameter<Vector3>(0);
    if (isVector != node.HasParameter<Vector3>(1)) {
        Console::Warning(fmt::format("{} Action node : Can't compute a vector and something else", label));
        node.Fail();
    } else if (isVector) {
        node.SetOutput<Vector3>(0, operation(node.Parameter<Vector3>(0), node.Parameter<Vector3>(1)));
    } else {
        CalculateNumbers(node, operation);
    }
}

template <class T>
bool Holds(TreePiece& node, auto relation)
{
    // The type checks short-circuit, so neither operand is read as a T unless both hold one.
    return node.HasParameter<T>(0) && node.HasParameter<T>(1) && relation(node.Parameter<T>(0), node.Parameter<T>(1));
}

/// Fails the node unless the relation holds for one of the types.
template <class... Types>
void Compare(TreePiece& node, auto relation)
{
    // The fold stops at the first type for which the relation holds.
    if ((Holds<Types>(node, relation) || ...)) {
        return;
    }
    // Separates a type error from a plain no: int 3 against float 3.0 warns, while 3 > 5 between
    // ints fails silently.
    if (((node.HasParameter<Types>(0) && !node.HasParameter<Types>(1)) || ...)) {
        Console::Warning(node.TypeName() + " : Type mismatch in parameters");
    }
    node.Fail();
}

} // namespace

void AdditionActionNode::Step()
{
    CalculateNumbersOrVectors(*this, Arithmetic::Add(), "Addition");
}

void SubtractionActionNode::Step()
{
    CalculateNumbersOrVectors(*this, Arithmetic::Subtract(), "Subtraction");
}

void MultiplyActionNode::Step()
{
    CalculateNumbers(*this, Arithmetic::Multiply());
}

void DivisionActionNode::Step()
{
    if (HasFloatOperand(*this)) {
        SetOutput<float>(0, NumberParameter(0) / NumberParameter(1));
    } else {
        // The cast comes after the int division, so 7 and 2 give 3.0 and not 3.5.
        SetOutput<float>(0, static_cast<float>(Arithmetic::Divide()(Parameter<int>(0), Parameter<int>(1))));
    }
}

void ClampActionNode::Step()
{
    // A float bound also makes the result a float: 5 clamped between 0 and 2.5 gives 2.5.
    if (HasFloatOperand(*this) || HasParameter<float>(2)) {
        SetOutput<float>(0, Math::Clamp(NumberParameter(0), NumberParameter(1), NumberParameter(2)));
    } else {
        SetOutput<int>(0, Math::Clamp(Parameter<int>(0), Parameter<int>(1), Parameter<int>(2)));
    }
}

void IsEqualActionNode::Step()
{
    // Floats must match exactly, as std::equal_to allows no tolerance.
    Compare<float, int, bool>(*this, std::equal_to());
}

void IsGreaterThanActionNode::Step()
{
    Compare<float, int>(*this, std::greater());
}

void IsLessThanActionNode::Step()
{
    Compare<float, int>(*this, std::less());
}

void ConversionFloatIntActionNode::Step()
{
    if (HasParameter<float>(0)) {
        // The virtual call is all that sets the three kinds apart: -2.5 becomes -2 when truncated,
        // -3 when rounded and -2 when rounded up.
        SetOutput<int>(0, ConvertFloatToInt(Parameter<float>(0)));
    } else if (HasParameter<int>(0)) {
        SetOutput<float>(0, NumberParameter(0));
    } else {
        Console::Warning("Conversion Float Int node : Can't convert if not int or float type");
        Fail();
    }
}

void ComputeDistanceActionNode::WriteDistance(Vector3 from, Vector3 to)
{
    // The caller has read both parameters by now, so points that came from invalid ones are
    // dropped here and not measured.
    if (RequireValidParameters(WarnOn::CONSOLE)) {
        SetOutput<float>(0, Math::Distance(from, to));
    }
}

void ComputeDistanceBetweenAgentsActionNode::Step()
{
    WriteDistance(PlaceParameter<Agent>(*this, 0), PlaceParameter<Agent>(*this, 1));
}

void ComputeDistanceBetweenAgentAndSmartObjectActionNode::Step()
{
    WriteDistance(PlaceParameter<Agent>(*this, 0), PlaceParameter<SmartObject>(*this, 1));
}

void ComputeDistanceBetweenSmartObjectsActionNode::Step()
{
    WriteDistance(PlaceParameter<SmartObject>(*this, 0), PlaceParameter<SmartObject>(*this, 1));
}

} // namespace Quillon
