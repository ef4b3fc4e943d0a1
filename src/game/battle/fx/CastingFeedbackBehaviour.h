#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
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

    Handle<Engine::SpriteRenderer> iconImage;
    std::vector<Handle<Engine::ParticleSystem>> particleSystems;
    std::vector<Handle<Engine::SpriteRenderer>> typeColorImages;

private:
    void OnStart() override;

    /// Taken when the component starts: only so many of the lists are tinted.
    int particleSystemsCount = 0;
    int typeColorImagesCount = 0;
};

} // namespace Halberd
