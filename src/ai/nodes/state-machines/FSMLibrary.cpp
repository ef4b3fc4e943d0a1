/*
 * Registers the stock parts of state machines, tying each C++ type to the slash-separated path it
 * is filed under. Load hands the work to three helpers, one each for connections, actions and
 * flavours, and none of them reads what another has loaded. Where a template serves several data
 * types, each instantiation is an entry of its own, told apart by the type in square brackets at
 * the end of its path. Files refer to these paths, so a changed letter, space or bracket breaks
 * the match with what they hold, whereas the order of the lines within a group carries no such
 * meaning.
 */
#include "ai/nodes/state-machines/FSMLibrary.h"

#include "ai/nodes/state-machines/AgentFSMConnections.h"
#include "ai/nodes/state-machines/AgentSetFSMActions.h"
#include "ai/nodes/state-machines/AnimationFSMActions.h"
#include "ai/nodes/state-machines/ControlFSMNodes.h"
#include "ai/nodes/state-machines/DataFSMActions.h"
#include "ai/nodes/state-machines/DataFSMConnections.h"
#include "ai/nodes/state-machines/FSMFlavours.h"
#include "ai/nodes/state-machines/LocomotionFSMActions.h"
#include "ai/nodes/state-machines/LocomotionFSMConnections.h"
#include "ai/nodes/state-machines/MailFSMNodes.h"
#include "ai/nodes/state-machines/NumericFSMActions.h"
#include "ai/nodes/state-machines/PickFSMActions.h"
#include "ai/nodes/state-machines/SideFSMConnections.h"
#include "ai/nodes/state-machines/SmartObjectFSMActions.h"
#include "ai/runtime/smart-objects/SmartObject.h"

namespace Quillon {

// Fills the three lists in one call. A further kind of node would need a helper of its own and a
// call here, since nothing else in this class runs the helpers.
void FSMLibrary::Load()
{
    LoadFSMConnections();
    LoadFSMActions();
    LoadFSMFlavours();
}

// Lists the connections. Shared bases such as WaypointFSMConnection are left out, because they are
// abstract and only the concrete classes derived from them can be created.
void FSMLibrary::LoadFSMConnections()
{
    LoadFSMConnection<AgentRemovedFSMConnection>("Agent/Agent Removed");
    LoadFSMConnection<AgentExistFSMConnection>("Agent/Agent Exist");

    // The result is cleared at each entry into the state, so an arrival from an earlier visit does
    // not count.
    LoadFSMConnection<DestinationReachedFSMConnection>("Locomotion/Destination Reached");

    // Both of these hear of waypoints only while the agent is in the state. The tag test looks at
    // the latest waypoint alone and can turn false again at the next one, while the count only
    // runs down and stays met once it reaches zero.
    LoadFSMConnection<HasWaypointTagFSMConnection>("Navigation/Has Waypoint Tag");
    LoadFSMConnection<CountWaypointFSMConnection>("Navigation/Count Waypoint");

    LoadFSMConnection<SeeAgentFSMConnection>("Vision/See Agent");
    LoadFSMConnection<SeeAgentOfTeamFSMConnection>("Vision/See Agent [Team]");
    LoadFSMConnection<SeeAgentOfJobFSMConnection>("Vision/See Agent [Job]");

    LoadFSMConnection<TrueFSMConnection>("Math/Logic/true");
    LoadFSMConnection<FalseFSMConnection>("Math/Logic/false");
    LoadFSMConnection<IsTrueFSMConnection>("Math/Logic/Is True?");
    LoadFSMConnection<IsFalseFSMConnection>("Math/Logic/Is False?");
    // The bool versions come from the same templates as the int and float ones further down, so a
    // change to EqualNumericFSMConnection or its opposite reaches all three types.
    LoadFSMConnection<EqualNumericFSMConnection<bool>>("Math/Logic/Equal [bool]");
    LoadFSMConnection<NonEqualNumericFSMConnection<bool>>("Math/Logic/!Equal [bool]");
    // The wording of these paths, "Infront" included, is part of what files refer to, so it has to
    // stay even where the class name is spelt differently.
    LoadFSMConnection<IsPointInFrontOfAgentFSMConnection>("Math/Agent - Point/Is Point Infront");
    LoadFSMConnection<IsPointBehindOfAgentFSMConnection>("Math/Agent - Point/Is Point Behind");
    LoadFSMConnection<IsPointOnAgentLeftFSMConnection>("Math/Agent - Point/Is Point On Left");
    LoadFSMConnection<IsPointOnAgentRightFSMConnection>("Math/Agent - Point/Is Point On Right");
    LoadFSMConnection<IsAgentInFrontOfAgentFSMConnection>("Math/Agent - Agent/Is Agent Infront");
    LoadFSMConnection<IsAgentBehindAgentFSMConnection>("Math/Agent - Agent/Is Agent Behind");
    LoadFSMConnection<IsAgentOnAgentLeftFSMConnection>("Math/Agent - Agent/Is Agent On Left");
    LoadFSMConnection<IsAgentOnAgentRightFSMConnection>("Math/Agent - Agent/Is Agent On Right");
    // The int and float entries are separate types to C++, and each needs its own line. Bool has
    // the equality pair alone, without an ordering test.
    LoadFSMConnection<LessThanNumericFSMConnection<int>>("Math/Numeric/Less Than [int]");
    LoadFSMConnection<EqualNumericFSMConnection<int>>("Math/Numeric/Equal [int]");
    LoadFSMConnection<NonEqualNumericFSMConnection<int>>("Math/Numeric/!Equal [int]");
    LoadFSMConnection<GreaterNumericFSMConnection<int>>("Math/Numeric/Greater Than [int]");
    LoadFSMConnection<LessThanNumericFSMConnection<float>>("Math/Numeric/Less Than [float]");
    LoadFSMConnection<EqualNumericFSMConnection<float>>("Math/Numeric/Equal [float]");
    LoadFSMConnection<NonEqualNumericFSMConnection<float>>("Math/Numeric/!Equal [float]");
    LoadFSMConnection<GreaterNumericFSMConnection<float>>("Math/Numeric/Greater Than [float]");

    // The same seven data types appear here, in the Data Missing group below and in the Agent
    // Blackboard writes among the actions. A new data type needs a line in each of the three
    // groups to be tested for presence, tested for absence and written.
    LoadFSMConnection<DataExistFSMConnection<Agent>>("Knowledge/Data Exist [Agent]");
    LoadFSMConnection<DataExistFSMConnection<SmartObject>>("Knowledge/Data Exist [SmartObject]");
    LoadFSMConnection<DataExistFSMConnection<bool>>("Knowledge/Data Exist [bool]");
    LoadFSMConnection<DataExistFSMConnection<int>>("Knowledge/Data Exist [int]");
    LoadFSMConnection<DataExistFSMConnection<float>>("Knowledge/Data Exist [float]");
    LoadFSMConnection<DataExistFSMConnection<Vector3>>("Knowledge/Data Exist [Vector3]");
    LoadFSMConnection<DataExistFSMConnection<Vector2>>("Knowledge/Data Exist [Vector2]");
    LoadFSMConnection<DataMissingFSMConnection<Agent>>("Knowledge/Data Missing [Agent]");
    LoadFSMConnection<DataMissingFSMConnection<SmartObject>>("Knowledge/Data Missing [SmartObject]");
    LoadFSMConnection<DataMissingFSMConnection<bool>>("Knowledge/Data Missing [bool]");
    LoadFSMConnection<DataMissingFSMConnection<int>>("Knowledge/Data Missing [int]");
    LoadFSMConnection<DataMissingFSMConnection<float>>("Knowledge/Data Missing [float]");
    LoadFSMConnection<DataMissingFSMConnection<Vector3>>("Knowledge/Data Missing [Vector3]");
    LoadFSMConnection<DataMissingFSMConnection<Vector2>>("Knowledge/Data Missing [Vector2]");

    LoadFSMConnection<SpentTimeFSMConnection>("Time/Time Spent");

    // The second is the plain negation of the first, so for the same title and an unchanged
    // mailbox exactly one of them is met. Neither takes the mail out; that is left to the
    // Message/Read entries.
    LoadFSMConnection<HasMailFSMConnection>("Message/Has Mail");
    LoadFSMConnection<NotHasMailFSMConnection>("Message/!Has Mail");
}

// Lists the actions, which do the work of a state. How long each one goes on differs from entry to
// entry: some end their own evaluation after one pass, and others act again at every evaluation.
void FSMLibrary::LoadFSMActions()
{
    LoadFSMAction<DestroyAgentFSMAction>("Agent/Destroy");
    LoadFSMAction<SuicideAgentFSMAction>("Agent/Suicide");

    // The static move reads its destination once and then ends its evaluation. The dynamic one
    // goes on comparing the destination with the last one ordered, so it is the one for a target
    // that moves.
    LoadFSMAction<MoveToStaticFsmAction>("Locomotion/Move [Static]");
    LoadFSMAction<MoveToDynamicFSMAction>("Locomotion/Move [Dynamic]");
    LoadFSMAction<StopFSMAction>("Locomotion/Stop");
    // Explore gives its first order by evaluation and the later ones from the agent's arrivals, so
    // it keeps the agent moving after its own evaluation has ended.
    LoadFSMAction<ExploreFSMAction>("Locomotion/Explore");
    // These four write to the engine at each evaluation and do not end themselves, so a parameter
    // that changes during the state takes effect. The values are not put back on leaving.
    LoadFSMAction<SetMaxSpeedFSMAction>("Locomotion/Engine/Set Max Speed");
    LoadFSMAction<SetTargetSpeedFSMAction>("Locomotion/Engine/Set Target Speed");
    LoadFSMAction<SetAngularSpeedFSMAction>("Locomotion/Engine/Set Angular Speed");
    LoadFSMAction<SetSpeedScaleFSMAction>("Locomotion/Engine/Set Speed Factors");

    LoadFSMAction<FollowWaypointGraphFSMAction>("Navigation/Follow Path");
    // The path is kept as it is spelt because files refer to it.
    LoadFSMAction<DefineNavigationSupportFSMAction>("Navigation/Defination Navigation");

    LoadFSMAction<VisibleAgentsFSMAction>("Vision/Seen Agents");

    LoadFSMAction<LockTriggerFSMAction>("Animation/Lock Trigger");
    LoadFSMAction<UnlockTriggerFSMAction>("Animation/Unlock Trigger");
    LoadFSMAction<TriggerFSMAction>("Animation/Trigger [toggle]");
    LoadFSMAction<SetBooleanTriggerFSMAction>("Animation/Trigger [bool]");
    LoadFSMAction<SetIntTriggerFSMAction>("Animation/Trigger [int]");
    LoadFSMAction<SetFloatTriggerFSMAction>("Animation/Trigger [float]");

    LoadFSMAction<PickAgentByTagFSMAction>("Knowledge/Agent/Pick [Tag]");
    LoadFSMAction<PickClosestEnemyFSMAction>("Knowledge/Agent/Pick [Enemy, Closest]");
    LoadFSMAction<PickRandomEnemyFSMAction>("Knowledge/Agent/Pick [Enemy, Random]");
    LoadFSMAction<PickVisibleEnemyFSMAction>("Knowledge/Agent/Pick [Enemy, Visible]");
    LoadFSMAction<PickFirstAgentByTeamFSMAction>("Knowledge/Agent/Pick [Team, First]");
    LoadFSMAction<PickLastAgentByTeamFSMAction>("Knowledge/Agent/Pick [Team, Last]");
    LoadFSMAction<PickRandomAgentByTeamFSMAction>("Knowledge/Agent/Pick [Team, Random]");
    LoadFSMAction<PickVisibleAgentByTeamFSMAction>("Knowledge/Agent/Pick [Team, Visible]");
    LoadFSMAction<PickFirstAgentByJobFSMAction>("Knowledge/Agent/Pick [Job, First]");
    LoadFSMAction<PickLastAgentByJobFSMAction>("Knowledge/Agent/Pick [Job, Last]");
    LoadFSMAction<PickRandomAgentByJobFSMAction>("Knowledge/Agent/Pick [Job, Random]");
    LoadFSMAction<PickVisibleAgentByJobFSMAction>("Knowledge/Agent/Pick [Job, Visible]");
    // Covers the same seven types as the Knowledge/Data Exist connections.
    LoadFSMAction<WriteDataToAgentBlackboardFSMActionNode<Agent>>("Knowledge/Agent Blackboard/Write [Agent]");
    LoadFSMAction<WriteDataToAgentBlackboardFSMActionNode<SmartObject>>(
        "Knowledge/Agent Blackboard/Write [SmartObject]");
    LoadFSMAction<WriteDataToAgentBlackboardFSMActionNode<bool>>("Knowledge/Agent Blackboard/Write [bool]");
    LoadFSMAction<WriteDataToAgentBlackboardFSMActionNode<int>>("Knowledge/Agent Blackboard/Write [int]");
    LoadFSMAction<WriteDataToAgentBlackboardFSMActionNode<float>>("Knowledge/Agent Blackboard/Write [float]");
    LoadFSMAction<WriteDataToAgentBlackboardFSMActionNode<Vector3>>("Knowledge/Agent Blackboard/Write [Vector3]");
    LoadFSMAction<WriteDataToAgentBlackboardFSMActionNode<Vector2>>("Knowledge/Agent Blackboard/Write [Vector2]");
    LoadFSMAction<FilterAgentSetByTeamFSMAction>("Knowledge/AgentSet/Filter/Filter [Team]");
    LoadFSMAction<FilterAgentSetByJobFSMAction>("Knowledge/AgentSet/Filter/Filter [Job]");
    LoadFSMAction<FilterAgentSetDistanceFSMAction>("Knowledge/AgentSet/Filter/Filter [Distance]");
    LoadFSMAction<PickFirstAgentInAgentSetFSMAction>("Knowledge/AgentSet/Select/Pick [First]");
    LoadFSMAction<PickLastAgentInAgentSetFSMAction>("Knowledge/AgentSet/Select/Pick [Last]");
    LoadFSMAction<PickRandomAgentInAgentSetFSMAction>("Knowledge/AgentSet/Select/Pick [Random]");

    LoadFSMAction<UseSmartObjectFSMAction>("SmartObject/Use");
    LoadFSMAction<CeaseSmartObjectFSMAction>("SmartObject/Cease");

    LoadFSMAction<IncrementIntDataFSMAction>("Math/Increment [int]");
    LoadFSMAction<DecrementIntDataFSMAction>("Math/Decrement [int]");
    LoadFSMAction<IncrementFloatDataFSMAction>("Math/Increment [float]");
    LoadFSMAction<DecrementFloatDataFSMAction>("Math/Decrement [float]");
    LoadFSMAction<AddNumericFSMAction>("Math/Add");
    LoadFSMAction<SubNumericFSMAction>("Math/Sub");
    LoadFSMAction<MultNumericFSMAction>("Math/Mult");
    LoadFSMAction<DivNumericFSMAction>("Math/Divide");
    LoadFSMAction<DotFSMAction>("Math/Vector3/Dot");
    LoadFSMAction<NormalizedDotFSMAction>("Math/Vector3/Dot [Normalized]");
    LoadFSMAction<CrossProductFSMAction>("Math/Vector3/Cross");
    LoadFSMAction<NormalizedCrossProductFSMAction>("Math/Vector3/Cross [Normalized]");
    LoadFSMAction<DistFSMAction>("Math/Vector3/Distance");
    LoadFSMAction<SqrDistFSMAction>("Math/Vector3/Square Distance");

    // These two are filed as actions although their class names end in Node; the function that
    // loads them decides the list, not the name.
    LoadFSMAction<WaitEdgeFSMNode>("Wait/Wait [Edge]");
    LoadFSMAction<WaitTimeFSMNode>("Wait/Wait [Time]");

    // The three differ in who receives the mail: an agent or a set given as a parameter, the
    // others with the same job, or the rest of the team. Each posts again at every evaluation, so
    // a state that lasts ten ticks sends ten rounds.
    LoadFSMAction<PostMailFSMAction>("Message/Mail");
    LoadFSMAction<PostMemoMailFSMAction>("Message/Memo");
    LoadFSMAction<PostBroadcastMailFSMAction>("Message/Broadcast");
    // Consumes at most one mail of the given title at each evaluation. The flavour list uses the
    // same path for its own reader, so a path identifies an entry only together with its kind.
    LoadFSMAction<ReadMailFSMAction>("Message/Read");

    LoadFSMAction<ExecutionStopFSMAction>("Control/Stop FSM");
}

// Lists the flavours, which run ahead of a state's action and hold it back until they end.
void FSMLibrary::LoadFSMFlavours()
{
    // Play And Wait takes a second parameter, the animator state that must have been left, and
    // holds the action back for it. Play has only the trigger to set.
    LoadFSMFlavour<PlayAnimationFSMFlavour>("Animation/Play");
    LoadFSMFlavour<PlayAndWaitAnimationFSMFlavour>("Animation/Play And Wait");
    LoadFSMFlavour<SwitchPoseAnimationFSMFlavour>("Animation/Switch Pose");
    LoadFSMFlavour<PlaySoundFSMFlavour>("Audition/Play");
    // Tries once to consume the mail and then ends, whether or not there was one, so unlike the
    // action of the same path it does not go on emptying the mailbox.
    LoadFSMFlavour<ReadMailFSMFlavour>("Message/Read");
    LoadFSMFlavour<LookAtFSMFlavour>("Locomotion/Look At");
    LoadFSMFlavour<StartLockScopeFSMFlavour>("Control/Start Lock Scope");
    LoadFSMFlavour<EndLockScopeFSMFlavour>("Control/End Lock Scope");
}

} // namespace Quillon
