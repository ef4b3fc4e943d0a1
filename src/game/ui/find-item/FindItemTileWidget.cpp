#include "game/ui/find-item/FindItemTileWidget.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/toolkit/text/CustomText.h"

namespace Halberd {

void FindItemTileWidget::Describe(TypeBuilder<FindItemTileWidget>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("subtitle", &Self::_subtitle).Required();
    type.Field("button", &Self::_button).Required();
}

void FindItemTileWidget::Init(int index)
{
    _index = index;
    _button->InitButton();
}

void FindItemTileWidget::SetTile(const std::string& title, const std::string& subtitle, const std::string& buttonTitle,
                                 bool isLocked)
{
    _title->SetText(title);
    _subtitle->SetText(subtitle);
    _button->SetState(ButtonStateEnum::CALL_TO_ACTION,
                      {.callback = {this, &Self::OnButtonClicked}, .title = buttonTitle});
    _button->SetState(ButtonStateEnum::DISABLED, {.title = buttonTitle});
    _button->ChangeState(isLocked ? ButtonStateEnum::DISABLED : ButtonStateEnum::CALL_TO_ACTION);
}

void FindItemTileWidget::OnButtonClicked(int)
{
    onClicked.Execute(_index);
}

void FindItemTileWidget::OnDestroy()
{
    onClicked.Dispose();
}

void FindItemTilePoolWidget::AddTile(int index, const ButtonCallback& onClicked)
{
    Super::AddTile(index, onClicked);
    FindItemTileWidget& tile = *_tiles.back();
    tile.Init(index);
    tile.onClicked.Bind(onClicked);
}

void FindItemTilePoolWidget::OnDestroy()
{
    for (const Handle<FindItemTileWidget>& tile : _tiles) {
        if (tile) {
            tile->onClicked.Dispose();
        }
    }
    Super::OnDestroy();
}

} // namespace Halberd
