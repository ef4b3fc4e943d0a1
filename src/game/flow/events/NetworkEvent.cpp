/*
 * Sets up what a server request needs for its outcome and shows soft errors to the player. An
 * event holding a button shows the text there as floating text; one built with callbacks has no
 * button and so falls back to a popup, looked up by name in the type registry.
 */
#include "game/flow/events/NetworkEvent.h"

#include "base/object/Global.h"
#include "base/types/TypeRegistry.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "framework/popups/PopupManager.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"

namespace Halberd {

namespace {

// Must equal the name the popup's type is registered under; otherwise the lookup gives null and
// the error ends up only in the log.
constexpr char SOFT_ERROR_POPUP[] = "SoftErrorPopup";

/// The popup is found by name, since the events know no screen.
void OpenSoftErrorPopup(const PlayerSessionModel& session)
{
    const TypeInfo* popupType = Global<TypeRegistry>().Find(SOFT_ERROR_POPUP);
    if (!popupType) {
        LiveLogger::LogWarning("There is no popup to show the soft error: " + session.softErrorDescription);
        return;
    }
    GameAccessor::Popup().Show(*popupType, [](IPopup&) {});
}

} // namespace

NetworkEvent::NetworkEvent(int id, Action success, Action failed)
    : TesselEvent(id), success(std::move(success)), failed(std::move(failed))
{
}

NetworkEvent::NetworkEvent(int id, Handle<SceneObject> button, const TypeInfo* applicationState)
    : TesselEvent(id), softErrorApplicationState(applicationState), _softErrorButtonTransform(button)
{
}

void NetworkEvent::OnSoftErrorCatched(int, const PlayerSessionModel& session)
{
    if (!_softErrorButtonTransform) {
        OpenSoftErrorPopup(session);
        return;
    }
    GameAccessor::Dispatch(
        DisplayFloatingTextCommand{.transform = _softErrorButtonTransform, .text = session.softErrorDescription});
}

} // namespace Halberd
