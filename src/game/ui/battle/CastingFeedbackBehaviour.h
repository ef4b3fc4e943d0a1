#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class ParticleSystem;
class Sprite;
} // namespace Engine

namespace Halberd {

class AbilityConfig;

/// The effect that plays under a soldier who casts: it shows the ability's icon, and takes the colour of the
/// ability's type.
class CastingFeedbackBehaviour final : public Component
{
    DECLARE_TYPE(CastingFeedbackBehaviour, Component);

public:
    static void Describe(TypeBuilder<CastingFeedbackBehaviour>& type);

    void SetIcon(const AbilityConfig& config, Ref<Engine::Sprite> icon);

private:
    Handle<Engine::Image> _icon;
    std::vector<Handle<Engine::Image>> _tintedImages;
    std::vector<Handle<Engine::ParticleSystem>> _tintedParticles;
};

} // namespace Halberd
