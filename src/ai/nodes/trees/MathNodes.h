#pragma once

#include "ai/runtime/trees/ActionBehaviourNode.h"

namespace Quillon {

// An operand is a float when its symbol holds one, whatever its declared type, and otherwise an int. Each calculation
// writes its first output: an int when all operands are ints, and otherwise a float. Ints wrap.

/// Also adds two vectors.
class AdditionActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(AdditionActionNode, ActionBehaviourNode);

    void Step() override;
};

/// Also subtracts two vectors.
class SubtractionActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(SubtractionActionNode, ActionBehaviourNode);

    void Step() override;
};

class MultiplyActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(MultiplyActionNode, ActionBehaviourNode);

    void Step() override;
};

/// Always writes a float, but two ints are still divided as ints, and then dividing by 0 gives 0.
class DivisionActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(DivisionActionNode, ActionBehaviourNode);

    void Step() override;
};

/// Parameters: the value, the minimum and the maximum.
class ClampActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(ClampActionNode, ActionBehaviourNode);

    void Step() override;
};

// A comparison succeeds when it holds between two operands of one type. An int never compares with a float.

/// Also compares two bools.
class IsEqualActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(IsEqualActionNode, ActionBehaviourNode);

    void Step() override;
};

class IsGreaterThanActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(IsGreaterThanActionNode, ActionBehaviourNode);

    void Step() override;
};

class IsLessThanActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(IsLessThanActionNode, ActionBehaviourNode);

    void Step() override;
};

/// Turns an int into a float, or a float into an int by truncating it.
class ConversionFloatIntActionNode : public ActionBehaviourNode
{
    DECLARE_TYPE(ConversionFloatIntActionNode, ActionBehaviourNode);

    void Step() final;
    virtual int ConvertFloatToInt(float value) const { return Math::TruncateToInt(value); }
};

/// Rounds halves away from zero.
class ConversionFloatIntRoundActionNode final : public ConversionFloatIntActionNode
{
    DECLARE_TYPE(ConversionFloatIntRoundActionNode, ConversionFloatIntActionNode);

    int ConvertFloatToInt(float value) const override { return Math::TruncateToInt(std::round(value)); }
};

class ConversionFloatIntRoundUpActionNode final : public ConversionFloatIntActionNode
{
    DECLARE_TYPE(ConversionFloatIntRoundUpActionNode, ConversionFloatIntActionNode);

    int ConvertFloatToInt(float value) const override { return Math::CeilToInt(value); }
};

/// Writes the straight distance between its two parameters.
class ComputeDistanceActionNode : public ActionBehaviourNode
{
    DECLARE_TYPE(ComputeDistanceActionNode, ActionBehaviourNode);

protected:
    void WriteDistance(Vector3 from, Vector3 to);
};

class ComputeDistanceBetweenAgentsActionNode final : public ComputeDistanceActionNode
{
    DECLARE_TYPE(ComputeDistanceBetweenAgentsActionNode, ComputeDistanceActionNode);

    void Step() override;
};

class ComputeDistanceBetweenAgentAndSmartObjectActionNode final : public ComputeDistanceActionNode
{
    DECLARE_TYPE(ComputeDistanceBetweenAgentAndSmartObjectActionNode, ComputeDistanceActionNode);

    void Step() override;
};

class ComputeDistanceBetweenSmartObjectsActionNode final : public ComputeDistanceActionNode
{
    DECLARE_TYPE(ComputeDistanceBetweenSmartObjectsActionNode, ComputeDistanceActionNode);

    void Step() override;
};

} // namespace Quillon
