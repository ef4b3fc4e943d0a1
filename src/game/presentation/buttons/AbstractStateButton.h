#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/presentation/buttons/AbstractButton.h"

namespace Halberd {

/// The id of a button's state: a ButtonStateEnum, a value of the button's own enumeration, or what a click reported.
struct ButtonStateId
{
    constexpr ButtonStateId(int id) : value(id) {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    constexpr ButtonStateId(Enum id) : value(static_cast<int>(id))
    {
    }

    bool operator==(const ButtonStateId&) const = default;

    int value;
};

/// One look of a state button.
class IButtonState : public Object
{
public:
    explicit IButtonState(ButtonStateId id) : stateId(id) {}

    /// Gives the button's graphics this look.
    virtual void Update(const ButtonGraphics& graphics) const = 0;

    ButtonStateId stateId;
    /// When false, the button ignores the pointer while this state is current.
    bool isInteractable = true;
};

/// A button with several looks, of which one is current. A click reports the current one's id.
class AbstractStateButton : public AbstractButton
{
    DECLARE_TYPE(AbstractStateButton, AbstractButton);

public:
    ButtonStateId CurrentStateId() const { return _currentStateId; }
    bool HasState(ButtonStateId id) const { return FindState(id) != nullptr; }

    /// The first state becomes current. False for null and for an id that is taken.
    bool AddState(Ref<IButtonState> state);

    /// False for an unknown id and for the current one. Before there is any state, the id is kept until its state is
    /// added.
    bool ChangeState(ButtonStateId id);

    void Click() override { onClick.Raise(_currentStateId.value); }
    bool IsInteractable() const override;

protected:
    virtual void OnStateChanged();

    /// Null when there is none, or when it is no T.
    template <class T = IButtonState>
    T* FindState(ButtonStateId id) const
    {
        const Ref<IButtonState>* state = _states.Find(id.value);
        return state ? Cast<T>(*state) : nullptr;
    }

    OrderedMap<int, Ref<IButtonState>> _states;

private:
    ButtonStateId _currentStateId = NO_ID;
    std::optional<ButtonStateId> _initialStateId;
};

} // namespace Halberd
