#pragma once

namespace GameServer {

/// Lets a scripted play make the game's own server fail:
///
///     server fails "login" with 503
///     server fails "assetbundle" with no answer always
///     server fails "deviceparams" with soft error 5
///
/// The text is a part of the request's path; the failure strikes once unless "always" or "3 times" follows. It also
/// sets a player up ("raises", "gives") and drives a guild war (GuildWarScriptWords).
void AddServerScriptWords();

} // namespace GameServer
