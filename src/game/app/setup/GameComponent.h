#pragma once

#include "engine/scene/Component.h"

namespace Halberd {

/// The entry scene's object, which starts the game once in a process. The models exist from its creation, so put it
/// before the scene's views; the launch state is entered when it starts.
class GameComponent final : public Component
{
    DECLARE_TYPE(GameComponent, Component);

private:
    void OnCreate() override;
    void OnStart() override;

    bool _isFirst = false;
};

} // namespace Halberd
