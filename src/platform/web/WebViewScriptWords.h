#pragma once

namespace Engine {

/// What a player does on the web page that the game shows, and what it shows. It needs Global<WebViews>() to make
/// RecordingWebViews.
/// - `web page fills "subject" with "My squad is gone"`, `web page submits`, `web page follows "exit://"`: fill a
///   field of the page's form, send the form, follow one of the page's links.
/// - `web page shows "Ticket created"`: holds while a page is shown whose words hold the text; `web page closed` while
///   no page is.
void AddWebViewScriptWords();

} // namespace Engine
