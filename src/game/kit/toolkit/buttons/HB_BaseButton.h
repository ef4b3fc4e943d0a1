#pragma once

#include "base/math/Vector.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/kit/toolkit/buttons/ButtonStateContext.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"
#include "game/kit/toolkit/buttons/HB_AbstractStateButton.h"
#include "game/presentation/buttons/AbstractStateButton.h"

namespace Engine {
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

/// The button that nearly all others derive from. It sends a UI event for each state that it enters, and by itself has
/// the coloured states NORMAL, SELECTED and LOCK.
class HB_BaseButton : public HB_AbstractStateButton
{
    DECLARE_TYPE(HB_BaseButton, HB_AbstractStateButton);

public:
    static void Describe(TypeBuilder<HB_BaseButton>& type);

    /// Adds the states. The template's look stays until the current state is set or changed.
    void InitButton() final;
    bool IsInitialized() const { return _isInitialized; }

    /// Null where there is none.
    virtual Text* GetText(int index) { return Graphics().TextAt(index); }

    /// An empty title hides the text. A state with a title of its own writes that again when it is next painted.
    void RefreshTitle(const ReadableText& newTitle);
    void RefreshTitleColor(Color color);
    void RefreshTitleScale(Vector3 scale);

    /// Sends the event of the current state again.
    void RefreshEvents() const { SendButtonStateUIEvents(); }

protected:
    void OnEnable() override;
    void OnStateChanged() override;
    void OnCustomSetState(HB_ButtonState& state, const ButtonStateContext& context) override;

    virtual void InitStates();
    virtual void AdditionalInitialisation() {}
    /// Each announces its state to the scene's animations, delayed. A subclass may announce a state otherwise.
    virtual void SendNormalStateEvent() const { SendStateEvent(ButtonStateEnum::NORMAL); }
    virtual void SendLockStateEvent() const { SendStateEvent(ButtonStateEnum::LOCK); }
    virtual void SendDisabledStateEvent() const { SendStateEvent(ButtonStateEnum::DISABLED); }
    virtual void SendCallToActionStateEvent() const { SendStateEvent(ButtonStateEnum::CALL_TO_ACTION); }
    virtual void SendSelectedStateEvent() const { SendStateEvent(ButtonStateEnum::SELECTED); }
    virtual void SendCompletedStateEvent() const { SendStateEvent(ButtonStateEnum::COMPLETED); }
    virtual void SendNotEnoughStateEvent() const { SendStateEvent(ButtonStateEnum::NOT_ENOUGH); }
    virtual void SendLockNotEnoughStateEvent() const { SendStateEvent(ButtonStateEnum::LOCK_NOT_ENOUGH); }
    virtual void SendCooldownStateEvent() const { SendStateEvent(ButtonStateEnum::COOLDOWN); }
    virtual void SendSoonStateEvent() const { SendStateEvent(ButtonStateEnum::SOON); }
    virtual void SendHighlightStateEvent() const { SendStateEvent(ButtonStateEnum::HIGHLIGHT); }
    virtual void SendRefreshStateEvent() const { SendStateEvent(ButtonStateEnum::REFRESH); }
    virtual void SendBadActionStateEvent() const { SendStateEvent(ButtonStateEnum::BAD_ACTION); }
    /// Also runs when the current state is set again.
    virtual void OnCustomStateChanged(HB_ButtonState& state) {}

    template <class State = HB_ButtonState>
    void AddLook(ButtonStateId id, const ButtonStateLook& look)
    {
        AddState(New<State>(id, look));
    }

    Ref<Sprite> _background;

private:
    void SendButtonStateUIEvents() const;
    void SendStateEvent(ButtonStateEnum state) const;

    bool _isInitialized = false;
};

} // namespace Halberd
