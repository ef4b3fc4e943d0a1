/*
 * Fills one row of the find-item list with its texts and two buttons, and passes button taps on as
 * signals carrying the index given at Init. The pool creates the tiles and binds the caller's two
 * callbacks to those signals, the first to the main button and the second to the clear button.
 * Both tile and pool dispose the signals on destruction.
 */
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
    type.Field("clearButton", &Self::_clearButton).Required();
}

void FindItemTileWidget::Init(int index)
{
    _index = index;
    _button->InitButton();
    _clearButton->InitButton();
}

void FindItemTileWidget::SetTile(const std::string& title, const std::string& subtitle, const std::string& buttonTitle,
                                 bool isLocked)
{
    _title->SetText(title);
    _subtitle->SetText(subtitle);
    // The title is given to both states because ChangeState picks one of them afterwards; the
    // disabled state gets no callback, so a locked tile has nothing to report.
    _button->SetState(ButtonStateEnum::CALL_TO_ACTION,
                      {.callback = {this, &Self::OnButtonClicked}, .title = buttonTitle});
    _button->SetState(ButtonStateEnum::DISABLED, {.title = buttonTitle});
    _button->ChangeState(isLocked ? ButtonStateEnum::DISABLED : ButtonStateEnum::CALL_TO_ACTION);
}

void FindItemTileWidget::SetClearButton(const std::string& title, ButtonStateEnum state)
{
    _clearButton->Owner().SetActive(true);
    _clearButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnClearButtonClicked}, .title = title});
    _clearButton->SetState(state == ButtonStateEnum::NORMAL ? ButtonStateEnum::DISABLED : state, {.title = title});
    _clearButton->ChangeState(state == ButtonStateEnum::NORMAL ? state : ButtonStateEnum::DISABLED);
}

void FindItemTileWidget::HideClearButton()
{
    _clearButton->Owner().SetActive(false);
}

void FindItemTileWidget::OnClearButtonClicked(int)
{
    onClearClicked.Execute(_index);
}

void FindItemTileWidget::OnButtonClicked(int)
{
    onClicked.Execute(_index);
}

void FindItemTileWidget::OnDestroy()
{
    onClicked.Dispose();
    onClearClicked.Dispose();
}

void FindItemTilePoolWidget::AddTile(int index, const std::pair<ButtonCallback, ButtonCallback>& callbacks)
{
    // The base call comes first: the new tile is read from the back of _tiles right after it.
    Super::AddTile(index, callbacks);
    FindItemTileWidget& tile = *_tiles.back();
    tile.Init(index);
    tile.onClicked.Bind(callbacks.first);
    tile.onClearClicked.Bind(callbacks.second);
}

void FindItemTilePoolWidget::OnDestroy()
{
    for (const Handle<FindItemTileWidget>& tile : _tiles) {
        // A handle can already be empty here if its tile was destroyed before the pool.
        if (tile) {
            tile->onClicked.Dispose();
            tile->onClearClicked.Dispose();
        }
    }
    Super::OnDestroy();
}

} // namespace Halberd
