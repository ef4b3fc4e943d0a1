#pragma once

#include "framework/signals/Signal.h"
#include "game/ui/toolkit/buttons/ButtonStateContext.h"
#include "game/ui/toolkit/pools/TilePoolWidget.h"

namespace Halberd {

class CustomText;
class HB_StandardButton;

/// One place of the find-item screen's list: a mission, a milestone or a store offer, with its title, a line under
/// it and one button. The button reports the tile's index; a locked tile's button is disabled.
class FindItemTileWidget final : public Component
{
    DECLARE_TYPE(FindItemTileWidget, Component);

public:
    static void Describe(TypeBuilder<FindItemTileWidget>& type);

    void Init(int index);
    void SetTile(const std::string& title, const std::string& subtitle, const std::string& buttonTitle, bool isLocked);

    Signal<int> onClicked;

private:
    void OnDestroy() override;
    void OnButtonClicked(int);

    Handle<CustomText> _title;
    Handle<CustomText> _subtitle;
    Handle<HB_StandardButton> _button;
    int _index = 0;
};

/// The find-item screen's tiles; each reports its taps to the callback it was made with.
class FindItemTilePoolWidget final : public TilePoolWidget<FindItemTileWidget, ButtonCallback>
{
    DECLARE_TYPE(FindItemTilePoolWidget, TilePoolWidget);

public:
    void AddTile(int index, const ButtonCallback& onClicked) override;

private:
    void OnDestroy() override;
};

} // namespace Halberd
