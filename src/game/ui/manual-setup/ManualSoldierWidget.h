#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class SoldierConfig;

/// A soldier's slot in the QA tool's team set-up, in the team or in the collection: a portrait and a name, a mark for
/// the edited slot, and a button that empties the slot.
class ManualSoldierWidget final : public Component
{
    DECLARE_TYPE(ManualSoldierWidget, Component);

public:
    static void Describe(TypeBuilder<ManualSoldierWidget>& type);

    bool isEmpty() const { return !_soldier; }

    /// 0 when empty.
    uint32_t soldierId() const;
    int index() const { return _index; }

    void SetSoldier(int index, Ref<SoldierConfig> soldier, Ref<Sprite> soldierIcon);

    /// Without a soldier, no portrait and no name.
    void Refresh(Ref<SoldierConfig> soldier, Ref<Sprite> soldierIcon);
    void Select();
    void Unselect();
    void AllowEmptySlotButton();
    void DisallowEmptySlotButton();

    Signal<ManualSoldierWidget&, int> onEmptySlotClick;
    Signal<ManualSoldierWidget&, int> onSoldierClick;

private:
    void OnStart() override;
    void OnEmptySlotClicked();
    void OnWidgetClicked();

    Handle<Image> _soldierImage;
    Handle<Text> _soldierName;
    Handle<Button> _emptySlotButton;
    Handle<Button> _widgetButton;
    int _index = 0;
    Ref<SoldierConfig> _soldier;
};

} // namespace Halberd
