/*
 * Builds the small objective tile: a title and a go button made from a template, whose tap is
 * passed on as the objective's index. InitObjectiveFindItemTile has to run before goButton() is
 * used, since it makes the button. The index is read at the moment of the tap, so a tile given
 * another objective needs no new binding.
 */
#include "game/ui/find-item/FindItemObjectiveTileWidget.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void FindItemObjectiveTileWidget::Describe(TypeBuilder<FindItemObjectiveTileWidget>& type)
{
    type.Field("standardButtonTemplate", &Self::_standardButtonTemplate).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("goButtonParent", &Self::_goButtonParent).Required();
    type.Field("background", &Self::_background).Required();
}

// Each call adds another button under the same parent without removing the earlier one, hence one
// call per tile.
void FindItemObjectiveTileWidget::InitObjectiveFindItemTile(const std::string& goKeyword)
{
    SceneObject& object = Instantiate(*_standardButtonTemplate, &_goButtonParent->Owner());
    object.transform.SetLocalScale({1, 1, 1});
    auto& rect = object.RequireComponent<RectTransform>();
    // As wide as its parent, and as tall as the template made it.
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    // The anchors already span the parent's width, so 0 adds nothing to it: a parent 300 wide
    // gives a button 300 wide, while a template 80 tall stays 80 tall.
    rect.SetSizeDelta({0, rect.SizeDelta().y});
    _goButton = &object.RequireComponent<HB_StandardButton>();
    _goButton->InitButton();
    _goButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnGoButtonClick}, .title = goKeyword});
    _goButton->ChangeState(ButtonStateEnum::NORMAL);
}

void FindItemObjectiveTileWidget::SetObjectiveFindItemTile(int objectiveIndex, const std::string& title)
{
    _objectiveIndex = objectiveIndex;
    _title->SetText(title);
    _background->SetColor(CustomColorHelper::TILE_LIGHTER);
}

HB_StandardButton& FindItemObjectiveTileWidget::goButton() const
{
    return *_goButton;
}

void FindItemObjectiveTileWidget::OnGoButtonClick(int)
{
    onGoButtonClicked.Execute(_objectiveIndex);
}

void FindItemObjectiveTileWidget::OnDestroy()
{
    onGoButtonClicked.Dispose();
}

} // namespace Halberd
