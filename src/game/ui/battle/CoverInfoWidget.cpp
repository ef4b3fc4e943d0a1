/*
 * Fills a bonus label and animates it on hover. SetBonusTexts shows the name and also stores it,
 * and PlayHoverMotion later hands that stored name to the glitch effect, so the texts should be
 * set before the first hover.
 */
#include "game/ui/battle/CoverInfoWidget.h"

#include "engine/animation/animator/Animator.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/kit/decoration/text/TextGlitchAppear.h"

namespace Halberd {

void CoverInfoWidget::Describe(TypeBuilder<CoverInfoWidget>& type)
{
    type.Field("animator", &Self::animator);
    type.Field("bonusValueText", &Self::bonusValueText);
    type.Field("bonusInfoText", &Self::bonusInfoText);
    type.Field("bonusIcon", &Self::bonusIcon);
    type.Field("textGlitch", &Self::textGlitch);
}

void CoverInfoWidget::SetBonusTexts(std::string value, std::string name)
{
    // Both text handles are used without a check, so the template has to fill them in; the
    // animator and the glitch are optional.
    bonusValueText->SetText(std::move(value));
    // The name is needed twice, so it is copied into the text first and moved into the member
    // last.
    bonusInfoText->SetText(name);
    infoTextString = std::move(name);
}

void CoverInfoWidget::SetBonusIcon(Ref<Sprite> sprite)
{
    bonusIcon->SetSprite(std::move(sprite));
}

void CoverInfoWidget::PlayHoverMotion(bool isHover)
{
    // A label without an animator of its own still glitches its text in.
    if (animator) {
        animator->SetBool(IS_SELECTED, isHover);
    }
    // Leaving the label only resets the animator's flag; the glitch plays on entering, and only
    // while its object is active in the hierarchy.
    if (isHover && textGlitch && textGlitch->Owner().IsActiveInHierarchy()) {
        textGlitch->Play(infoTextString);
    }
}

} // namespace Halberd
