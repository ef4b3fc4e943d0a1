#pragma once

#include "game/data/social/SocialModel.h"

#include "game/flow/events/NetworkEvent.h"

namespace Halberd {

/// Changes how the player appears to others.
class PlayerEvent final : public NetworkEvent
{
    DECLARE_TYPE(PlayerEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId PORTRAIT = "PORTRAIT";

    static Ref<PlayerEvent> CreatePortraitEvent(uint32_t portrait, Handle<SceneObject> button);

    PlayerEvent(int id, std::string name, Handle<SceneObject> button) : NetworkEvent(id, button), name(std::move(name))
    {
    }

    std::string name;
    uint32_t portrait = 0;
};

/// Fetches the player's own profile, or that of `playerId`.
class PlayerProfileEvent final : public NetworkEvent
{
    DECLARE_TYPE(PlayerProfileEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId GET_PLAYER_PROFILE = "GET_PLAYER_PROFILE";
    static constexpr Tessel::EventId GET_ANOTHER_PLAYER_PROFILE = "GET_ANOTHER_PLAYER_PROFILE";

    static Ref<PlayerProfileEvent> CreateForTheAnotherUser(std::string playerId);

    explicit PlayerProfileEvent(int id) : NetworkEvent(id) {}

    std::string playerId;
};

/// Opens a player's profile.
class ShowProfileEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(ShowProfileEvent, TesselEvent);

public:
    static constexpr Tessel::EventId SHOW_PROFILE = "ShowProfileEvent.SHOW_PROFILE";

    ShowProfileEvent(int id, std::string playerId) : TesselEvent(id), playerId(std::move(playerId)) {}

    std::string playerId;
};

/// Links the player to an account of a platform's service. `choice` settles which of two progressions is kept.
class SocialConnectEvent final : public NetworkEvent
{
    DECLARE_TYPE(SocialConnectEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId CONNECT = "SocialConnectEvent.CONNECT";

    /// The platform's account as the social model holds it, proven by its ID token.
    explicit SocialConnectEvent(const SocialModel& model, std::string choice = {})
        : NetworkEvent(CONNECT),
          service(model.DispatchKey()),
          socialId(model.authToken),
          idToken(model.idToken),
          choice(std::move(choice))
    {
    }

    std::string service;
    std::string socialId;
    std::string idToken;
    std::string choice;
};

/// Unlinks the player from a platform's service.
class SocialDisconnectEvent final : public NetworkEvent
{
    DECLARE_TYPE(SocialDisconnectEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId DISCONNECT = "SocialDisconnectEvent.DISCONNECT";

    explicit SocialDisconnectEvent(std::string service) : NetworkEvent(DISCONNECT), service(std::move(service)) {}

    const std::string service;
};

} // namespace Halberd
