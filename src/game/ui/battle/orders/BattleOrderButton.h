#pragma once

#include "base/signals/Signal.h"
#include "game/presentation/buttons/AbstractStateButton.h"
#include "game/ui/battle/orders/OrderButtonTutorial.h"

#include <cstdint>
#include <limits>

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Quillon {
class Timer;
}

namespace Halberd {

/// The order button of the battle HUD whose looks an animator plays. It shows one order of a side and reports
/// presses, releases and clicks with the order's id; the order panel drives it and keeps every timing rule.
class BattleOrderButton final : public AbstractStateButton
{
    DECLARE_TYPE(BattleOrderButton, AbstractStateButton);

public:
    enum class ButtonStateEnum
    {
        LOCKED,
        READY,
        ACTIVE
    };

    static constexpr std::uint32_t NO_ORDER = std::numeric_limits<std::uint32_t>::max();

    static void Describe(TypeBuilder<BattleOrderButton>& type);

    void Click() override;
    void Press(bool isPressed) override;

    void SetClickable(bool isClickable) { _isClickable = isClickable; }

    /// Shows the body, and plays it in with a cooldown unless the fill is full.
    void SetAppearing();
    void SetDisappearing();
    void Hold(bool isHeld);
    void Lock(bool isLocked);

    void Target();
    void Validate();
    void Cancel();
    void Cooldown();
    /// Also fills the cooldown.
    void Ready();

    /// The fill grows with the time spent, and the text counts the whole seconds left.
    void SetCooldown(const Quillon::Timer& timer);
    /// The fill empties while the order runs.
    void SetLockingTime(const Quillon::Timer& timer);

    void Pause();
    void Unpause();

    void StartCooldownOverFeedback();
    void StartEmphasisFeedback();

    /// Makes the button the tutorial's element "battle_order_" + index, once.
    void InitTutorial(int index) { _tutorial.Init(*this, index); }

    Image& CooldownImage() const;
    Image& OrderIconImage() const;
    Image& GlitchOrderIconImage() const;
    const std::vector<Handle<Image>>& TeamGraphics() const { return _teamGraphics; }

    std::uint32_t orderId = NO_ORDER;
    Signal<BattleOrderButton&, std::uint32_t> pressed;
    Signal<BattleOrderButton&, std::uint32_t> released;
    Signal<BattleOrderButton&, std::uint32_t> clicked;

protected:
    void OnCreate() override;
    void OnStateChanged() override;

private:
    void Fire(int triggerCode) const;

    Handle<Animator> _animator;
    Handle<SceneObject> _root;
    Handle<Image> _holdFeedback;
    Handle<Image> _lockFeedback;
    Handle<Image> _cooldownImage;
    Handle<Text> _cooldownText;
    Handle<Image> _orderIconImage;
    Handle<Image> _glitchOrderIconImage;
    std::vector<Handle<Image>> _teamGraphics;

    int _appearTriggerCode = 0;
    int _appearCooldownTriggerCode = 0;
    int _targetTriggerCode = 0;
    int _validateTriggerCode = 0;
    int _cancelTriggerCode = 0;
    int _readyTriggerCode = 0;
    int _cooldownTriggerCode = 0;
    bool _isClickable = true;
    OrderButtonTutorial _tutorial;
};
ENUM_NAMES(BattleOrderButton::ButtonStateEnum, LOCKED, READY, ACTIVE)

/// A look of a battle order button: it only shows or hides the ready marker, the button's third image.
class BattleOrderButtonState final : public IButtonState
{
public:
    BattleOrderButtonState(ButtonStateId id, bool displaysReady, bool interactable = true);

    void Update(const ButtonGraphics& graphics) const override;

    bool displayReady;
};

} // namespace Halberd
