#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Image;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_BaseButton;

/// One battle of the war in the battle information popup: fought, the next to fight, or still out of reach.
class GPVPBattleTileWidget final : public Component
{
    DECLARE_TYPE(GPVPBattleTileWidget, Component);

public:
    enum class STATE
    {
        NORMAL = 0,
        COMPLETED = 1,
        LOCKED = 2,
    };

    static void Describe(TypeBuilder<GPVPBattleTileWidget>& type);

    void InitTile(int tileIndex, const std::string& title);
    void SetTile(STATE state, bool isSelected);

    Signal<int> onSelected;

private:
    void OnDestroy() override;
    void OnTileClicked(int);

    Handle<Image> _lockIcon;
    Handle<Image> _completeIcon;
    Handle<Image> _border;
    Handle<CustomText> _title;
    Handle<HB_BaseButton> _tileButton;
    int _tileIndex = 0;
};

} // namespace Halberd
