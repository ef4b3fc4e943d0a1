#pragma once

#include "base/signals/Signal.h"
#include "engine/ui/canvas/UIComponent.h"
#include "game/kit/toolkit/buttons/ButtonStateContext.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_BaseButton;

/// One mail of the inbox's list: its icon, title, subject and the time left before it expires. It reports a tap with
/// its index. A title longer than its box is cut short with "...", again whenever the tile changes its size.
class MailTileWidget final : public UIComponent
{
    DECLARE_TYPE(MailTileWidget, UIComponent);

public:
    static void Describe(TypeBuilder<MailTileWidget>& type);

    void Init(int index);
    void SetMailTile(const std::string& mailTitle, const ReadableText& mailSubject, Ref<Sprite> mailIcon,
                     bool isSelected, bool isImportant);
    void SetMailAsRead();
    void SetMailAsUnRead();
    void SetExpiryTime(const std::string& text, Color colour);

    Signal<int>& ontileClicked() { return _onTileClicked; }

private:
    void OnDestroy() override;
    void OnRectChanged() override;
    void OnClicked(int);
    void FitTitle();
    void SendEvent(std::string_view suffix, bool isDelayed) const;

    Handle<Image> _background;
    Handle<Image> _border;
    Handle<Image> _mailIcon;
    Handle<CustomText> _mailTitle;
    Handle<CustomText> _mailSubject;
    Handle<CustomText> _expireTime;

    Handle<HB_BaseButton> _tileButton;
    /// The title as the player would read it whole, before it is cut to its box.
    std::string _fullTitle;
    int _mailIndex = 0;
    Signal<int> _onTileClicked;
};

/// The inbox's tiles; each is told its index, and reports its taps to the callback it was made with.
class MailTilePoolWidget final : public TilePoolWidget<MailTileWidget, ButtonCallback>
{
    DECLARE_TYPE(MailTilePoolWidget, TilePoolWidget);

public:
    void AddTile(int index, const ButtonCallback& onClicked) override;

private:
    void OnDestroy() override;
};

} // namespace Halberd
