#pragma once

#include "engine/scene/SceneObject.h"
#include "support/game/GameTest.h"

#include <string_view>

namespace Testing {

/// The guild chat at the size of the guild hub's chat column, with a guild of the player and one other member, its
/// service connected, open on one of its tabs: the ground on which the chat's channels are tested and measured.
class GuildChatColumnTest : public GameTest
{
protected:
    /// The other member, who writes and is logged.
    static constexpr char MEMBER[] = "000000000000000000000009";

    /// Makes the chat and opens the tab of that name ("Messages", "Logs"); `chat` is then its root.
    void OpenChatColumn(std::string_view tab);

    SceneObject* chat = nullptr;
};

} // namespace Testing
