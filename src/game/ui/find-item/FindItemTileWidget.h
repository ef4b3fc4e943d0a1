#pragma once

#include "base/signals/Signal.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/ui/toolkit/buttons/ButtonStateContext.h"
#include "game/ui/toolkit/pools/TilePoolWidget.h"

namespace Halberd {

class CustomText;
class HB_StandardButton;

/// One place of the find-item screen's list: a mission, a milestone or a store offer, with its title, a line under
/// it and its button, and for a mission an instant-clear button. Both report the tile's index; a locked tile's
/// buttons are disabled.
class FindItemTileWidget final : public Component
{
    DECLARE_TYPE(FindItemTileWidget, Component);

public:
    static void Describe(TypeBuilder<FindItemTileWidget>& type);

    void Init(int index);
    void SetTile(const std::string& title, const std::string& subtitle, const std::string& buttonTitle, bool isLocked);

    /// Shows the instant-clear button, playable in the NORMAL state only.
    void SetClearButton(const std::string& title, ButtonStateEnum state);
    void HideClearButton();

    Signal<int> onClicked;
    Signal<int> onClearClicked;

private:
    void OnDestroy() override;
    void OnButtonClicked(int);
    void OnClearButtonClicked(int);

    Handle<CustomText> _title;
    Handle<CustomText> _subtitle;
    Handle<HB_StandardButton> _button;
    Handle<HB_StandardButton> _clearButton;
    int _index = 0;
};

/// The find-item screen's tiles; each reports its taps and instant clears to the callbacks it was made with.
class FindItemTilePoolWidget final
    : public TilePoolWidget<FindItemTileWidget, std::pair<ButtonCallback, ButtonCallback>>
{
    DECLARE_TYPE(FindItemTilePoolWidget, TilePoolWidget);

public:
    void AddTile(int index, const std::pair<ButtonCallback, ButtonCallback>& callbacks) override;

private:
    void OnDestroy() override;
};

} // namespace Halberd
