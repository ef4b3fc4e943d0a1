#pragma once

#include "base/math/Vector.h"
#include "game/kit/toolkit/buttons/standard/HB_AbstractIndexedButton.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

enum class CraftableItemStateEnum;

/// A gear piece of the soldier sheet: its state and icon follow the piece's crafting state.
class GearButton final : public HB_AbstractIndexedButton
{
    DECLARE_TYPE(GearButton, HB_AbstractIndexedButton);

public:
    static void Describe(TypeBuilder<GearButton>& type);

    std::uint32_t ItemId() const { return _itemId; }
    void SetItemId(std::uint32_t itemId) { _itemId = itemId; }

    void RefreshAvailableAction(CraftableItemStateEnum craftingState);
    /// No sprite hides the icon.
    void RefreshIcon(Ref<Sprite> icon, Color color);
    /// The piece that the slot takes, drawn faintly under the state's icon so that an empty or locked slot still
    /// says what goes in it; an equipped slot's icon is the piece itself, so it hides there.
    void RefreshPiece(Ref<Sprite> piece);
    /// Null outside the image list.
    Image* GetIcon(int index);

private:
    void InitStates() override;
    void OnCustomStateChanged(HB_ButtonState& state) override;

    int _smallHeight = 52;
    int _bigHeight = 52;
    Ref<Sprite> _addIcon;
    Ref<Sprite> _findIcon;
    Ref<Sprite> _lockIcon;
    Ref<Sprite> _findBackground;
    Handle<Image> _piece;
    Vector2 _newSize{1, 1};
    std::uint32_t _itemId = 0;
};

} // namespace Halberd
