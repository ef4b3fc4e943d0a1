/*
 * Runs the stock value nodes on small operands and checks the state each one ends in, the value it
 * leaves under "out" and the warning it logs. Each table row becomes one Run call, and the output
 * is read through `node` before the next row runs. A refused operand shows as FAILURE together
 * with a message on the console, while a plain "no" from a comparison is FAILURE alone.
 */
#include "ai/nodes/trees/StockNodeTest.h"

#include <climits>

namespace Quillon {
namespace {

using ValueNodesTest = StockNodeTest;

TEST_F(ValueNodesTest, CalculationsKeepOrWidenTheirOperandsType)
{
    struct Case
    {
        std::string path;
        Arguments operands;
        // The type held here counts as well as the number, since it decides how the output is
        // read.
        DataValue result;
    };
    // Two ints stay int and wrap, so INT_MAX + 1 gives INT_MIN, while an int beside a float
    // widens. Division gives a float even for ints but drops the fraction first: -7 / 2 is -3.0f.
    // Dividing the int 5 by zero gives 0.0f, dividing 1.0f gives infinity. Clamp's lower bound
    // wins over a smaller upper one: {1, 4, 2} gives 4. Halves round away from zero, and 3e9f
    // stops at INT_MAX.
    const Case cases[] = {
        {"Calculation/Addition", {2, 0.5f}, 2.5f},
        {"Calculation/Addition", {INT_MAX, 1}, INT_MIN},
        {"Calculation/Subtraction", {0.5f, 2}, -1.5f},
        {"Calculation/Subtraction", {Math::ONE, Math::UP}, Vector3(1, 0, 1)},
        {"Calculation/Multiply", {4, 3}, 12},
        {"Calculation/Division", {-7, 2}, -3.0f},
        {"Calculation/Division", {5, 0}, 0.0f},
        {"Calculation/Division", {1.0f, 0}, Math::INFINITE},
        {"Calculation/Clamp", {5, 0, 3.0f}, 3.0f},
        {"Calculation/Clamp", {1, 4, 2}, 4},
        {"Conversion/Conversion Float Int - Truncate", {-2.7f}, -2},
        {"Conversion/Conversion Float Int - Truncate", {3e9f}, INT_MAX},
        {"Conversion/Conversion Float Int - Round", {2.5f}, 3},
        {"Conversion/Conversion Float Int - Round", {-0.5f}, -1},
        {"Conversion/Conversion Float Int - Round Up", {-2.9f}, -2},
        {"Conversion/Conversion Float Int - Round Up", {4}, 4.0f},
        {"Distance/Distance [Agent, Agent]", {me, SpawnAgent("Far", {0, 3, 4})}, 5.0f},
        {"Distance/Distance [Agent, SmartObject]", {me, PlaceObject("Cover", {2, 0, 0})}, 2.0f},
        {"Distance/Distance [SmartObject, SmartObject]", {PlaceObject("A", Math::UP), PlaceObject("B")}, 1.0f},
    };
    for (const auto& [path, operands, result] : cases) {
        EXPECT_EQ(Run("Math/" + path, operands), SUCCESS) << path;
        // The alternative that the row holds picks the DataType, so Multiply's 12 is read as an
        // int and Division's -3.0f as a float.
        const DataType box = std::visit([]<class T>(const T&) { return DataTypeOf<T>(); }, result);
        EXPECT_TRUE(IsSameData(node->dataProxy->internalData.Read(box, "out"), result)) << path;
    }
}

TEST_F(ValueNodesTest, TestsAndRefusalsEndAndWarnAsTheyShould)
{
    struct Case
    {
        std::string path;
        Arguments operands;
        BehaviourState state;
        // Left out of a row, this is empty, and the loop then expects a count of 0.
        std::string warning;
    };
    const Ref<Agent> ghost = SpawnAgent();
    // The Ref stays set while the body is gone, so the rows below can tell a dead agent from a
    // null one: it is not defined, and it does not even equal itself.
    ghost->actor->sceneObject->DestroyNow();
    // Unlike Addition, the comparisons do not widen: 1.0f against 1 is a type mismatch and not an
    // equality.
    const Case cases[] = {
        {"Math/Compare/Is Equal", {true, true}, SUCCESS},
        {"Math/Compare/Is Equal", {1, 2}, FAILURE},
        {"Math/Compare/Is Equal", {1.0f, 1}, FAILURE, "IsEqualActionNode : Type mismatch in parameters"},
        {"Math/Compare/Is Greater Than", {2, 1}, SUCCESS},
        {"Math/Compare/Is Greater Than", {1.0f, 1.0f}, FAILURE},
        {"Math/Compare/Is Less Than", {1.0f, 2.0f}, SUCCESS},
        {"Math/Compare/Is Less Than", {1, 2.0f}, FAILURE, "IsLessThanActionNode : Type mismatch in parameters"},
        {"Math/Calculation/Addition", {1, Math::UP}, FAILURE, "Can't compute a vector and something else"},
        {"Math/Conversion/Conversion Float Int - Round", {"1"}, FAILURE, "Can't convert if not int or float type"},
        {"Math/Distance/Distance [Agent, Agent]",
         {me, ghost},
         FAILURE,
         "One of ComputeDistanceBetweenAgentsActionNode"},
        {"Symbol/Agent/Is Symbol Defined [Agent]", {me}, SUCCESS},
        {"Symbol/Agent/Is Symbol Defined [Agent]", {ghost}, FAILURE},
        {"Symbol/AgentSet/Is Symbol Defined [AgentSet]", {New<AgentSet>()}, SUCCESS},
        {"Symbol/SmartObject/Is Symbol Defined [SmartObject]", {Ref<SmartObject>()}, FAILURE},
        {"Symbol/Agent/Compare [Agent]", {me, me}, SUCCESS},
        {"Symbol/Agent/Compare [Agent]", {me, SpawnAgent()}, FAILURE},
        {"Symbol/Agent/Compare [Agent]", {ghost, ghost}, FAILURE, " or param "},
        {"Symbol/Agent/Write Symbol [Agent]", {ghost}, FAILURE, "WriteSymbolBehaviourNode"},
    };
    for (const auto& [path, operands, state, warning] : cases) {
        EXPECT_EQ(Run(path, operands), state) << path;
        EXPECT_EQ(console.Take(warning), warning.empty() ? 0 : 1) << path;
    }
}

TEST_F(ValueNodesTest, WritersShareObjectsAndNeverConvert)
{
    const auto set = New<AgentSet>();
    Run("Symbol/AgentSet/Write Symbol [AgentSet]", {set});
    EXPECT_EQ(Output<AgentSet>(), set);
    Run("Symbol/String/Write Symbol [string]", {"Cover"});
    EXPECT_EQ(Output<std::string>(), "Cover");
    Run("Symbol/String/Write Symbol [string]", {7});
    // The int is not turned into "7". Reading an optional tells an absent string from an empty
    // one.
    EXPECT_EQ(Output<std::optional<std::string>>(), std::nullopt);

    // What holds nothing of the node's type reads as all zeros, and a rotation is no exception.
    Run("Symbol/Quaternion/Write Symbol [Quaternion]", {7});
    // The identity rotation would have a 1 in its real part.
    EXPECT_EQ(Output<Quaternion>(), Quaternion(0, 0, 0, 0));
}

} // namespace
} // namespace Quillon
