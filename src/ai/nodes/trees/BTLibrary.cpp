/*
 * Pairs behaviour tree node types with slash-separated paths, such as Agent/Find/Find Agent [Tag].
 * Actions go through LoadBTAction and decorators through LoadBTDecorator. Load runs the groups one
 * after another, and each group gathers related subjects. The node type is a template argument, so
 * a renamed class stops the build here, whereas a mistyped path still compiles.
 */
#include "ai/nodes/trees/BTLibrary.h"

#include "ai/nodes/trees/AgentNodes.h"
#include "ai/nodes/trees/AnimationNodes.h"
#include "ai/nodes/trees/FillAgentSetNodes.h"
#include "ai/nodes/trees/FilterAgentSetNodes.h"
#include "ai/nodes/trees/LocomotionNodes.h"
#include "ai/nodes/trees/MathNodes.h"
#include "ai/nodes/trees/OrderAgentSetNodes.h"
#include "ai/nodes/trees/PickAgentSetNodes.h"
#include "ai/nodes/trees/SmartObjectNodes.h"
#include "ai/nodes/trees/StockDecorators.h"
#include "ai/nodes/trees/StructureNodes.h"
#include "ai/nodes/trees/SymbolNodes.h"
#include "ai/nodes/trees/TagNodes.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/symbols/AbstractEnumSymbol.h"
#include "ai/runtime/symbols/ReferenceSymbol.h"

namespace Quillon {

// The group functions do not call each other, so a new group needs its own call here for its
// entries to be loaded.
void BTLibrary::Load()
{
    LoadAgentActions();
    LoadAgentSetActions();
    LoadStructureActions();
    LoadModuleActions();
    LoadSymbolActions();
    LoadMathActions();
    LoadDecorators();
}

// Covers nodes that yield or manage a single agent. The three that pick from a set stand here
// because their result is one agent, while those that pick a range are under AgentSet/Find. Both
// kinds begin their last segment with Pick In AgentSet, so only the full path tells them apart.
void BTLibrary::LoadAgentActions()
{
    // Tag means the key under which the world knows the agent. Archetype tags belong to the
    // Archetype entries in LoadModuleActions.
    LoadBTAction<FindAgentByTagActionNode>("Agent/Find/Find Agent [Tag]");
    LoadBTAction<SelectFirstAgentInAgentSetActionNode>("Agent/Find/Pick In AgentSet [First]");
    LoadBTAction<SelectLastAgentInAgentSetActionNode>("Agent/Find/Pick In AgentSet [Last]");
    LoadBTAction<SelectRandomAgentInAgentListActionNode>("Agent/Find/Pick In AgentSet [Random]");
    LoadBTAction<CreateAgentActionNode>("Agent/Manage/Create Agent [Resources]");
    // The path speaks of removal, but the node also destroys the agent's scene object once the
    // agent has left its world.
    LoadBTAction<DestroyAgentActionNode>("Agent/Manage/Remove Agent");
}

// The second segment divides the group into Find, Filter, Order and Manage. It has to be read
// together with the bracketed word: [Team] under Find names a way to fill a set, and under Filter
// a way to narrow one.
void BTLibrary::LoadAgentSetActions()
{
    LoadBTAction<FillAgentSetWithAllActionNode>("AgentSet/Find/Fill AgentSet [All]");
    LoadBTAction<FillAgentSetWithEnemyActionNode>("AgentSet/Find/Fill AgentSet [Enemies]");
    LoadBTAction<FillAgentSetWithAlliesActionNode>("AgentSet/Find/Fill AgentSet [Allies]");
    LoadBTAction<FillAgentSetWithTeamActionNode>("AgentSet/Find/Fill AgentSet [Team]");
    LoadBTAction<FillAgentSetWithJobActionNode>("AgentSet/Find/Fill AgentSet [Job]");
    LoadBTAction<FillAgentSetWithVisibleActionNode>("AgentSet/Find/Fill AgentSet [Visible]");
    LoadBTAction<FillAgentSetWithAgentActionNode>("AgentSet/Find/Fill AgentSet [Agent]");
    LoadBTAction<FillAgentSetWithTwoAgentSetNode>("AgentSet/Find/Fill AgentSet [Two AgentSet]");
    LoadBTAction<SelectFirstsAgentsInAgentSetActionNode>("AgentSet/Find/Pick In AgentSet [Firsts Range]");
    LoadBTAction<SelectLastsAgentsInAgentSetActionNode>("AgentSet/Find/Pick In AgentSet [Lasts Range]");
    // The shape filters sit one level deeper than the filters by job and team, which keeps them
    // together under [Shape].
    LoadBTAction<FilterAgentSetByCircleShapeActionNode>("AgentSet/Filter/[Shape]/[Circle Shape]");
    LoadBTAction<FilterAgentSetByRectangleShapeActionNode>("AgentSet/Filter/[Shape]/[Rectangle Shape]");
    LoadBTAction<FilterAgentSetByConeShapeActionNode>("AgentSet/Filter/[Shape]/[Cone Shape]");
    LoadBTAction<FilterAgentSetByJobActionNode>("AgentSet/Filter/[Job]");
    LoadBTAction<FilterAgentSetByTeamActionNode>("AgentSet/Filter/[Team]");
    LoadBTAction<OrderAgentSetByDistanceActionNode>("AgentSet/Order/[Distance]");
    LoadBTAction<GridOrderAgentSetByDistanceActionNode>("AgentSet/Order/[Grid Logic]");
    LoadBTAction<RemoveFirstAgentInAgentSetActionNode>("AgentSet/Manage/Remove Agent in AgentSet [First]");
    LoadBTAction<RemoveLastAgentInAgentSetActionNode>("AgentSet/Manage/Remove Agent in AgentSet [Last]");
}

// Holds the actions of the Structure heading. The loop entry has the same heading but is a
// decorator, so LoadDecorators loads it.
void BTLibrary::LoadStructureActions()
{
    LoadBTAction<BreakActionNode>("Structure/Break");
    LoadBTAction<WaitActionNode>("Structure/Wait");
    LoadBTAction<PauseEvaluationActionNode>("Structure/Pause Evaluation");
    LoadBTAction<FailureActionNode>("Structure/State/Failure");
    LoadBTAction<SuccessActionNode>("Structure/State/Success");
    LoadBTAction<PrintActionNode>("Structure/Print");
}

// Joins four subjects with separate top-level headings: Locomotion, Art, SmartObject and
// Archetype. A new entry belongs with the lines that share its heading.
void BTLibrary::LoadModuleActions()
{
    LoadBTAction<MoveStaticActionNode>("Locomotion/Agent/Move To [Static]");
    LoadBTAction<MoveDynamicActionNode>("Locomotion/Agent/Move To [Dynamic]");
    LoadBTAction<StopActionNode>("Locomotion/Agent/Stop");
    LoadBTAction<SetAgentOriginActionNode>("Locomotion/Agent/Set Agent Origin");
    LoadBTAction<LookAtActionNode>("Locomotion/Agent/Look At [Agent]");
    // This type is a node in its own right and also the base of the next three, which change only
    // how the value is written. The bracketed word tells the kind of value: a trigger needs a name
    // alone, and the others read the value from a second parameter.
    LoadBTAction<PlayAnimationTriggerActionNode>("Art/Animation/Play/Set Trigger [Trigger]");
    LoadBTAction<PlayAnimationIntTriggerActionNode>("Art/Animation/Play/Set Trigger [Int]");
    LoadBTAction<PlayAnimationFloatTriggerActionNode>("Art/Animation/Play/Set Trigger [Float]");
    LoadBTAction<PlayAnimationBoolTriggerActionNode>("Art/Animation/Play/Set Trigger [Boolean]");
    // The two waits end at different moments: the first when the state is left, the second when it
    // has played to a given normalised time, where 0.5 is half its length.
    LoadBTAction<WaitAnimationStateActionNode>("Art/Animation/Wait Animation State");
    LoadBTAction<WaitAnimationClipActionNode>("Art/Animation/Wait Animation Clip");
    LoadBTAction<UseSmartObjectBehaviourNode>("SmartObject/Use");
    LoadBTAction<CeaseSmartObjectBehaviourNode>("SmartObject/Cease");
    LoadBTAction<HasSmartObjectBehaviourNode>("SmartObject/Has Smart Object");
    LoadBTAction<AddTagActionNode>("Archetype/Add Tag");
    LoadBTAction<RemoveTagActionNode>("Archetype/Remove Tag");
    LoadBTAction<CheckAgentHasTagActionNode>("Archetype/Is Tag Added [Agent]");
    LoadBTAction<AddTagAgentSetActionNode>("Archetype/Add Tag To AgentSet");
    LoadBTAction<RemoveTagAgentSetActionNode>("Archetype/Remove Tag To AgentSet");
}

// One class template serves all the written types, so support for another type needs a line here
// with that type and a path of its own. The checks for a defined symbol are separate classes,
// listed for agents, agent sets and smart objects.
void BTLibrary::LoadSymbolActions()
{
    LoadBTAction<CheckAgentSymbolExistActionNode>("Symbol/Agent/Is Symbol Defined [Agent]");
    LoadBTAction<WriteSymbolBehaviourNode<Agent>>("Symbol/Agent/Write Symbol [Agent]");
    LoadBTAction<CompareAgentActionNode>("Symbol/Agent/Compare [Agent]");
    LoadBTAction<CheckAgentSetSymbolExistActionNode>("Symbol/AgentSet/Is Symbol Defined [AgentSet]");
    LoadBTAction<WriteSymbolBehaviourNode<AgentSet>>("Symbol/AgentSet/Write Symbol [AgentSet]");
    LoadBTAction<WriteSymbolBehaviourNode<bool>>("Symbol/Boolean/Write Symbol [bool]");
    LoadBTAction<WriteSymbolBehaviourNode<float>>("Symbol/Float/Write Symbol [Float]");
    LoadBTAction<WriteSymbolBehaviourNode<int>>("Symbol/Int/Write Symbol [Int]");
    // The optional can hold no string at all, which is distinct from an empty one. The curve entry
    // is wrapped in the same way.
    LoadBTAction<WriteSymbolBehaviourNode<std::optional<std::string>>>("Symbol/String/Write Symbol [string]");
    LoadBTAction<WriteSymbolBehaviourNode<Vector3>>("Symbol/Vector3/Write Symbol [Vector3]");
    LoadBTAction<WriteSymbolBehaviourNode<Vector2>>("Symbol/Vector2/Write Symbol [Vector2]");
    LoadBTAction<WriteSymbolBehaviourNode<Quaternion>>("Symbol/Quaternion/Write Symbol [Quaternion]");
    LoadBTAction<CheckSmartObjectSymbolExistActionNode>("Symbol/SmartObject/Is Symbol Defined [SmartObject]");
    LoadBTAction<WriteSymbolBehaviourNode<SmartObject>>("Symbol/SmartObject/Write Symbol [SmartObject]");
    LoadBTAction<WriteSymbolBehaviourNode<std::optional<Curve>>>("Symbol/Curve/Write Symbol [Curve]");
    // Enums and references are written as symbol types, unlike the entries above, which name the
    // value's own type.
    LoadBTAction<WriteSymbolBehaviourNode<AbstractEnumSymbol>>("Symbol/Enum/Write Symbol [Enum]");
    LoadBTAction<WriteSymbolBehaviourNode<ReferenceSymbol>>("Symbol/Reference/Write Symbol [Reference]");
}

// The distance entries have one node for each pairing of operands. The mixed pairing is listed
// once, with the agent before the smart object.
void BTLibrary::LoadMathActions()
{
    LoadBTAction<ComputeDistanceBetweenAgentsActionNode>("Math/Distance/Distance [Agent, Agent]");
    LoadBTAction<ComputeDistanceBetweenAgentAndSmartObjectActionNode>("Math/Distance/Distance [Agent, SmartObject]");
    LoadBTAction<ComputeDistanceBetweenSmartObjectsActionNode>("Math/Distance/Distance [SmartObject, SmartObject]");
    LoadBTAction<IsGreaterThanActionNode>("Math/Compare/Is Greater Than");
    // The three conversions differ in how they treat the fraction: 2.3 truncates and rounds to 2
    // but rounds up to 3, while 2.7 truncates to 2 and gives 3 in the other two.
    LoadBTAction<ConversionFloatIntActionNode>("Math/Conversion/Conversion Float Int - Truncate");
    LoadBTAction<ConversionFloatIntRoundActionNode>("Math/Conversion/Conversion Float Int - Round");
    LoadBTAction<ConversionFloatIntRoundUpActionNode>("Math/Conversion/Conversion Float Int - Round Up");
    LoadBTAction<IsEqualActionNode>("Math/Compare/Is Equal");
    LoadBTAction<IsLessThanActionNode>("Math/Compare/Is Less Than");
    LoadBTAction<AdditionActionNode>("Math/Calculation/Addition");
    LoadBTAction<SubtractionActionNode>("Math/Calculation/Subtraction");
    LoadBTAction<DivisionActionNode>("Math/Calculation/Division");
    LoadBTAction<MultiplyActionNode>("Math/Calculation/Multiply");
    LoadBTAction<ClampActionNode>("Math/Calculation/Clamp");
}

// Decorators are loaded by a different call, and their paths leave out some headings that the
// actions have: Animation/Set Trigger [Int] here, against Art/Animation/Play/Set Trigger [Int] for
// the action. The two must not be mistaken for one entry.
void BTLibrary::LoadDecorators()
{
    LoadBTDecorator<TargetInRangeNodeDecorator>("Positioning/Target In Range");
    LoadBTDecorator<TargetOutRangeNodeDecorator>("Positioning/Target Out Range");
    LoadBTDecorator<PlayTriggerAnimationNodeDecorator>("Animation/Set Trigger [Trigger]");
    LoadBTDecorator<PlayTriggerIntAnimationNodeDecorator>("Animation/Set Trigger [Int]");
    LoadBTDecorator<PlayTriggerFloatAnimationNodeDecorator>("Animation/Set Trigger [Float]");
    LoadBTDecorator<PlayTriggerBoolAnimationNodeDecorator>("Animation/Set Trigger [Boolean]");
    LoadBTDecorator<LoopBehaviourNodeDecorator>("Structure/Loop Structure Node");
}

} // namespace Quillon
