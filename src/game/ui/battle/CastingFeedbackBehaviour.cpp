#include "game/ui/battle/CastingFeedbackBehaviour.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/abilities/AbilityConfig.h"

namespace Halberd {

void CastingFeedbackBehaviour::Describe(TypeBuilder<CastingFeedbackBehaviour>& type)
{
    type.Field("icon", &CastingFeedbackBehaviour::_icon);
    type.Field("tintedImages", &CastingFeedbackBehaviour::_tintedImages);
    type.Field("tintedParticles", &CastingFeedbackBehaviour::_tintedParticles);
}

void CastingFeedbackBehaviour::SetIcon(const AbilityConfig& config, Ref<Engine::Sprite> icon)
{
    if (_icon) {
        _icon->SetSprite(std::move(icon));
    }
    const Color tint = config.GetColor();
    for (const Handle<Engine::Image>& image : _tintedImages) {
        if (image) {
            image->SetColor(tint);
        }
    }
    for (const Handle<Engine::ParticleSystem>& particles : _tintedParticles) {
        if (particles) {
            particles->startColor = tint;
        }
    }
}

} // namespace Halberd
