#pragma once

#include "ai/foundation/graph/GraphNode.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/locomotion/Gps.h"
#include "ai/runtime/navigation/supports/AbstractNavigationSupport.h"
#include "ai/runtime/sensors/AiThreadDecorator.h"

namespace Quillon {

class BodyModule;
class EngineNavigationMesh;
class LocomotionModule;
class NavigationGraph;
class NavigationMesh;
class NavigationGrid;
class Polygon;

/// Finds an agent's paths, on the navigation support that it keeps in step with the agent's room. It needs a BodyModule
/// and a LocomotionModule beside it. A path is empty when there is no support or no way.
class NavigationModule : public AbstractModule
{
    DECLARE_TYPE(NavigationModule, AbstractModule);

public:
    const Ref<Gps> gps;

    /// Raised by every DefineNavigationSupport. The support may be null.
    Signal<NavigationModule&, AbstractNavigationSupport*> navigationSupportChanged;
    Signal<NavigationModule&> navmeshLeft;
    Signal<NavigationModule&> navmeshEntered;
    Signal<NavigationModule&> navAreaChanged;

    explicit NavigationModule(Ref<Gps> settings) : gps(std::move(settings)) {}

    const Ref<AbstractNavigationSupport>& NavigationSupport() const { return _navigationSupport; }
    void DefineNavigationSupport(Ref<AbstractNavigationSupport> support);

    // The support, if it is of that kind.
    Ref<NavigationMesh> Navmesh() const;
    Ref<EngineNavigationMesh> EngineNavmesh() const;
    Ref<NavigationGrid> Navgrid() const;
    Ref<NavigationGraph> Navgraph() const;

    // With `move`, the locomotion is restored and follows the path. An agent is sought at its body's centre.
    std::vector<Vector3> FindPathTo(Vector3 destination, bool move);
    std::vector<Vector3> FindPathTo(const Agent& agent, bool move);

    // These also set the target speed that covers the path in `duration` seconds.
    std::vector<Vector3> FindPathTo(Vector3 destination, float duration, bool move);
    std::vector<Vector3> FindPathTo(const Agent& agent, float duration, bool move);

    /// From the agent's own position, door by door, over polygon meshes of the support's name. It ends early at a room
    /// that has no such mesh or no way through.
    std::vector<Vector3> FindPathBetweenRoom(Vector3 destination);

    bool IsEnabled() const { return _enable; }
    void Enable() { _enable = true; }
    void Disable() { _enable = false; }

    // For whoever follows the agent across its mesh. A report is a polygon's node id in the upper 16 bits, and for an
    // exit the side that was crossed in the lower ones. The module listens for these answers from the sensor worker,
    // though none of its operations gives them. Without a mesh a report names no polygon.
    void EnterNavMeshHandler(uint32_t feedbackId);
    void ExitNavMeshHandler(uint32_t feedbackId);
    void SynchronizedNavmeshNavigationHandler(uint32_t feedbackId);
    const Ref<GraphNode<Polygon>>& CurrentNavArea() const { return _currentNavArea; }
    const Ref<GraphNode<Polygon>>& ExitNavArea() const { return _exitNavArea; }
    uint32_t ExitNavAreaArc() const { return _exitNavAreaArc; }

    // With deep sync, the one that matches the kind of support listens to the locomotion's changes. They do nothing.
    void LocomotionChangedWithNavmeshHandler(Environment& environment) {}
    void LocomotionChangedWithNavgridHandler(Environment& environment) {}
    void LocomotionChangedWithNavgraphHandler(Environment& environment) {}

    void Initialize(Environment& environment) override;
    void Reset() override;

protected:
    void OnDispose() override;

private:
    // Each moves the agent onto a support of its kind, leaving the one it had of that kind.
    void DefineNavmeshAsNavigationSupport(const Ref<NavigationMesh>& navmesh);
    void DefineNavgridAsNavigationSupport(const Ref<NavigationGrid>& navgrid);
    void DefineNavgraphAsNavigationSupport(const Ref<NavigationGraph>& navgraph);
    void DefineEngineNavmeshAsNavigationSupport(const Ref<EngineNavigationMesh>& enginenavmesh);
    template <class Kind>
    void MoveOnto(const Ref<Kind>& support, const Ref<Kind>& previous, Delegate<void(Environment&)> hook);

    void StartWhenComplete();
    void OnModuleAdded(Agent& agent, AbstractModule& module) { StartWhenComplete(); }
    void OnSupportAdded(AbstractNavigationSupport& support);
    void OnRoomChanged(LocomotionModule& locomotion, EnvironmentRoom* left, EnvironmentRoom* entered);

    float AgentRadius() const;
    std::vector<Vector3> Plan(Vector3 destination, bool isOnOneSupport, bool move);
    void TimeTo(const std::vector<Vector3>& path, float duration);
    std::vector<Ref<GraphNode<EnvironmentRoom>>> FindRoomRoute(Vector3 destination) const;
    Ref<GraphNode<Polygon>> ReportedArea(uint32_t feedbackId) const;
    void ListenToSensors(bool isListening);

    Handle<Environment> _environment;
    Handle<BodyModule> _body;
    Handle<LocomotionModule> _locomotion;
    /// The world's tick. The module has no work of its own in it.
    Signal<Environment&>* _updateSignal = nullptr;
    Ref<AbstractNavigationSupport> _navigationSupport;
    bool _enable = false;

    // The sensor worker's answers about the mesh.
    const AiThreadDecorator::AnswerCallback _synchronized{this,
                                                          &NavigationModule::SynchronizedNavmeshNavigationHandler};
    const AiThreadDecorator::AnswerCallback _exitNavMesh{this, &NavigationModule::ExitNavMeshHandler};
    const AiThreadDecorator::AnswerCallback _enterNavMesh{this, &NavigationModule::EnterNavMeshHandler};

    Ref<GraphNode<Polygon>> _currentNavArea;
    Ref<GraphNode<Polygon>> _exitNavArea;
    uint32_t _exitNavAreaArc = 0;
};

} // namespace Quillon
