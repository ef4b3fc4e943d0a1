#include "game/ui/battle/CastingFeedbackBehaviour.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Halberd {
namespace {

/// Unlike the ability's own colour, an ability of any other type, such as one for everybody, casts in the healing one.
Color TypeColor(AbilityType type)
{
    switch (type) {
    case AbilityType::OFFENSIVE:
        return CustomColorHelper::COLOR_OFFENSIVE;
    case AbilityType::DEFENSIVE:
        return CustomColorHelper::COLOR_DEFENSIVE;
    default:
        return CustomColorHelper::COLOR_HEAL;
    }
}

} // namespace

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
    const Color tint = TypeColor(config.type);
    for (const Handle<Engine::Image>& image : _tintedImages) {
        if (image) {
            image->SetColor(tint);
        }
    }
    // The particles keep their own transparency.
    for (const Handle<Engine::ParticleSystem>& particles : _tintedParticles) {
        if (particles) {
            Engine::MinMax<Color>& start = particles->startColor;
            start = {tint.WithAlpha(start.min.a), tint.WithAlpha(start.max.a)};
        }
    }
}

} // namespace Halberd
