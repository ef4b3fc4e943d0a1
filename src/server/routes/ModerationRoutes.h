#pragma once

#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"

namespace GameServer {

/// The online services' moderation of what players write, as far as this server stands in for it. It holds no list of
/// words to refuse, so every text passes and its redacted copy is the text itself. Only the game's own space is served.
class ModerationRoutes
{
public:
    /// Of the addresses that the online services are given, "/services/production" and "/services/test".
    static constexpr std::string_view PREFIX = "/services/";

    explicit ModerationRoutes(std::string spaceId);

    /// "{environment}/v1/spaces/{space}/moderation" after the prefix, with a JSON body whose "text" is one piece.
    /// Throws a RequestError for another address or a body without its text.
    HttpResponse Post(const HttpMessage& request) const;

private:
    std::string _spaceId;
};

} // namespace GameServer
