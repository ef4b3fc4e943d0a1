#pragma once

#include "base/object/Delegate.h"
#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/events/PointerHandlers.h"
#include "game/kit/toolkit/buttons/standard/HB_AbstractIndexedButton.h"

namespace Engine {
class Animator;
class Image;
class Material;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_ButtonState;
class HB_SwapContentButtonState;
class SwapColorMaterialBehaviour;
enum class StatusKind : std::uint32_t;

/// A switch of the order and tactic screens. Selected, it lights its background, gives its images their own colours
/// back and plays "Select"; otherwise its images are greyed.
class HB_OrderSwitchButton final : public HB_AbstractIndexedButton
{
    DECLARE_TYPE(HB_OrderSwitchButton, HB_AbstractIndexedButton);

public:
    /// Only the first behaviours of `swapColorMaterial` are used, and they must be there.
    static constexpr int SWAPPED_IMAGE_COUNT = 3;

    static void Describe(TypeBuilder<HB_OrderSwitchButton>& type);

    void SwapColorMaterial(bool isSelected);
    void ChangeIcon(Ref<Sprite> iconSprite);

private:
    void InitStates() override;
    void OnCustomStateChanged(HB_ButtonState& state) override;

    Handle<SceneObject> _selectionBackground;
    Handle<Animator> _animator;
    std::vector<Handle<SwapColorMaterialBehaviour>> _swapColorMaterial;
    Handle<Image> _icon;
};

/// An order slot, which shows the chosen order's image while NORMAL and an "add" image while LOCK.
class HB_SelectOrderButton final : public HB_AbstractIndexedButton
{
    DECLARE_TYPE(HB_SelectOrderButton, HB_AbstractIndexedButton);

public:
    static void Describe(TypeBuilder<HB_SelectOrderButton>& type);

    /// The state's content stays hidden until the state is current.
    void AddState(Ref<HB_SwapContentButtonState> state);

    /// Shows the icon in the fourth image of the button.
    void RefreshIcon(Ref<Sprite> icon);
    /// Null outside the image list.
    Image* GetIcon(int index);

private:
    void InitStates() override;
    void OnCustomStateChanged(HB_ButtonState& state) override;

    Handle<Image> _orderImage;
    Handle<Image> _addImage;
    Handle<CustomText> _orderText;
    Handle<SceneObject> _currentContentActive;
};

/// A soldier's portrait in the battle's order bar. It is no state button: a few flags (ready, locked, automatic, dead)
/// decide its colours and label, and it handles the pointer itself, without the click gate of the game's buttons.
class HB_SelectSoldierOrderButton final : public UIComponent, public PressHandler
{
    DECLARE_TYPE(HB_SelectSoldierOrderButton, UIComponent);

public:
    static void Describe(TypeBuilder<HB_SelectSoldierOrderButton>& type);

    void Init(Ref<Sprite> soldierPortrait, SceneObject& parent);
    void Ready(bool ready);
    void SetAvailability(bool available);
    void SetAuto(bool isAuto);
    void Lock();
    void Unlock();
    /// Only silence, stun and fear lock the slot.
    void SetStatus(StatusKind status);
    void RemoveStatus(StatusKind status);
    void Death();
    /// The image that lights when the soldier's ability is ready.
    void SetIcon(Image* icon);

    bool IsReady() const { return _readyState && !_locked; }
    bool OnAuto() const { return _onAuto; }
    bool IsInteractable() const { return _interactable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Delegate<void(const PointerEvent&)> OnClick;

private:
    void SetLabel(std::string_view text) const;

    Handle<Image> _background;
    Handle<Image> _soldier;
    Handle<SceneObject> _death;
    Ref<Material> _desaturateMaterial;
    Handle<SceneObject> _ready;
    Handle<Image> _readyBG;
    Handle<Image> _readyBorder;
    Handle<SceneObject> _auto;
    Handle<Image> _icon;
    bool _readyState = false;
    bool _locked = false;
    bool _onAuto = false;
    Color _currentBGColor;
    Color _normalBGColor{0, 0, 0, 0.6f};
    Color _disabledBGColor{0, 0, 0, 0.35f};
    Color _currentPortraitColor;
    Color _normalPortraitColor = Color::WHITE;
    Color _disabledPortraitColor{1, 1, 1, 0.35f};
    Color _normalIconColor{1, 1, 1, 0.3f};
    Color _readyIconColor = Color::WHITE;
    bool _interactable = true;
};

} // namespace Halberd
