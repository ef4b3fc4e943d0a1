#pragma once

#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"

namespace GameServer {

/// The online services' moderation of what players write, as far as this server stands in for it: it masks the words of
/// a list wherever they stand in a piece, whatever their case. A piece comes percent-encoded, in which a word's letters
/// stay as they are, and its redacted copy keeps that encoding. A word cut between two pieces passes. Only the game's
/// own space is served.
class ModerationRoutes
{
public:
    /// Of the addresses that the online services are given, "/services/production" and "/services/test".
    static constexpr std::string_view PREFIX = "/services/";

    ModerationRoutes(std::string spaceId, std::vector<std::string> forbiddenWords);

    /// "{environment}/v1/spaces/{space}/moderation" after the prefix, with a JSON body whose "text" is one piece.
    /// Throws a RequestError for another address or a body without its text.
    HttpResponse Post(const HttpMessage& request) const;

private:
    /// The piece with every letter of a forbidden word replaced by "*".
    std::string Redact(const std::string& text) const;

    std::string _spaceId;
    std::vector<std::string> _forbiddenWords;
};

} // namespace GameServer
