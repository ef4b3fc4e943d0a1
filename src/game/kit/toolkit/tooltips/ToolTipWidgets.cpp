/*
 * Fills the panels of tooltips with text. The base widget sets the title, and each derived widget
 * calls it first and then sets two further texts of its own. The strings pass through one helper
 * that puts them in capitals, so callers hand them over as they are. The second and third
 * arguments change their meaning with the panel: a description and a count, a description and a
 * status, or a faction and a trait.
 */
#include "game/kit/toolkit/tooltips/ToolTipWidgets.h"

#include "base/text/Unicode.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/TextRecipe.h"

namespace Halberd {
namespace {

ReadableText Capitals(const ReadableText& text)
{
    return TextRecipe::InCapitals(text, Unicode::ToUpper(text.text));
}

} // namespace

void AbstractToolTipWidget::Describe(TypeBuilder<AbstractToolTipWidget>& type)
{
    // Show and Hide use the root, and SetInfoToolTip the title, without a null check, hence
    // Required.
    type.Field("root", &Self::_root).Required();
    type.Field("titleText", &Self::_titleText).Required();
    type.Field("tooltipTransform", &Self::tooltipTransform).Required();
    type.Field("contentRectTransform", &Self::contentRectTransform).Required();
}

// The last two texts are unnamed because this panel has a title only; a derived panel with room
// for them has to override this and set them itself.
void AbstractToolTipWidget::SetInfoToolTip(const ReadableText& title, const ReadableText&, const ReadableText&)
{
    _titleText->SetText(Capitals(title));
}

void ItemToolTipWidget::Describe(TypeBuilder<ItemToolTipWidget>& type)
{
    type.Field("descriptionText", &Self::_descriptionText).Required();
    type.Field("countText", &Self::_countText).Required();
}

void ItemToolTipWidget::SetInfoToolTip(const ReadableText& title, const ReadableText& description,
                                       const ReadableText& count)
{
    // Passes all three on, but the base sets just the title, so the other two follow here.
    Super::SetInfoToolTip(title, description, count);
    _descriptionText->SetText(Capitals(description));
    _countText->SetText(Capitals(count));
}

void PortraitToolTipWidget::Describe(TypeBuilder<PortraitToolTipWidget>& type)
{
    type.Field("descriptionText", &Self::_descriptionText).Required();
    type.Field("statusText", &Self::_statusText).Required();
}

void PortraitToolTipWidget::SetInfoToolTip(const ReadableText& title, const ReadableText& description,
                                           const ReadableText& status)
{
    Super::SetInfoToolTip(title, description, status);
    _descriptionText->SetText(Capitals(description));
    _statusText->SetText(Capitals(status));
}

void TeamBonusTooltipWidget::Describe(TypeBuilder<TeamBonusTooltipWidget>& type)
{
    type.Field("factionText", &Self::_factionText).Required();
    type.Field("traitText", &Self::_traitText).Required();
}

void TeamBonusTooltipWidget::SetInfoToolTip(const ReadableText& title, const ReadableText& faction,
                                            const ReadableText& trait)
{
    Super::SetInfoToolTip(title, faction, trait);
    _factionText->SetText(Capitals(faction));
    _traitText->SetText(Capitals(trait));
}

} // namespace Halberd
