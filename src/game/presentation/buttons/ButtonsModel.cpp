#include "game/presentation/buttons/ButtonsModel.h"

#include "base/containers/Lists.h"
#include "game/presentation/buttons/AbstractButton.h"

namespace Halberd {

bool ButtonsModel::AddButton(AbstractButton* button)
{
    std::erase(_buttons, nullptr);
    const Handle<AbstractButton> added = button;
    if (!added || !AddUnique(_buttons, added)) {
        return false;
    }
    button->onClick.Add({this, [this, added](int) {
                             if (added) {
                                 NotifyButtonClicked(*added);
                             }
                         }});
    buttonAdded.Execute(*button);
    return true;
}

void ButtonsModel::Reset()
{
    for (const Handle<AbstractButton>& button : std::exchange(_buttons, {})) {
        if (button) {
            button->onClick.Clear();
        }
    }
}

} // namespace Halberd
