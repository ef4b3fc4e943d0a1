#include "game/presentation/buttons/AbstractStateButton.h"

namespace Halberd {

bool AbstractStateButton::AddState(Ref<IButtonState> state)
{
    if (!state || HasState(state->stateId)) {
        return false;
    }
    const ButtonStateId id = state->stateId;
    const bool isFirst = _states.IsEmpty();
    _states.Add(id.value, std::move(state));
    if (isFirst || id == _initialStateId) {
        _currentStateId = id;
        OnStateChanged();
    }
    return true;
}

bool AbstractStateButton::ChangeState(ButtonStateId id)
{
    if (_states.IsEmpty()) {
        _initialStateId = id;
        return true;
    }
    if (id == _currentStateId || !HasState(id)) {
        return false;
    }
    _currentStateId = id;
    OnStateChanged();
    return true;
}

bool AbstractStateButton::IsInteractable() const
{
    const IButtonState* state = FindState(_currentStateId);
    return Super::IsInteractable() && (!state || state->isInteractable);
}

void AbstractStateButton::OnStateChanged()
{
    if (const IButtonState* state = FindState(_currentStateId)) {
        state->Update(Graphics());
    }
}

} // namespace Halberd
