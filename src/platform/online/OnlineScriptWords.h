#pragma once

namespace Engine {

/// The condition "sent "notification.open"", or "sent "notification.open" with "pushNotif" 1", which holds once the
/// online services have sent such an event, with that member's value written as text; "sent once ..." holds while
/// exactly one was. It needs Global<OnlineServices>() to be LocalOnlineServices.
void AddOnlineScriptWords();

} // namespace Engine
