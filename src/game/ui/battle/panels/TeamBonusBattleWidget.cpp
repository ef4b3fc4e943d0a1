/*
 * Dresses one team bonus icon for its type and tier, then switches its look through the animator.
 * SetTeamBonusWidget assigns every image in one go, taking the background and the icon's material
 * from the two getters, which read the lists registered in Describe. The three state methods touch
 * nothing but the animator.
 */
#include "game/ui/battle/panels/TeamBonusBattleWidget.h"

#include "base/containers/Lists.h"
#include "engine/animation/animator/Animator.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace Halberd {

void TeamBonusBattleWidget::Describe(TypeBuilder<TeamBonusBattleWidget>& type)
{
    type.Field("factionBackground", &Self::factionBackground);
    type.Field("traitBackground", &Self::traitBackground);
    type.Field("factionShadow", &Self::factionShadow);
    type.Field("traitShadow", &Self::traitShadow);
    type.Field("tierMaterial", &Self::tierMaterial);
    // These five are used below without a null check, whereas a missing list entry or shadow just
    // yields a null material or sprite.
    type.Field("animator", &Self::animator).Required();
    type.Field("icon", &Self::icon).Required();
    type.Field("background", &Self::background).Required();
    type.Field("shadow", &Self::shadow).Required();
    type.Field("flares", &Self::flares).Required();
}

void TeamBonusBattleWidget::SetTeamBonusWidget(std::string newTeamBonusId, Ref<Engine::Sprite> iconSprite,
                                               TeamBonusType teamBonusType, int activatedIndex,
                                               Ref<Engine::Sprite> flaresSprite)
{
    TeamBonusId = std::move(newTeamBonusId);
    icon->SetSprite(std::move(iconSprite));
    icon->SetMaterial(GetThresholdMaterial(activatedIndex));
    background->SetSprite(GetBackgroundSprite(teamBonusType, activatedIndex));
    shadow->SetSprite(teamBonusType == TeamBonusType::FACTION ? factionShadow : traitShadow);
    tier = activatedIndex;
    flares->SetSprite(std::move(flaresSprite));
}

void TeamBonusBattleWidget::SetActive()
{
    animator->SetBool("IsActive", true);
}

void TeamBonusBattleWidget::SetInactive()
{
    animator->SetBool("IsActive", false);
}

void TeamBonusBattleWidget::SetHighlighted()
{
    // A trigger asks for one flash and leaves IsActive as it was.
    animator->SetTrigger("Highlight");
}

Ref<Engine::Material> TeamBonusBattleWidget::GetThresholdMaterial(int activatedIndex) const
{
    // The list starts at tier 1: tier 2 takes tierMaterial[1]. Tier 0, or a tier past the end,
    // gives null.
    return HasIndex(tierMaterial, activatedIndex - 1) ? tierMaterial[activatedIndex - 1] : nullptr;
}

Ref<Engine::Sprite> TeamBonusBattleWidget::GetBackgroundSprite(TeamBonusType teamBonusType, int activatedIndex) const
{
    const std::vector<Ref<Engine::Sprite>>& sprites =
        teamBonusType == TeamBonusType::FACTION ? factionBackground : traitBackground;
    // Unlike the materials, the backgrounds have an entry for tier 0, so tier 2 takes sprites[2].
    return HasIndex(sprites, activatedIndex) ? sprites[activatedIndex] : nullptr;
}

} // namespace Halberd
