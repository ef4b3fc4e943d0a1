/*
 * Gives the casting effect its icon and the colour of the ability's type. Starting the component
 * records how long its two lists are, and SetIcon then walks them by those recorded counts. A call
 * made before the start therefore changes the icon but tints nothing.
 */
#include "game/battle/fx/CastingFeedbackBehaviour.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteRenderer.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Halberd {
namespace {

/// Unlike the ability's own colour, an ability of any other type, such as one for everybody, casts in the healing one.
Color TypeColor(AbilityType type)
{
    // The default branch covers each type not named above it, so a newly added type is tinted
    // without a change here.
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
    type.Field("iconImage", &Self::iconImage);
    type.Field("particleSystems", &Self::particleSystems);
    type.Field("typeColorImages", &Self::typeColorImages);
}

void CastingFeedbackBehaviour::OnStart()
{
    // SetIcon indexes the lists up to these counts, so the lists must not become shorter after the
    // start; entries appended later stay untinted.
    particleSystemsCount = static_cast<int>(particleSystems.size());
    typeColorImagesCount = static_cast<int>(typeColorImages.size());
}

void CastingFeedbackBehaviour::SetIcon(const AbilityConfig& config, Ref<Engine::Sprite> icon)
{
    // The image is optional, and the tinting below goes ahead without it.
    if (iconImage) {
        iconImage->sprite = std::move(icon);
    }
    const Color tint = TypeColor(config.type);
    for (int i = 0; i < typeColorImagesCount; ++i) {
        if (Engine::SpriteRenderer* image = typeColorImages[static_cast<size_t>(i)].Get()) {
            // Images take the whole colour, transparency included, unlike the particles below.
            image->color = tint;
        }
    }
    // The particles keep their own transparency.
    for (int i = 0; i < particleSystemsCount; ++i) {
        if (Engine::ParticleSystem* particles = particleSystems[static_cast<size_t>(i)].Get()) {
            Engine::MinMax<Color>& start = particles->startColor;
            // Both ends of the range get the same tint. With alphas of 0.2 and 0.8, the result
            // still runs from 0.2 to 0.8.
            start = {tint.WithAlpha(start.min.a), tint.WithAlpha(start.max.a)};
        }
    }
}

} // namespace Halberd
