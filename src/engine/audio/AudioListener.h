#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears with which positional sources are heard. The one enabled last counts; with none, all sound is flat.
class AudioListener final : public Component
{
    DECLARE_TYPE(AudioListener, Component);

public:
    static AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
