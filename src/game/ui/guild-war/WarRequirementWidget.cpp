/*
 * Shows one requirement as a line of text and picks one of two sprites as its background, by
 * whether the requirement is met.
 */
#include "game/ui/guild-war/WarRequirementWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Halberd {

void WarRequirementWidget::Describe(TypeBuilder<WarRequirementWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("text", &Self::_text).Required();
    type.Field("requirementNotMetBackground", &Self::_requirementNotMetBackground).Required();
    type.Field("requirementMetBackground", &Self::_requirementMetBackground).Required();
}

// The text is shown as given, so the caller localises it first; a second call replaces both parts.
void WarRequirementWidget::IntialiseRequirement(bool positive, const std::string& localisation)
{
    _background->SetSprite(positive ? _requirementMetBackground : _requirementNotMetBackground);
    _text->SetText(localisation);
}

} // namespace Halberd
