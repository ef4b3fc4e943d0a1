#pragma once

#include <cstdint>

namespace Quillon {

/// In each pass of the sensor worker, the types below 100 are handled before the others.
enum class MessageType
{
    NONE = -1,
    SYNC_VISUAL,
    UNSYNC_VISUAL,
    UPDATE,
    SYNC_ROOM,
    UNSYNC_ROOM,
    SYNC_SMARTOBJECT,
    UNSYNC_SMARTOBJECT,

    COMPUTE_VISION = 100,
    COMPUTE_AUDIO,
    SYNC_AUDIO,
    UNSYNC_AUDIO,
    // No operation handles these: the worker skips them, and nothing answers them.
    SYNC_POLYGON,
    UNSYNC_POLYGON,
    COMPUTE_NAVMESH,
    EXIT_NAVMESH,
    ENTER_NAVMESH,
    SET_ACTIVE,
    SET_PASSIVE,
    // Nor these two.
    UNSET_ACTIVE,
    UNSET_PASSIVE,
    COMPUTE_ACTIVATION,
    SYNC_PHEROMONE,
    UNSYNC_PHEROMONE,
    COMPUTE_PHEROMONE,
    CLEAN_AGENT_DATA,
    COMPUTE_SMARTOBJECT = 120,
    COMPUTE_ROOM
};

/// A request to the sensor worker, or its answer, which has the type of the request.
struct ThreadMessage
{
    MessageType type = MessageType::NONE;
    /// The agent, room, smart object or pheromone that the message is about.
    uint32_t targetId = 0;
    /// The room of a room answer, the count of an activation answer, and otherwise 0.
    uint32_t feedbackId = 0;

    bool IsSync() const { return type < MessageType::COMPUTE_VISION; }
};

} // namespace Quillon
