/*
 * Fills and colours one tile of a mail list and passes its taps on. The pool adds a tile, has it
 * hook its button, then binds the caller's callback to the tile's signal, so a tap runs from the
 * button through OnClicked to that callback with the tile's index. The setters write straight to
 * the bound texts and images, while the title is also kept whole so that it can be cut again after
 * a size change. Selection, reading and taps also go out as named events.
 */
#include "game/ui/inbox/MailTileWidget.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextCase.h"
#include "framework/core/GameAccessor.h"
#include "game/data/localization/TextRecipe.h"
#include "game/helpers/text/TextFitting.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

namespace Halberd {

void MailTileWidget::Describe(TypeBuilder<MailTileWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("border", &Self::_border).Required();
    type.Field("mailIcon", &Self::_mailIcon).Required();
    type.Field("mailTitle", &Self::_mailTitle).Required();
    type.Field("mailSubject", &Self::_mailSubject).Required();
    type.Field("expireTime", &Self::_expireTime).Required();
}

void MailTileWidget::Init(int index)
{
    _mailIndex = index;
    _tileButton = &_background->Owner().RequireComponent<HB_BaseButton>();
    // Dropping this tile's earlier handler first keeps a second Init from reporting each tap
    // twice.
    _tileButton->onClick.RemoveAll(this);
    _tileButton->onClick.Add({this, &Self::OnClicked});
}

void MailTileWidget::OnDestroy()
{
    // The button is found by Init, so a tile destroyed before that has none to unhook.
    if (_tileButton) {
        _tileButton->onClick.RemoveAll(this);
    }
}

void MailTileWidget::SetMailTile(const std::string& mailTitle, const ReadableText& mailSubject, Ref<Sprite> mailIcon,
                                 bool isSelected, bool isImportant)
{
    // Capitals are made before the fitting because they are usually wider than small letters, and
    // the cut has to measure what is drawn. Each fit starts from this whole title, so a tile that
    // grows gets its lost letters back.
    _fullTitle = Unicode::ToUpper(mailTitle);
    FitTitle();
    _mailSubject->SetText(TextRecipe::InCapitals(mailSubject, Unicode::ToUpper(mailSubject.text)));
    _mailIcon->SetSprite(std::move(mailIcon));
    _border->SetColor(isSelected ? CustomColorHelper::ACTIVE_BLUE : CustomColorHelper::DISABLE_GREY);
    _background->SetColor(isImportant ? CustomColorHelper::PUR_WHITE : CustomColorHelper::PUR_WHITE_ALPHA);
    SendEvent(isSelected ? "EvMailSelected" : "EvMailNotSelected", false);
}

void MailTileWidget::OnRectChanged()
{
    FitTitle();
}

void MailTileWidget::FitTitle()
{
    // The size callback leads here as well as SetMailTile, so the title is checked before use.
    if (!_mailTitle) {
        return;
    }
    const float width = _mailTitle->GetRectTransform().Size().x;
    const Ref<Font>& font = _mailTitle->GetFont();
    // Until the list has laid the tile out, its title has no width to be cut to.
    if (width <= 0 || !font) {
        _mailTitle->SetText(_fullTitle);
        return;
    }
    // Best fit sets a long title smaller first, and only one that its least size cannot hold loses its end.
    const TextSettings& settings = _mailTitle->Settings();
    const int size = settings.bestFit ? settings.minFontSize : settings.fontSize;
    _mailTitle->SetText(StringFormatHelper::CutAtTextBoxSize(_fullTitle, width, *font, size, settings.fontStyle));
}

// This dims the expiry text too, and so does SetExpiryTime set its colour: whichever of the two
// runs last wins.
void MailTileWidget::SetMailAsRead()
{
    _mailTitle->SetColor(CustomColorHelper::LOCKED_BLUE_02);
    _mailSubject->SetColor(CustomColorHelper::LOCKED_BLUE_02);
    _expireTime->SetColor(CustomColorHelper::LOCKED_BLUE_02);
    _mailIcon->SetColor(CustomColorHelper::LOCKED_BLUE_02);
    SendEvent("EvMailAsRead", false);
}

// The expiry text is left out here. A tile that was shown as read keeps the dimmed colour there
// until SetExpiryTime gives it another.
void MailTileWidget::SetMailAsUnRead()
{
    _mailTitle->SetColor(CustomColorHelper::PUR_WHITE);
    _mailIcon->SetColor(CustomColorHelper::PUR_WHITE);
    _mailSubject->SetColor(CustomColorHelper::ACTIVE_BLUE);
}

void MailTileWidget::SetExpiryTime(const std::string& text, Color colour)
{
    _expireTime->SetText(Cased(text, TextCase::UPPER, true));
    _expireTime->SetColor(colour);
}

void MailTileWidget::OnClicked(int)
{
    _onTileClicked.Execute(_mailIndex);
    // This event has the same name for every tile, while the next one carries the name of the
    // tapped tile.
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = "EvMailAnimClick", .isDelayed = true});
    SendEvent("EvAnimLeftLight", true);
}

// The event's name is the scene object's name followed by the suffix: a tile named "Tile3" sends
// "Tile3EvMailSelected". Renaming the object therefore renames its events.
void MailTileWidget::SendEvent(std::string_view suffix, bool isDelayed) const
{
    GameAccessor::Dispatch(
        SendSingleEventCommand{.eventName = Owner().Name() + std::string(suffix), .isDelayed = isDelayed});
}

void MailTilePoolWidget::AddTile(int index, const ButtonCallback& onClicked)
{
    Super::AddTile(index, onClicked);
    // The base call has to come first, since the new tile is taken from the end of the list.
    MailTileWidget& tile = *_tiles.back();
    tile.Init(index);
    tile.ontileClicked().Bind(onClicked);
}

void MailTilePoolWidget::OnDestroy()
{
    // The signals are released before the base class cleans up, while the list can still be
    // walked; empty handles are skipped.
    for (const Handle<MailTileWidget>& tile : _tiles) {
        if (tile) {
            tile->ontileClicked().Dispose();
        }
    }
    Super::OnDestroy();
}

} // namespace Halberd
