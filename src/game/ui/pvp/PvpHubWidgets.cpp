/*
 * Draws the two kinds of progress row in the PvP hub and gives access to the rows of the box that
 * holds the ordinary kind. Each Populate call takes localized texts and numbers and sets texts,
 * colours and icons outright, so a row can be filled again without traces of its earlier look. A
 * season objective has three looks, for running, filled and completed, while an ordinary row has
 * two, active and inactive.
 */
#include "game/ui/pvp/PvpHubWidgets.h"

#include "base/containers/Lists.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/text/CustomText.h"

#include <fmt/format.h>

namespace Halberd {

void PvpHubSeasonObjectiveProgressWidget::Describe(TypeBuilder<PvpHubSeasonObjectiveProgressWidget>& type)
{
    type.Field("titleText", &Self::_titleText).Required();
    type.Field("progressText", &Self::_progressText).Required();
    type.Field("progressBar", &Self::_progressBar).Required();
    type.Field("progressBarRoot", &Self::_progressBarRoot).Required();
    type.Field("multiplier", &Self::_multiplier).Required();
    type.Field("pointsIconActive", &Self::_pointsIconActive).Required();
    type.Field("pointsIconInactive", &Self::_pointsIconInactive).Required();
}

PvpHubSeasonObjectiveProgressWidget::PvpHubSeasonObjectiveProgressWidget()
    : INACTIVE(CustomColorHelper::DISABLE_GREY),
      IN_PROGRESS(CustomColorHelper::PUR_WHITE),
      ACTIVE(CustomColorHelper::SUN_YELLOW),
      COMPLETED(CustomColorHelper::VALID_GREEN)
{
}

// completed takes precedence over the parts: the counts are then ignored, the title and multiplier
// turn grey, and the description appears in green without a bar. Otherwise the ratio decides
// between the running and the filled look.
void PvpHubSeasonObjectiveProgressWidget::Populate(const std::string& localizedTitle,
                                                   const std::string& localizedDescription, int partsDone,
                                                   int partsCapacity, int multiplierValue, bool completed,
                                                   Ref<Sprite> pointIcon)
{
    _titleText->SetText(localizedTitle);
    if (completed) {
        _titleText->SetColor(INACTIVE);
        _multiplier->SetColor(INACTIVE);
        _progressText->SetHeader(localizedDescription);
        _progressText->SetColor(COMPLETED);
        _progressBarRoot->SetActive(false);
    } else {
        _titleText->SetColor(IN_PROGRESS);
        // A capacity of 0 gives 0 instead of a division by zero. Equal counts divide to exactly
        // 1.0f, so the comparison below needs no tolerance: 3 of 3 takes the filled look, while 2
        // of 3 shows the numbers and a bar at about 0.67.
        const float progress = partsCapacity == 0 ? 0.0f : static_cast<float>(partsDone) / partsCapacity;
        if (progress != 1.0f) {
            _progressText->SetHeader(fmt::format(PROGRESS_IN_NUMBERS_TEMPLATE, partsDone, partsCapacity));
            _progressText->SetColor(IN_PROGRESS);
            _progressBar->SetFillAmount(progress);
            _progressBarRoot->SetActive(true);
            _multiplier->SetColor(IN_PROGRESS);
        } else {
            _progressText->SetHeader(localizedDescription);
            _progressText->SetColor(ACTIVE);
            _multiplier->SetColor(ACTIVE);
            _progressBarRoot->SetActive(false);
        }
    }
    _multiplier->SetText(fmt::format(MULTIPLIER_TEMPLATE, multiplierValue));
    // Only the active image receives the given sprite; the inactive one is merely switched on or
    // off, and exactly one of the two objects is on.
    _pointsIconActive->SetSprite(std::move(pointIcon));
    _pointsIconActive->Owner().SetActive(!completed);
    _pointsIconInactive->Owner().SetActive(completed);
}

void PvpHubOrdinaryBoxItemProgressWidget::Describe(TypeBuilder<PvpHubOrdinaryBoxItemProgressWidget>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("icon", &Self::_icon).Required();
    type.Field("description", &Self::_description).Required();
    type.Field("progressNumbers", &Self::_progressNumbers).Required();
    type.Field("progressBar", &Self::_progressBar).Required();
    type.Field("multiplier", &Self::_multiplier).Required();
    type.Field("currencyIcon", &Self::_currencyIcon).Required();
}

PvpHubOrdinaryBoxItemProgressWidget::PvpHubOrdinaryBoxItemProgressWidget()
    : ACTIVE_COLOR(CustomColorHelper::PUR_WHITE), INACTIVE_COLOR(CustomColorHelper::DISABLE_GREY)
{
}

// One colour, chosen by active, tints the whole row. When inactive, the counts do not appear: the
// caller's text replaces the numbers and the bar is empty, though the multiplier is still shown.
// The row's visibility is not changed here, so a hidden row also needs Show.
void PvpHubOrdinaryBoxItemProgressWidget::Populate(Ref<Sprite> icon, const std::string& localizedDescription,
                                                   const std::string& progressTextIfInactive, int count, int capacity,
                                                   int multiplier, bool active, Ref<Sprite> currencyIcon)
{
    const Color color = active ? ACTIVE_COLOR : INACTIVE_COLOR;
    _icon->SetSprite(std::move(icon));
    _icon->SetColor(color);
    _description->SetHeader(localizedDescription);
    _description->SetColor(color);
    _progressNumbers->SetText(active ? fmt::format(PROGRESS_NUMBERS_TEMPLATE, count, capacity)
                                     : progressTextIfInactive);
    _progressNumbers->SetColor(color);
    _multiplier->SetText(fmt::format(MULTIPLIER_TEMPLATE, multiplier));
    _multiplier->SetColor(color);
    // The count is converted before the division, so 2 of 5 gives 0.4 and not 0. A capacity of 0
    // empties the bar without dividing.
    _progressBar->SetFillAmount(active && capacity != 0 ? static_cast<float>(count) / capacity : 0.0f);
    _progressBar->SetColor(color);
    _currencyIcon->SetSprite(std::move(currencyIcon));
    _currencyIcon->SetColor(color);
}

void PvpHubOrdinaryBoxItemProgressWidget::Show()
{
    _root->SetActive(true);
}

void PvpHubOrdinaryBoxItemProgressWidget::Hide()
{
    _root->SetActive(false);
}

void PvpHubOrdinaryBoxItemProgressWidget::OnDestroy()
{
    // Clears the icon that Populate set, so the image no longer refers to it.
    if (_icon) {
        _icon->SetSprite(nullptr);
    }
}

void PvpHubOrdinaryBoxWidget::Describe(TypeBuilder<PvpHubOrdinaryBoxWidget>& type)
{
    type.Field("progressItems", &Self::_progressItems);
}

// The result is dereferenced at once, so index must name a row that is set in the box.
PvpHubOrdinaryBoxItemProgressWidget& PvpHubOrdinaryBoxWidget::Item(int index) const
{
    return *At(_progressItems, index);
}

} // namespace Halberd
