#pragma once

namespace Engine {

/// What a player does on the web page that the game shows, and what it shows, in whichever view of the desktop shows
/// it.
/// - `web page fills "subject" with "My squad is gone"`, `web page submits`, `web page follows "exit://"`: fill a
///   field of the page's form, send the form, follow one of the page's links. In a view that runs the page's scripts,
///   a script of the page does each.
/// - `web page types "My squad" into "subject"`: taps the field and types the text on the keyboard, and fails unless
///   the field takes it.
/// - `web page shows "Ticket created"`: holds while a page is shown whose words hold the text; `web page closed` while
///   no page is; `web page sent "ticket://1/*"` once the page has handed the game such an address.
void AddWebViewScriptWords();

} // namespace Engine
