/*
 * Shows web pages in a borderless GTK window that is kept over the game's window, and lets a
 * scripted play work them. WebKit's signals and script results do not call the game directly: they
 * are queued in their view, and Pump, which runs in the input phase of the frame, first runs the
 * toolkit's events, then places each view and delivers its queue. The scripted actions instead run
 * scripts and wait for their answers by running the toolkit themselves, while the views' events
 * stay queued for the next Pump. WebKitViews must find the toolkit available before a view is
 * made, and it owns the browser context that its views share.
 */
#include "platform/web/WebKitView.h"

#include "base/Error.h"
#include "base/json/Json.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/text/Numbers.h"
#include "base/text/Utf8.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/textures/Bitmap.h"
#include "platform/SharedLibrary.h"
#include "platform/graphics/DesktopDisplay.h"
#include "platform/web/DesktopInput.h"
#include "platform/web/DesktopToolkit.h"
#include "platform/web/UrlSchemes.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <gdk/gdkx.h>
#include <memory>
#include <thread>
#include <webkit2/webkit2.h>

namespace Engine {
namespace {

/// The functions of the browser engine, its toolkit, their object system and their drawing library that the web views
/// and the desktop's input call. They are opened when a windowed game first asks whether it can show pages, not with
/// the game: with the 160 libraries that they link, loading them took a tenth of a second of every launch, and a run
/// without a window has the recording view.
struct WebKitLibraries
{
    SharedLibrary library{"libwebkit2gtk-4.1.so.0", "Web pages cannot be shown in a window"};

    LIBRARY_FUNCTION(library, gtk_init_check);
    LIBRARY_FUNCTION(library, gtk_window_new);
    LIBRARY_FUNCTION(library, gtk_window_set_decorated);
    LIBRARY_FUNCTION(library, gtk_window_set_skip_taskbar_hint);
    LIBRARY_FUNCTION(library, gtk_window_set_keep_above);
    LIBRARY_FUNCTION(library, gtk_window_present);
    LIBRARY_FUNCTION(library, gtk_window_move);
    LIBRARY_FUNCTION(library, gtk_window_resize);
    LIBRARY_FUNCTION(library, gtk_container_add);
    LIBRARY_FUNCTION(library, gtk_widget_show);
    LIBRARY_FUNCTION(library, gtk_widget_hide);
    LIBRARY_FUNCTION(library, gtk_widget_destroy);
    LIBRARY_FUNCTION(library, gtk_widget_get_visible);
    LIBRARY_FUNCTION(library, gtk_widget_get_window);
    LIBRARY_FUNCTION(library, gdk_window_get_origin);
    LIBRARY_FUNCTION(library, webkit_website_data_manager_new);
    LIBRARY_FUNCTION(library, webkit_web_context_new_with_website_data_manager);
    LIBRARY_FUNCTION(library, webkit_web_view_new_with_context);
    LIBRARY_FUNCTION(library, webkit_web_view_load_uri);
    LIBRARY_FUNCTION(library, webkit_web_view_load_html);
    LIBRARY_FUNCTION(library, webkit_web_view_evaluate_javascript);
    LIBRARY_FUNCTION(library, webkit_web_view_evaluate_javascript_finish);
    LIBRARY_FUNCTION(library, webkit_web_view_can_go_back);
    LIBRARY_FUNCTION(library, webkit_web_view_go_back);
    LIBRARY_FUNCTION(library, webkit_web_view_get_uri);
    LIBRARY_FUNCTION(library, webkit_web_view_stop_loading);
    LIBRARY_FUNCTION(library, webkit_web_view_is_loading);
    LIBRARY_FUNCTION(library, webkit_web_view_get_snapshot);
    LIBRARY_FUNCTION(library, webkit_web_view_get_snapshot_finish);
    LIBRARY_FUNCTION(library, webkit_policy_decision_ignore);
    LIBRARY_FUNCTION(library, webkit_navigation_policy_decision_get_navigation_action);
    LIBRARY_FUNCTION(library, webkit_navigation_action_get_request);
    LIBRARY_FUNCTION(library, webkit_uri_request_get_uri);
    LIBRARY_FUNCTION(library, webkit_network_error_quark);
    LIBRARY_FUNCTION(library, webkit_policy_error_quark);
    LIBRARY_FUNCTION(library, jsc_value_is_undefined);
    LIBRARY_FUNCTION(library, jsc_value_is_null);
    LIBRARY_FUNCTION(library, jsc_value_to_string);
    LIBRARY_FUNCTION(library, cairo_surface_flush);
    LIBRARY_FUNCTION(library, cairo_image_surface_get_width);
    LIBRARY_FUNCTION(library, cairo_image_surface_get_height);
    LIBRARY_FUNCTION(library, cairo_image_surface_get_stride);
    LIBRARY_FUNCTION(library, cairo_image_surface_get_data);
    LIBRARY_FUNCTION(library, cairo_surface_destroy);
    LIBRARY_FUNCTION(library, g_error_matches);
    LIBRARY_FUNCTION(library, g_error_free);
    LIBRARY_FUNCTION(library, g_free);
    LIBRARY_FUNCTION(library, g_object_ref);
    LIBRARY_FUNCTION(library, g_object_unref);
    LIBRARY_FUNCTION(library, g_signal_connect_data);
    LIBRARY_FUNCTION(library, g_signal_handlers_disconnect_matched);
    LIBRARY_FUNCTION(library, g_main_context_iteration);
    LIBRARY_FUNCTION(library, g_cancellable_new);
    LIBRARY_FUNCTION(library, g_cancellable_cancel);
    LIBRARY_FUNCTION(library, g_io_error_quark);
    LIBRARY_FUNCTION(library, g_resolver_error_quark);
    LIBRARY_FUNCTION(library, gdk_display_get_default);
    LIBRARY_FUNCTION(library, gdk_x11_display_get_type);
    LIBRARY_FUNCTION(library, gdk_x11_display_get_xdisplay);
    LIBRARY_FUNCTION(library, gdk_unicode_to_keyval);
    LIBRARY_FUNCTION(library, g_type_check_instance_is_a);
};

const WebKitLibraries& WebKit()
{
    return LibraryTable<WebKitLibraries>();
}

/// The toolkit's checked casts call its type functions; these views know what they made.
GtkWindow* AsWindow(GtkWidget* window)
{
    return reinterpret_cast<GtkWindow*>(window);
}

GtkContainer* AsContainer(GtkWidget* window)
{
    return reinterpret_cast<GtkContainer*>(window);
}

GtkWidget* AsWidget(WebKitWebView* page)
{
    return reinterpret_cast<GtkWidget*>(page);
}

/// The views that live, in the order made, whose events Pump hands on.
std::vector<WebKitView*> liveViews;

/// So that a frame never waits on a page that keeps the toolkit busy.
constexpr int MOST_EVENTS_PER_PUMP = 200;

// Compares addresses without reading the view, so it may be asked about one that has been
// destroyed.
bool IsLive(const WebKitView* view)
{
    return std::ranges::find(liveViews, view) != liveViews.end();
}

/// A load that was stopped, by the player, by a newer load or because a registered scheme took the navigation, is no
/// failure to report.
bool IsStopped(const GError* error)
{
    return WebKit().g_error_matches(error, WebKit().webkit_network_error_quark(), WEBKIT_NETWORK_ERROR_CANCELLED) ||
           WebKit().g_error_matches(error, WebKit().webkit_policy_error_quark(),
                                    WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
}

// Error codes are numbered within their domain, so the domain is compared along with the code. Any
// failure to resolve a name counts as unreachable; of the I/O errors only the four below do.
bool IsUnreachable(const GError* error)
{
    if (error->domain == WebKit().g_resolver_error_quark()) {
        return true;
    }
    return std::ranges::any_of(
        std::initializer_list<int>{G_IO_ERROR_CONNECTION_REFUSED, G_IO_ERROR_HOST_UNREACHABLE,
                                   G_IO_ERROR_NETWORK_UNREACHABLE, G_IO_ERROR_TIMED_OUT},
        [&](int code) { return WebKit().g_error_matches(error, WebKit().g_io_error_quark(), code); });
}

/// The text that a script's value gives in a page, and nothing for no value.
std::string ScriptValueText(JSCValue* value)
{
    // Turned into a string, these would read "undefined" and "null", which a caller could not tell
    // from real text.
    if (WebKit().jsc_value_is_undefined(value) || WebKit().jsc_value_is_null(value)) {
        return {};
    }
    char* text = WebKit().jsc_value_to_string(value);
    std::string result = text ? text : "";
    // The string belongs to the caller and comes from the toolkit's allocator, so it goes back
    // there.
    WebKit().g_free(text);
    return result;
}

/// Real time that a play waits for the page to answer it, and for a tap to land before the keys follow.
constexpr auto ANSWER_TIME = std::chrono::seconds(10);
constexpr auto TAP_TIME = std::chrono::milliseconds(200);

/// Runs the desktop toolkit's events until `isDone`, or until the time is up; the views' events wait for the frame.
template <class Condition>
bool RunToolkitUntil(Condition isDone, std::chrono::steady_clock::duration time = ANSWER_TIME)
{
    // The condition is asked before each step and once more at the end, so it has to bear being
    // asked again after it was true. An answer that comes with the last event still counts.
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (!isDone() && std::chrono::steady_clock::now() < deadline) {
        // The iteration does not block, and reports whether it handled an event. When there was
        // none, the short sleep keeps the wait from taking a whole processor core.
        if (!WebKit().g_main_context_iteration(nullptr, FALSE)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    return isDone();
}

/// The text as a string of a script, quotes and all.
std::string ScriptText(const std::string& text)
{
    // A JSON string is also a valid string literal of a script, with quotes, backslashes and line
    // breaks escaped, so the text cannot end the literal early.
    return Json(text).ToText();
}

/// A script's answer, which outlives a play that stopped waiting for it.
struct Answer
{
    // The text is set by a script that succeeded, even if it is empty, so a missing text on a
    // finished answer means failure and the error says why.
    bool isDone = false;
    std::optional<std::string> text;
    std::string error;
};

/// The field of the page's forms by its name, or a script's null.
std::string FieldScript(const std::string& field)
{
    // The name is escaped twice, as a script's string and then as a CSS identifier, so that a name
    // such as "user[mail]" does not break the selector. The result for "email" is
    // document.querySelector('[name=' + CSS.escape("email") + ']'), which finds the first element
    // of that name.
    return fmt::format("document.querySelector('[name=' + CSS.escape({}) + ']')", ScriptText(field));
}

/// The page's picture, taken as it is laid out now, top row first.
Bitmap PictureOf(cairo_surface_t* surface)
{
    // Drawing that is still outstanding must reach the memory before its pixels are read directly.
    WebKit().cairo_surface_flush(surface);
    const int width = WebKit().cairo_image_surface_get_width(surface);
    const int height = WebKit().cairo_image_surface_get_height(surface);
    const int stride = WebKit().cairo_image_surface_get_stride(surface);
    const unsigned char* data = WebKit().cairo_image_surface_get_data(surface);
    Bitmap picture({width, height});
    for (int y = 0; y < height; ++y) {
        // Rows are stepped in bytes by the stride, which may be larger than the width times four.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Native-endian ARGB with the colour multiplied by the alpha; a page is opaque where it is drawn.
            const uint32_t argb = row[x];
            // The casts keep the lowest eight bits: 0xFF336699 gives red 0x33, green 0x66 and blue
            // 0x99.
            picture.At(x, y) = {.r = static_cast<uint8_t>(argb >> 16),
                                .g = static_cast<uint8_t>(argb >> 8),
                                .b = static_cast<uint8_t>(argb),
                                .a = 255};
        }
    }
    // Cairo stores the top row first. The flip puts the bottom row first, which is the order that
    // DrawOver pastes in.
    picture.FlipRows();
    return picture;
}

} // namespace

// The handlers that WebKit calls, with the view as the last argument of the signals. They run
// within the toolkit's event handling, so they only change the view's state and queue events; a
// game callback, which may destroy the view, waits for Deliver.
struct WebKitView::Signals
{
    /// A script whose result is awaited. The view may be gone when it comes.
    struct ScriptCall
    {
        WebKitView* view;
        ScriptResultCallback callback;
    };

    // Returning TRUE means that the decision was made here, and FALSE leaves it to WebKit, which
    // then lets an ordinary navigation go on.
    static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   WebKitView* self)
    {
        const bool isNavigation = type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION;
        if (!isNavigation && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
            return FALSE;
        }
        // The cast holds because only the two types let through above get here, and both carry a
        // navigation decision.
        WebKitNavigationAction* action = WebKit().webkit_navigation_policy_decision_get_navigation_action(
            reinterpret_cast<WebKitNavigationPolicyDecision*>(decision));
        const std::string url =
            WebKit().webkit_uri_request_get_uri(WebKit().webkit_navigation_action_get_request(action));
        // Asked before the new window case, so a link of a registered scheme is handed on even
        // when it is meant for a window of its own.
        if (IsRegisteredUrl(self->_schemes, url)) {
            WebKit().webkit_policy_decision_ignore(decision);
            self->HandOn(url);
            return TRUE;
        }
        if (!isNavigation) {
            // The view has no second window: a page meant for one opens in its place.
            WebKit().webkit_policy_decision_ignore(decision);
            // This load comes back here as an ordinary navigation and is then left to WebKit.
            WebKit().webkit_web_view_load_uri(self->_page, url.c_str());
            return TRUE;
        }
        return FALSE;
    }

    static void OnLoadChanged(WebKitWebView* page, WebKitLoadEvent event, WebKitView* self)
    {
        // WebKit reports a load as finished after a failure too. The flag keeps such a load from
        // being announced as loaded, and each new start clears it.
        if (event == WEBKIT_LOAD_STARTED) {
            self->_hasLoadFailed = false;
        } else if (event == WEBKIT_LOAD_FINISHED && !self->_hasLoadFailed) {
            const char* url = WebKit().webkit_web_view_get_uri(page);
            self->Post(self->_callbacks.loaded, url ? url : "");
        }
    }

    static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, const char* url, GError* error, WebKitView* self)
    {
        // Set before the check for stopped loads, so that a stopped load is not announced as
        // loaded either.
        self->_hasLoadFailed = true;
        if (IsStopped(error)) {
            return TRUE;
        }
        const char* code = IsUnreachable(error) ? UNREACHABLE_CODE : LOAD_ERROR_CODE;
        Console::Warning(fmt::format("The web page {} did not load: {}", url, error->message));
        // The callback gets the code and the message in one text with a tab between them.
        self->Post(self->_callbacks.error, fmt::format("{}\t{}", code, error->message));
        // TRUE keeps WebKit from showing its own error page.
        return TRUE;
    }

    static void OnScriptDone(GObject* page, GAsyncResult* result, gpointer data)
    {
        // Takes over the call that EvaluateJs allocated, so it is freed on each way out.
        std::unique_ptr<ScriptCall> call(static_cast<ScriptCall*>(data));
        GError* error = nullptr;
        JSCValue* value =
            WebKit().webkit_web_view_evaluate_javascript_finish(reinterpret_cast<WebKitWebView*>(page), result, &error);
        // The view's destructor cancels the scripts that are still awaited, so the view may be
        // gone here. This has to return before `call->view` is used.
        if (WebKit().g_error_matches(error, WebKit().g_io_error_quark(), G_IO_ERROR_CANCELLED)) {
            WebKit().g_error_free(error);
            return;
        }
        std::string text;
        if (value) {
            text = ScriptValueText(value);
            WebKit().g_object_unref(value);
        } else {
            // A script that failed still gets its callback, with an empty text, so a caller that
            // waits for it is not left hanging.
            Console::Warning(fmt::format("A script of the web page failed: {}", error->message));
            WebKit().g_error_free(error);
        }
        call->view->Post(call->callback, std::move(text));
    }
};

// Takes a reference of its own to the shared context, which therefore lasts as long as the view,
// even if the WebKitViews goes first. The window stays hidden until SetVisibility shows it.
WebKitView::WebKitView(WebKitViews& views) : _gameArea(views._gameArea), _context(views.Context())
{
    // The object system defines a macro of the function's name.
    (WebKit().g_object_ref)(_context);
    _window = WebKit().gtk_window_new(GTK_WINDOW_TOPLEVEL);
    WebKit().gtk_window_set_decorated(AsWindow(_window), FALSE);
    WebKit().gtk_window_set_skip_taskbar_hint(AsWindow(_window), TRUE);
    WebKit().gtk_window_set_keep_above(AsWindow(_window), TRUE);
    _page = reinterpret_cast<WebKitWebView*>(WebKit().webkit_web_view_new_with_context(_context));
    WebKit().gtk_container_add(AsContainer(_window), AsWidget(_page));
    // Shown inside the hidden window, so that showing or hiding the window is enough later on.
    WebKit().gtk_widget_show(AsWidget(_page));
    _cancellable = WebKit().g_cancellable_new();
    // The view is given as the data of its handlers, and the destructor finds them by it.
    WebKit().g_signal_connect_data(_page, "decide-policy", G_CALLBACK(Signals::OnDecidePolicy), this, nullptr,
                                   GConnectFlags{});
    WebKit().g_signal_connect_data(_page, "load-changed", G_CALLBACK(Signals::OnLoadChanged), this, nullptr,
                                   GConnectFlags{});
    WebKit().g_signal_connect_data(_page, "load-failed", G_CALLBACK(Signals::OnLoadFailed), this, nullptr,
                                   GConnectFlags{});
    liveViews.push_back(this);
}

// The order matters. The view leaves the list first, so that Deliver and Pump no longer touch it,
// and awaited scripts are cancelled. The handlers are disconnected before the load is stopped,
// because stopping reports a failed load that would otherwise reach a half destroyed view.
// Destroying the window destroys the page within it, and the view's own references are given up
// last.
WebKitView::~WebKitView()
{
    std::erase(liveViews, this);
    WebKit().g_cancellable_cancel(_cancellable);
    WebKit().g_signal_handlers_disconnect_matched(_page, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
    WebKit().webkit_web_view_stop_loading(_page);
    WebKit().gtk_widget_destroy(_window);
    WebKit().g_object_unref(_cancellable);
    WebKit().g_object_unref(_context);
}

void WebKitView::Init(Callbacks callbacks)
{
    _callbacks = std::move(callbacks);
}

void WebKitView::SetMargins(int left, int top, int right, int bottom)
{
    // Screen pixels, in this order: Place takes the first and third from the width, and the second
    // and fourth from the height.
    _margins[0] = left;
    _margins[1] = top;
    _margins[2] = right;
    _margins[3] = bottom;
    Place();
}

void WebKitView::SetVisibility(bool isVisible)
{
    if (isVisible) {
        // Placed before it is shown, so that it does not first appear at an old place.
        Place();
        WebKit().gtk_widget_show(_window);
        // The page takes the keyboard, so that the player can type into it: a desktop without a window manager
        // would otherwise leave the keys with the game's window.
        WebKit().gtk_window_present(AsWindow(_window));
    } else {
        WebKit().gtk_widget_hide(_window);
    }
}

void WebKitView::AddUrlScheme(const std::string& scheme)
{
    _schemes.push_back(scheme);
}

void WebKitView::LoadHtml(const std::string& html, const std::string& baseUrl)
{
    // Without a base address WebKit takes the page as about:blank.
    WebKit().webkit_web_view_load_html(_page, html.c_str(), baseUrl.empty() ? nullptr : baseUrl.c_str());
}

void WebKitView::LoadUrl(const std::string& url)
{
    // Checked here first, so that the page and a load in progress are left alone. The message
    // callback runs with a later Deliver, not within this call.
    if (IsRegisteredUrl(_schemes, url)) {
        HandOn(url);
        return;
    }
    WebKit().webkit_web_view_load_uri(_page, url.c_str());
}

void WebKitView::EvaluateJs(const std::string& script)
{
    // The length of -1 means that the script ends at its null character. Without a callback, its
    // result and its failure go unnoticed.
    WebKit().webkit_web_view_evaluate_javascript(_page, script.c_str(), -1, nullptr, nullptr, _cancellable, nullptr,
                                                 nullptr);
}

void WebKitView::EvaluateJs(const std::string& script, ScriptResultCallback callback)
{
    // OnScriptDone takes ownership. It is called for a cancelled script as well, so the call is
    // freed in that case too.
    auto* call = new Signals::ScriptCall{.view = this, .callback = std::move(callback)};
    WebKit().webkit_web_view_evaluate_javascript(_page, script.c_str(), -1, nullptr, nullptr, _cancellable,
                                                 &Signals::OnScriptDone, call);
}

bool WebKitView::CanGoBack() const
{
    return WebKit().webkit_web_view_can_go_back(_page);
}

void WebKitView::GoBack()
{
    WebKit().webkit_web_view_go_back(_page);
}

void WebKitView::Post(const Delegate<void(const std::string&)>& callback, std::string text)
{
    // An event is queued even when its callback is not set; Deliver then passes over it.
    _pending.push_back({.callback = callback, .text = std::move(text)});
}

void WebKitView::HandOn(const std::string& url)
{
    // The play can read the message at once, while the game's callback waits for Deliver.
    NoteMessage(url);
    Post(_callbacks.message, url);
}

void WebKitView::Deliver()
{
    // The queue is moved into a local, so that it survives the view and so that events which a
    // callback adds wait for the next delivery instead of changing the list under the loop.
    std::vector<Pending> pending = std::move(_pending);
    _pending.clear();
    for (const Pending& event : pending) {
        // A callback may destroy the view, and what is left goes with it.
        if (!IsLive(this)) {
            return;
        }
        if (event.callback) {
            event.callback(event.text);
        }
    }
}

/// Over the game's window less the margins, which follow the window when it moves or changes size.
void WebKitView::Place()
{
    // Without a game window to follow, the toolkit's own place and size remain.
    if (!_gameArea) {
        return;
    }
    const DesktopArea area = _gameArea();
    // Margins are pixels while the window is placed in desktop units, and fractions are dropped.
    // With the game at (100, 50), 800 by 600 units and 2 pixels per unit, margins of 20, 100, 20
    // and 40 give the position (110, 100) and the size 780 by 530.
    const auto units = [&](int pixels) { return static_cast<int>(static_cast<float>(pixels) / area.pixelsPerUnit); };
    const Vector2Int position{area.position.x + units(_margins[0]), area.position.y + units(_margins[1])};
    // The toolkit takes no size below 1, which margins larger than the window would give.
    const Vector2Int size{std::max(area.size.x - units(_margins[0] + _margins[2]), 1),
                          std::max(area.size.y - units(_margins[1] + _margins[3]), 1)};
    // Pump asks in each frame, so the toolkit is only called when something has changed.
    if (position == _placedPosition && size == _placedSize) {
        return;
    }
    _placedPosition = position;
    _placedSize = size;
    WebKit().gtk_window_move(AsWindow(_window), position.x, position.y);
    WebKit().gtk_window_resize(AsWindow(_window), size.x, size.y);
}

bool WebKitView::IsVisible() const
{
    return WebKit().gtk_widget_get_visible(_window);
}

bool WebKitView::IsLoading() const
{
    return WebKit().webkit_web_view_is_loading(_page);
}

std::string WebKitView::CurrentUrl() const
{
    // There is no address before the first load.
    const char* url = WebKit().webkit_web_view_get_uri(_page);
    return url ? url : "";
}

std::string WebKitView::PageText() const
{
    // Runs the toolkit until the page answers, and throws if it does not, as EvaluateNow does.
    return EvaluateNow("document.body ? document.body.innerText : ''");
}

void WebKitView::Fill(const std::string& field, const std::string& value)
{
    // Setting a value by script raises no event, so the input event is sent by hand for pages that
    // listen to it. Doubled braces stand for single ones in the format, and a result other than
    // "done" becomes the message of the exception in Act.
    Act(fmt::format("(function(field) {{"
                    " if (!field) return 'The page has no field ' + {};"
                    " field.value = {}; field.dispatchEvent(new Event('input', {{bubbles: true}})); return 'done';"
                    " }})({})",
                    ScriptText(field), ScriptText(value), FieldScript(field)));
}

void WebKitView::Submit()
{
    // Unlike submit(), requestSubmit() checks the fields and raises the submit event, as a press
    // of the button does.
    Act("(function(form) {"
        " if (!form) return 'The page has no form';"
        " form.requestSubmit(); return 'done';"
        " })(document.querySelector('form'))");
}

void WebKitView::Follow(const std::string& href)
{
    // Compares the attribute as the page has it, not the resolved address that `a.href` would
    // give. "done" says that the link was clicked, not that its page has loaded.
    Act(fmt::format("(function(href) {{"
                    " var link = Array.from(document.querySelectorAll('a')).find(a => a.getAttribute('href') === href);"
                    " if (!link) return 'The page has no link to ' + href;"
                    " link.click(); return 'done';"
                    " }})({})",
                    ScriptText(href)));
}

/// A player taps the field and types: the tap and the keys go through the display, as a player's do, and reach the
/// field only when the page's window has the keyboard.
void WebKitView::Type(const std::string& field, const std::string& text)
{
    // Scrolls the field into view and only then measures it, since the box is relative to the
    // visible part of the page. A box at 100, 40 of 200 by 20 gives "200 50", its centre; an empty
    // text means that there is no such field.
    const std::string place =
        EvaluateNow(fmt::format("(function(field) {{"
                                " if (!field) return '';"
                                " field.scrollIntoView({{block: 'center'}});"
                                " var box = field.getBoundingClientRect();"
                                " return (box.left + box.width / 2) + ' ' + (box.top + box.height / 2);"
                                " }})({})",
                                FieldScript(field)));
    if (place.empty()) {
        throw InvalidOperationError("The page has no field " + field);
    }
    // The keys are expected to add to what the field holds: "ab" with "cd" typed has to read
    // "abcd".
    const std::string before = EvaluateNow(FieldScript(field) + ".value");
    const size_t space = place.find(' ');
    int x = 0;
    int y = 0;
    // The page's place on the desktop turns the page's coordinates into the screen's: an origin of
    // (300, 100) and the centre "200 50" give a tap at (500, 150).
    WebKit().gdk_window_get_origin(WebKit().gtk_widget_get_window(AsWidget(_page)), &x, &y);
    x += static_cast<int>(Numbers::Parse<float>(place.substr(0, space)));
    y += static_cast<int>(Numbers::Parse<float>(place.substr(space + 1)));
    DesktopInput::Tap({x, y});
    // The condition is never met, so the whole time passes while the toolkit handles the tap and
    // the field can take the focus. Keys sent at once could arrive before that.
    RunToolkitUntil([] { return false; }, TAP_TIME);
    DesktopInput::Type(text);
    const std::string expected = before + text;
    std::string value;
    // Each check runs a script, which runs the toolkit in turn, and so the keys reach the page
    // between the checks. The last reading is kept outside for the message of the exception.
    const bool isTaken = RunToolkitUntil([&] {
        value = EvaluateNow(FieldScript(field) + ".value");
        return value == expected;
    });
    if (!isTaken) {
        throw InvalidOperationError(
            fmt::format("The page's field {} did not take the keys: it reads \"{}\"", field, value));
    }
}

void WebKitView::DrawOver(Bitmap& screen) const
{
    if (!IsVisible()) {
        return;
    }
    cairo_surface_t* surface = nullptr;
    WebKit().webkit_web_view_get_snapshot(
        _page, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
        [](GObject* page, GAsyncResult* result, gpointer data) {
            *static_cast<cairo_surface_t**>(data) =
                WebKit().webkit_web_view_get_snapshot_finish(reinterpret_cast<WebKitWebView*>(page), result, nullptr);
        },
        &surface);
    if (!RunToolkitUntil([&] { return surface != nullptr; })) {
        Console::Warning("The web page gave no picture of itself");
        return;
    }
    const Bitmap page = PictureOf(surface);
    // PictureOf has copied the pixels, so the surface can go.
    WebKit().cairo_surface_destroy(surface);
    // The margins are screen pixels from the top left, and the screen's rows start at the bottom. What of the page
    // lies past the screen's edges is cut away.
    const Vector2Int low = Math::Max(Vector2Int{_margins[0], screen.Height() - _margins[1] - page.Height()}, {0, 0});
    const Vector2Int high =
        Math::Min(Vector2Int{_margins[0] + page.Width(), screen.Height() - _margins[1]}, screen.Size());
    // Nothing of the page lies on the screen.
    if (high.x <= low.x || high.y <= low.y) {
        return;
    }
    // The origin is not cut to the screen, so the difference to `low` is what the crop skips. On a
    // screen 600 high, a page 550 high with a top margin of 100 starts at row -50: `low.y` is 0,
    // `high.y` is 500, and the crop takes 500 rows from the page's row 50 on.
    const Vector2Int pageOrigin{_margins[0], screen.Height() - _margins[1] - page.Height()};
    const PixelRect shown{low.x - pageOrigin.x, low.y - pageOrigin.y, high.x - low.x, high.y - low.y};
    screen.Paste(page.Crop(shown), low);
}

// Makes an asynchronous script look like a plain call by running the toolkit until the answer is
// there. The callback uses only the shared answer and not the view, so it needs no cancelling when
// the view goes.
std::string WebKitView::EvaluateNow(const std::string& script) const
{
    auto answer = std::make_shared<Answer>();
    WebKit().webkit_web_view_evaluate_javascript(
        _page, script.c_str(), -1, nullptr, nullptr, nullptr,
        [](GObject* page, GAsyncResult* result, gpointer data) {
            // The callback's own share of the answer, allocated below and freed when the callback
            // returns. It keeps the answer alive if the caller has given up waiting by then.
            const std::unique_ptr<std::shared_ptr<Answer>> kept(static_cast<std::shared_ptr<Answer>*>(data));
            Answer& answer = **kept;
            GError* error = nullptr;
            JSCValue* value = WebKit().webkit_web_view_evaluate_javascript_finish(
                reinterpret_cast<WebKitWebView*>(page), result, &error);
            if (value) {
                answer.text = ScriptValueText(value);
                WebKit().g_object_unref(value);
            } else {
                answer.error = error->message;
                WebKit().g_error_free(error);
            }
            answer.isDone = true;
        },
        new std::shared_ptr<Answer>(answer));
    if (!RunToolkitUntil([&] { return answer->isDone; })) {
        throw InvalidOperationError("The web page did not answer a script within 10 s");
    }
    if (!answer->text) {
        throw InvalidOperationError("A script of the web page failed: " + answer->error);
    }
    return *answer->text;
}

// Runs a script that has to return "done"; what else it returns is thrown as the reason of the
// failure.
void WebKitView::Act(const std::string& script) const
{
    const std::string outcome = EvaluateNow(script);
    if (outcome != "done") {
        throw InvalidOperationError(outcome);
    }
}

bool WebKitViews::IsAvailable()
{
    // Tried once for the whole process, and the outcome is kept. A library that cannot be opened
    // gives a warning and false instead of an exception, and so does a toolkit that finds no
    // display, without the warning.
    static const bool isAvailable = [] {
        try {
            DesktopDisplay::StopWhenGone();
            return WebKit().gtk_init_check(nullptr, nullptr) != FALSE;
        } catch (const InvalidOperationError& error) {
            Console::Warning(error.what());
            return false;
        }
    }();
    return isAvailable;
}

WebKitViews::WebKitViews(Delegate<DesktopArea()> gameArea, std::filesystem::path folder)
    : _gameArea(std::move(gameArea)), _folder(std::move(folder))
{
    // Asking also starts the toolkit, which has to happen before any window or context is made.
    if (!IsAvailable()) {
        throw InvalidOperationError("The web view needs a display");
    }
    // Pump is added without an object: it serves the living views through their common list.
    Global<FrameLoop>().Add(FramePhase::INPUT, &WebKitViews::Pump);
}

WebKitViews::~WebKitViews()
{
    if (_context) {
        // Gives up only this object's reference; views that still live hold their own.
        WebKit().g_object_unref(_context);
    }
}

WebKitWebContext* WebKitViews::Context()
{
    // Made with the first view and shared by those that follow, so they have their cookies and
    // cache in common.
    if (!_context) {
        // The arguments are pairs of a property's name and value, and the null ends them.
        WebKitWebsiteDataManager* data =
            WebKit().webkit_website_data_manager_new("base-data-directory", (_folder / "Data").c_str(),
                                                     "base-cache-directory", (_folder / "Cache").c_str(), nullptr);
        _context = WebKit().webkit_web_context_new_with_website_data_manager(data);
        // The context holds its own reference to the manager.
        WebKit().g_object_unref(data);
    }
    return _context;
}

void WebKitViews::DrawOver(Bitmap& screen) const
{
    // In the order made, so that a later view covers an earlier one. Drawing runs the toolkit, but
    // its handlers only queue events, so the list does not change under the loop.
    for (const WebKitView* view : liveViews) {
        view->DrawOver(screen);
    }
}

void WebKitViews::Pump()
{
    // Ends early when no event is left; what goes beyond the limit waits for the next frame.
    for (int i = 0; i < MOST_EVENTS_PER_PUMP && WebKit().g_main_context_iteration(nullptr, FALSE); ++i) {
    }
    // A copy, because callbacks may make or destroy views while the loop runs. A view made
    // meanwhile gets its turn in the next frame.
    const std::vector<WebKitView*> views = liveViews;
    for (WebKitView* view : views) {
        // Delivering may destroy the view.
        if (IsLive(view)) {
            // Placing comes first, since the view may no longer exist after Deliver.
            view->Place();
            view->Deliver();
        }
    }
}

_XDisplay* DesktopToolkit::XDisplay()
{
    GdkDisplay* display = WebKit().gdk_display_get_default();
    const GType x11 = WebKit().gdk_x11_display_get_type();
    // The type is checked before the X11 call, because under Wayland the toolkit's display is of
    // another kind and has no X display to give.
    if (!display || !WebKit().g_type_check_instance_is_a(reinterpret_cast<GTypeInstance*>(display), x11)) {
        return nullptr;
    }
    return WebKit().gdk_x11_display_get_xdisplay(display);
}

unsigned long DesktopToolkit::KeySignOf(char32_t character)
{
    // The toolkit's key values are numbered as the X key signs are, so they need no conversion.
    return WebKit().gdk_unicode_to_keyval(character);
}

} // namespace Engine
