#pragma once

namespace Engine {

/// "device refuses notifications" and "device allows notifications", which the desktop keeps across launches; "device
/// opens the game from notification "PVE_ENERGY"", a relaunch by a click on the delivered one; and the
/// condition "notification "PVE_ENERGY" scheduled" (or "delivered", or "shown"), by the notification's "Enum_Id".
/// They need Global<INotifications>() to be a DesktopNotifications with a RecordingDisplay.
void AddNotificationScriptWords();

} // namespace Engine
