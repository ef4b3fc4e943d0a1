#pragma once

#include "engine/scene/Component.h"

namespace Halberd {

/// Leaves a developer's scene, such as the portrait capture, for the game: a control calls `LoadScene`.
class GoToHubButton final : public Component
{
    DECLARE_TYPE(GoToHubButton, Component);

public:
    static void Describe(TypeBuilder<GoToHubButton>& type);

    /// The game's entry scene, which leads to the hub.
    static const char* const HUB;

    /// Replaces the open scenes with the game, and takes the button's own panel away.
    void LoadScene();
};

} // namespace Halberd
