/*
 * Plays a one-shot sound for each click of the button on the same object, but only after the sound
 * bank has loaded. The view asks to be told of the load when it is ready, and starts listening to
 * the button from that callback. On destruction it withdraws the request and stops listening.
 */
#include "game/kit/toolkit/buttons/HBButtonFMODView.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/kit/toolkit/buttons/HB_AbstractStateButton.h"
#include "game/kit/toolkit/buttons/standard/HB_AbstractIndexedButton.h"
#include "game/presentation/sound/SoundCommands.h"

#include <fmt/format.h>

namespace Halberd {

void HBButtonFMODView::Describe(TypeBuilder<HBButtonFMODView>& type)
{
    type.Field("bank", &Self::bank);
    type.Field("fmodPaths", &Self::fmodPaths);
}

void HBButtonFMODView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _button = GetComponent<AbstractButton>();
    GameAccessor::Dispatch(ActionOnSoundLoadedCommand{.bankName = bank, .action = {this, &Self::FMODBankLoaded}});
}

void HBButtonFMODView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // The bank may load after the view has gone.
    GameAccessor::Dispatch(StopActionOnSoundLoadedCommand{.bankName = bank, .action = {this, &Self::FMODBankLoaded}});
    FollowButton(false);
}

void HBButtonFMODView::FMODBankLoaded(const std::string& loadedBank)
{
    FollowButton(true);
}

// Repeated calls with the same value do nothing, so a bank reported twice still gives one sound
// per click. The event is picked in the same way for adding and removing, so the handler comes off
// the event it was put on.
void HBButtonFMODView::FollowButton(bool follows)
{
    if (!_button || _isListening == follows) {
        return;
    }
    _isListening = follows;
    // A state button's immediate event comes before its state's listeners, so the sound goes before what they queue.
    UIEvent<int>* event = &_button->onClick;
    if (auto* stateButton = Cast<HB_AbstractStateButton>(_button.Get())) {
        event = &stateButton->onClickImmediate;
    }
    if (follows) {
        event->Add({this, &Self::OnClickHandler});
    } else {
        event->Remove({this, &Self::OnClickHandler});
    }
}

void HBButtonFMODView::OnClickHandler(int state)
{
    // An indexed button's reported number is replaced by its current state id, because the paths
    // are listed by id.
    if (auto* indexed = Cast<HB_AbstractIndexedButton>(_button.Get())) {
        state = indexed->CurrentStateId().value;
    }
    // A button without states reports -1, which becomes entry 0; state 2 plays entry 2 and needs
    // at least three paths.
    const int entry = std::max(state, 0);
    if (!HasIndex(fmodPaths, entry)) {
        LiveLogger::LogWarning(fmt::format("Wrong FMOD Event data on {}", Owner().Name()));
        return;
    }
    GameAccessor::Dispatch(OneShotSoundCommand{.soundPath = "event:/" + fmodPaths[entry]});
}

} // namespace Halberd
