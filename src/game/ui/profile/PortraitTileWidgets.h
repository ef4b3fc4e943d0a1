#pragma once

#include "base/signals/Signal.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/presentation/buttons/AbstractButton.h"

namespace Engine {
class Material;
}

namespace Halberd {

class BadgeNotificationWidget;

/// A portrait of the portrait choice: greyed and padlocked while the player does not own it, marked while selected. A
/// click gives its place in the list, and so does a press, held or let go.
class PlayerProfilePortraitsCollectionItemTileWidget final : public AbstractButton
{
    DECLARE_TYPE(PlayerProfilePortraitsCollectionItemTileWidget, AbstractButton);

public:
    static void Describe(TypeBuilder<PlayerProfilePortraitsCollectionItemTileWidget>& type);

    void Populate(Ref<Sprite> portrait, bool locked, int index);

    bool IsLocked() const;
    void SetLocked(bool isLocked);
    bool Selected() const;
    void SetSelected(bool isSelected);
    BadgeNotificationWidget& BadgeNotification() const;
    int Index() const { return _index; }

    void Click() override { onClick.Raise(_index); }
    void Press(bool isPressed) override { onPressSignal.Execute(isPressed, _index); }

    /// Pressed or released, and the tile's index.
    Signal<bool, int> onPressSignal;

private:
    Handle<Image> _portrait;
    Handle<SceneObject> _selectionObject;
    Handle<SceneObject> _lock;
    Ref<Material> _desaturateMaterial;
    /// A copy of the above with its grey look switched on, made on first need.
    Ref<Material> _greyMaterial;
    Handle<BadgeNotificationWidget> badgeNotification;
    int _index = -1;
};

class PlayerProfilePortraitsCollectionTilePoolWidget final
    : public TilePoolWidget<PlayerProfilePortraitsCollectionItemTileWidget>
{
    DECLARE_TYPE(PlayerProfilePortraitsCollectionTilePoolWidget, TilePoolWidget);
};

} // namespace Halberd
