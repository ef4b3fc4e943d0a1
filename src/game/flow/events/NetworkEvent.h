#pragma once

#include "base/object/Delegate.h"
#include "framework/tessel/EventId.h"
#include "framework/tessel/TesselEvent.h"

namespace Engine {
class SceneObject;
}

namespace Halberd {

class PlayerSessionModel;

/// The base of the events that turn into a request to the game server. The names of their ids are part of the text keys
/// of soft errors, such as "SOFT_ERROR_BODY_PVP_ENTER_105", and so must not be respelt.
class NetworkEvent : public Tessel::TesselEvent
{
    DECLARE_TYPE(NetworkEvent, TesselEvent);

public:
    static constexpr Tessel::EventId MISSION_PREPARE = "MISSION_PREPARE";
    static constexpr Tessel::EventId MISSION_PLAY = "MISSION_PLAY";
    static constexpr Tessel::EventId EVENT_PREPARE = "EVENT_PREPARE";
    static constexpr Tessel::EventId EVENT_PLAY = "EVENT_PLAY";
    static constexpr Tessel::EventId PVP_ENTER = "PVP_ENTER";
    static constexpr Tessel::EventId PVP_SKIP = "PVP_SKIP";
    static constexpr Tessel::EventId PVP_PLAY = "PVP_PLAY";
    static constexpr Tessel::EventId GUILD_ENTER = "GUILD_ENTER";
    static constexpr Tessel::EventId GUILD_SKIP = "GUILD_SKIP";
    static constexpr Tessel::EventId GUILD_PLAY = "GUILD_PLAY";
    static constexpr Tessel::EventId PVP_GACHA_CLAIM = "PVP_GACHA_CLAIM";

    explicit NetworkEvent(int id) : TesselEvent(id) {}
    NetworkEvent(int id, Action success, Action failed);
    NetworkEvent(int id, Handle<SceneObject> button, const TypeInfo* applicationState = nullptr);

    /// Tells the player of the soft error whose texts the session holds: above the button if there is one, else in a
    /// popup.
    virtual void OnSoftErrorCatched(int softErrorCode, const PlayerSessionModel& session);

    /// The state to which the soft error's popup leads, if any.
    const TypeInfo* softErrorApplicationState = nullptr;

    /// After an answer without a soft error.
    Action success;

    /// After a soft error or a failed request.
    Action failed;

protected:
    /// The control that sent the request, if one did.
    Handle<SceneObject> _softErrorButtonTransform;
};

} // namespace Halberd
