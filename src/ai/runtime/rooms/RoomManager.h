#pragma once

#include "ai/runtime/rooms/EnvironmentRoom.h"

namespace Quillon {

template <class T>
class Graph;

/// The rooms of one world and the graphs that join them. It also finds the layer and the support that apply to an
/// agent, by the room that the agent is in.
class RoomManager final : public Object
{
public:
    /// Two access points join their rooms when their squared distance is below this.
    float accessDistance = 1.0f;

    Signal<RoomManager&> roomAdded;
    Signal<RoomManager&> roomRemoved;

    explicit RoomManager(Environment& environment);

    void AddRoom(const Ref<EnvironmentRoom>& room);

    /// A graph goes with its last room.
    void RemoveRoom(Ref<EnvironmentRoom> room);

    const OrderedMap<uint32_t, Ref<EnvironmentRoom>>& Rooms() const { return _envRooms; }
    Ref<EnvironmentRoom> GetRoomById(uint32_t id) const { return _envRooms.GetOr(id, nullptr); }

    /// The RoomGraph of a support's name. An unknown name gets an empty one.
    Ref<Graph<EnvironmentRoom>> GetGraphRoom(std::string_view name);
    std::vector<std::string> GetGraphKeys() const { return _roomGraphs.Keys(); }

    /// An agent in a room finds only that room's layers, and one in no room the world's.
    Ref<LogicLayer> FindLayer(LogicLayerChannelEnum channel, const Agent& agent) const;

    /// The support of the agent's room, or else the world's, or empty.
    Ref<AbstractNavigationSupport> GetNavmesh(const Agent& agent, std::string_view name) const;

    void Dispose();

private:
    void JoinGraph(const Ref<EnvironmentRoom>& room, const std::string& supportName);
    void LeaveGraphs(const EnvironmentRoom& room);

    Handle<Environment> _environment;
    OrderedMap<uint32_t, Ref<EnvironmentRoom>> _envRooms;
    OrderedMap<std::string, Ref<Graph<EnvironmentRoom>>> _roomGraphs;
};

} // namespace Quillon
