#pragma once

/// What the sandbox, which stages soldiers outside any mission, shares with the rest of the game.
namespace Halberd::SandboxHelper {

/// The archetype that every soldier of the sandbox starts with, under which the archetypes' model holds it.
inline constexpr char SANDBOX_ARCHETYPE_PATH[] = "Archetype/Standalone/StandaloneArchetype";

} // namespace Halberd::SandboxHelper
