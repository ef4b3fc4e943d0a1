#include "platform/web/WebKitView.h"

#include "base/Error.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "engine/loop/FrameLoop.h"
#include "platform/web/UrlSchemes.h"

#include <algorithm>
#include <fmt/format.h>
#include <webkit2/webkit2.h>

namespace Engine {
namespace {

/// The views that live, in the order made, whose events Pump hands on.
std::vector<WebKitView*> liveViews;

/// So that a frame never waits on a page that keeps the toolkit busy.
constexpr int MOST_EVENTS_PER_PUMP = 200;

bool IsLive(const WebKitView* view)
{
    return std::ranges::find(liveViews, view) != liveViews.end();
}

/// A load that was stopped, by the player, by a newer load or because a registered scheme took the navigation, is no
/// failure to report.
bool IsStopped(const GError* error)
{
    return g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
           g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
}

bool IsUnreachable(const GError* error)
{
    if (error->domain == G_RESOLVER_ERROR) {
        return true;
    }
    return std::ranges::any_of(std::initializer_list<int>{G_IO_ERROR_CONNECTION_REFUSED, G_IO_ERROR_HOST_UNREACHABLE,
                                                          G_IO_ERROR_NETWORK_UNREACHABLE, G_IO_ERROR_TIMED_OUT},
                               [&](int code) { return g_error_matches(error, G_IO_ERROR, code); });
}

/// The text that a script's value gives in a page, and nothing for no value.
std::string ScriptValueText(JSCValue* value)
{
    if (jsc_value_is_undefined(value) || jsc_value_is_null(value)) {
        return {};
    }
    char* text = jsc_value_to_string(value);
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

} // namespace

struct WebKitView::Signals
{
    /// A script whose result is awaited. The view may be gone when it comes.
    struct ScriptCall
    {
        WebKitView* view;
        ScriptResultCallback callback;
    };

    static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   WebKitView* self)
    {
        const bool isNavigation = type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION;
        if (!isNavigation && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
            return FALSE;
        }
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const std::string url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        if (IsRegisteredUrl(self->_schemes, url)) {
            webkit_policy_decision_ignore(decision);
            self->Post(self->_callbacks.message, url);
            return TRUE;
        }
        if (!isNavigation) {
            // The view has no second window: a page meant for one opens in its place.
            webkit_policy_decision_ignore(decision);
            webkit_web_view_load_uri(self->_page, url.c_str());
            return TRUE;
        }
        return FALSE;
    }

    static void OnLoadChanged(WebKitWebView* page, WebKitLoadEvent event, WebKitView* self)
    {
        if (event == WEBKIT_LOAD_STARTED) {
            self->_hasLoadFailed = false;
        } else if (event == WEBKIT_LOAD_FINISHED && !self->_hasLoadFailed) {
            const char* url = webkit_web_view_get_uri(page);
            self->Post(self->_callbacks.loaded, url ? url : "");
        }
    }

    static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, const char* url, GError* error, WebKitView* self)
    {
        self->_hasLoadFailed = true;
        if (IsStopped(error)) {
            return TRUE;
        }
        const char* code = IsUnreachable(error) ? UNREACHABLE_CODE : LOAD_ERROR_CODE;
        Console::Warning(fmt::format("The web page {} did not load: {}", url, error->message));
        self->Post(self->_callbacks.error, fmt::format("{}\t{}", code, error->message));
        return TRUE;
    }

    static void OnScriptDone(GObject* page, GAsyncResult* result, gpointer data)
    {
        std::unique_ptr<ScriptCall> call(static_cast<ScriptCall*>(data));
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(page), result, &error);
        if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
            g_error_free(error);
            return;
        }
        std::string text;
        if (value) {
            text = ScriptValueText(value);
            g_object_unref(value);
        } else {
            Console::Warning(fmt::format("A script of the web page failed: {}", error->message));
            g_error_free(error);
        }
        call->view->Post(call->callback, std::move(text));
    }
};

WebKitView::WebKitView(Delegate<DesktopArea()> gameArea) : _gameArea(std::move(gameArea))
{
    _window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_decorated(GTK_WINDOW(_window), FALSE);
    gtk_window_set_skip_taskbar_hint(GTK_WINDOW(_window), TRUE);
    gtk_window_set_keep_above(GTK_WINDOW(_window), TRUE);
    _page = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_container_add(GTK_CONTAINER(_window), GTK_WIDGET(_page));
    gtk_widget_show(GTK_WIDGET(_page));
    _cancellable = g_cancellable_new();
    g_signal_connect(_page, "decide-policy", G_CALLBACK(Signals::OnDecidePolicy), this);
    g_signal_connect(_page, "load-changed", G_CALLBACK(Signals::OnLoadChanged), this);
    g_signal_connect(_page, "load-failed", G_CALLBACK(Signals::OnLoadFailed), this);
    liveViews.push_back(this);
}

WebKitView::~WebKitView()
{
    std::erase(liveViews, this);
    g_cancellable_cancel(_cancellable);
    g_signal_handlers_disconnect_by_data(_page, this);
    webkit_web_view_stop_loading(_page);
    gtk_widget_destroy(_window);
    g_object_unref(_cancellable);
}

void WebKitView::Init(Callbacks callbacks)
{
    _callbacks = std::move(callbacks);
}

void WebKitView::SetMargins(int left, int top, int right, int bottom)
{
    _margins[0] = left;
    _margins[1] = top;
    _margins[2] = right;
    _margins[3] = bottom;
    Place();
}

void WebKitView::SetVisibility(bool isVisible)
{
    if (isVisible) {
        Place();
        gtk_widget_show(_window);
    } else {
        gtk_widget_hide(_window);
    }
}

void WebKitView::AddUrlScheme(const std::string& scheme)
{
    _schemes.push_back(scheme);
}

void WebKitView::LoadHtml(const std::string& html, const std::string& baseUrl)
{
    webkit_web_view_load_html(_page, html.c_str(), baseUrl.empty() ? nullptr : baseUrl.c_str());
}

void WebKitView::LoadUrl(const std::string& url)
{
    if (IsRegisteredUrl(_schemes, url)) {
        Post(_callbacks.message, url);
        return;
    }
    webkit_web_view_load_uri(_page, url.c_str());
}

void WebKitView::EvaluateJs(const std::string& script)
{
    webkit_web_view_evaluate_javascript(_page, script.c_str(), -1, nullptr, nullptr, _cancellable, nullptr, nullptr);
}

void WebKitView::EvaluateJs(const std::string& script, ScriptResultCallback callback)
{
    auto* call = new Signals::ScriptCall{.view = this, .callback = std::move(callback)};
    webkit_web_view_evaluate_javascript(_page, script.c_str(), -1, nullptr, nullptr, _cancellable,
                                        &Signals::OnScriptDone, call);
}

bool WebKitView::CanGoBack() const
{
    return webkit_web_view_can_go_back(_page);
}

void WebKitView::GoBack()
{
    webkit_web_view_go_back(_page);
}

void WebKitView::Post(const Delegate<void(const std::string&)>& callback, std::string text)
{
    _pending.push_back({.callback = callback, .text = std::move(text)});
}

void WebKitView::Deliver()
{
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
    if (!_gameArea) {
        return;
    }
    const DesktopArea area = _gameArea();
    const auto units = [&](int pixels) { return static_cast<int>(static_cast<float>(pixels) / area.pixelsPerUnit); };
    const Vector2Int position{area.position.x + units(_margins[0]), area.position.y + units(_margins[1])};
    const Vector2Int size{std::max(area.size.x - units(_margins[0] + _margins[2]), 1),
                          std::max(area.size.y - units(_margins[1] + _margins[3]), 1)};
    if (position == _placedPosition && size == _placedSize) {
        return;
    }
    _placedPosition = position;
    _placedSize = size;
    gtk_window_move(GTK_WINDOW(_window), position.x, position.y);
    gtk_window_resize(GTK_WINDOW(_window), size.x, size.y);
}

bool WebKitViews::IsAvailable()
{
    static const bool isAvailable = gtk_init_check(nullptr, nullptr);
    return isAvailable;
}

WebKitViews::WebKitViews(Delegate<DesktopArea()> gameArea) : _gameArea(std::move(gameArea))
{
    if (!IsAvailable()) {
        throw InvalidOperationError("The web view needs a display");
    }
    Global<FrameLoop>().Add(FramePhase::INPUT, &WebKitViews::Pump);
}

void WebKitViews::Pump()
{
    for (int i = 0; i < MOST_EVENTS_PER_PUMP && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
    const std::vector<WebKitView*> views = liveViews;
    for (WebKitView* view : views) {
        // Delivering may destroy the view.
        if (IsLive(view)) {
            view->Place();
            view->Deliver();
        }
    }
}

} // namespace Engine
