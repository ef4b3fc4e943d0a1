#pragma once

#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"

namespace Halberd {

class AbstractButton;

/// The buttons whose clicks the tutorial can hear, and the one that it waits for.
class ButtonsModel final : public StateModel
{
    DECLARE_TYPE(ButtonsModel, StateModel);

public:
    /// False for null and for a button that is there already.
    bool AddButton(AbstractButton* button);
    void NotifyButtonClicked(AbstractButton& button) { buttonClicked.Execute(button); }

    /// A button that has been destroyed may still be listed.
    const std::vector<Handle<AbstractButton>>& Buttons() const { return _buttons; }

    /// Also takes from the buttons every click listener that code has added.
    void Reset() override;

    Signal<AbstractButton&> buttonClicked;
    Signal<AbstractButton&> buttonAdded;

    /// While there is one, only the buttons of its object click.
    Handle<AbstractButton> targetButtonToWait;

private:
    std::vector<Handle<AbstractButton>> _buttons;
};

} // namespace Halberd
