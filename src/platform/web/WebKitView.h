#pragma once

#include "base/math/Vector.h"
#include "base/object/Delegate.h"
#include "engine/web/WebView.h"
#include "platform/web/ScriptedWebView.h"

#include <filesystem>
#include <string>
#include <vector>

struct _GCancellable;
struct _GtkWidget;
struct _WebKitWebContext;
struct _WebKitWebView;

namespace Engine {

class WebKitViews;

/// Where the game's window lies on the desktop, in the desktop's units, and how many screen pixels make one of them.
struct DesktopArea
{
    Vector2Int position;
    Vector2Int size;
    float pixelsPerUnit = 1;
};

/// The windowed desktop's web view: a browser engine lays the page out and runs its scripts, in a window without
/// decoration that lies over the game's window less the margins. Its events come back from WebKitViews::Pump, in the
/// frame, so a callback may destroy the view. A scripted play's fills, sends and links are scripts of the page, and
/// its typing goes through the display as a player's keys do.
class WebKitView final : public WebView, public ScriptedWebView
{
public:
    /// The codes of a failed load that the game tells apart: a host that cannot be reached, and any other failure.
    static constexpr char UNREACHABLE_CODE[] = "-2";
    static constexpr char LOAD_ERROR_CODE[] = "-8";

    /// A view of `views`, over their game's window, whose page keeps its data in their folder.
    explicit WebKitView(WebKitViews& views);
    WebKitView(const WebKitView&) = delete;
    WebKitView& operator=(const WebKitView&) = delete;
    ~WebKitView() override;

    void Init(Callbacks callbacks) override;
    void SetMargins(int left, int top, int right, int bottom) override;
    void SetVisibility(bool isVisible) override;
    void AddUrlScheme(const std::string& scheme) override;
    void LoadHtml(const std::string& html, const std::string& baseUrl) override;
    void LoadUrl(const std::string& url) override;
    void EvaluateJs(const std::string& script) override;
    void EvaluateJs(const std::string& script, ScriptResultCallback callback) override;
    bool CanGoBack() const override;
    void GoBack() override;

    bool IsVisible() const override;
    bool IsLoading() const override;
    std::string CurrentUrl() const override;
    std::string PageText() const override;
    void Fill(const std::string& field, const std::string& value) override;
    void Submit() override;
    void Follow(const std::string& href) override;
    void Type(const std::string& field, const std::string& text) override;

    /// Lays a picture of the shown page over a picture of the game's screen, where the page lies over it.
    void DrawOver(Bitmap& screen) const;

    /// The browser engine's own view, for a picture of the page.
    _WebKitWebView* Page() const { return _page; }

private:
    struct Pending
    {
        Delegate<void(const std::string&)> callback;
        std::string text;
    };

    /// The browser engine's signals, which come while the toolkit's events are handled.
    struct Signals;
    friend class WebKitViews;

    void Post(const Delegate<void(const std::string&)>& callback, std::string text);
    void HandOn(const std::string& url);
    /// Runs the script in the page and waits for its result, as text; throws when the script fails.
    std::string EvaluateNow(const std::string& script) const;
    /// Runs a script of the page that answers "done", or else what the page lacks.
    void Act(const std::string& script) const;
    void Deliver();
    void Place();

    Delegate<DesktopArea()> _gameArea;
    Callbacks _callbacks;
    std::vector<std::string> _schemes;
    std::vector<Pending> _pending;
    /// Screen pixels from the left, top, right and bottom edges.
    int _margins[4] = {};
    Vector2Int _placedPosition{0};
    Vector2Int _placedSize{0};
    bool _hasLoadFailed = false;
    _GtkWidget* _window = nullptr;
    _WebKitWebContext* _context = nullptr;
    _WebKitWebView* _page = nullptr;
    _GCancellable* _cancellable = nullptr;
};

/// Makes WebKitViews, and runs the desktop toolkit's events in every frame. Their pages share one store of what
/// sites keep (cookies, storage, the sites' security rules) and one cache, both in `folder`, which the browser engine
/// would otherwise keep in the user's own data and cache folders, outside the profile.
class WebKitViews final : public WebViews
{
public:
    /// Whether the desktop toolkit could reach a display. Only then can views be made.
    static bool IsAvailable();

    WebKitViews(Delegate<DesktopArea()> gameArea, std::filesystem::path folder);
    WebKitViews(const WebKitViews&) = delete;
    WebKitViews& operator=(const WebKitViews&) = delete;
    ~WebKitViews() override;

    std::unique_ptr<WebView> Create() override { return std::make_unique<WebKitView>(*this); }
    void DrawOver(Bitmap& screen) const override;

    /// Handles what the toolkit has waiting, without blocking, then hands the views' events to their callbacks.
    static void Pump();

private:
    friend class WebKitView;

    /// Made with the first view: making it took some 30 ms, which a launch that shows no page would spend for nothing.
    _WebKitWebContext* Context();

    Delegate<DesktopArea()> _gameArea;
    std::filesystem::path _folder;
    /// Each view holds it too, so that it lives as long as the last of them.
    _WebKitWebContext* _context = nullptr;
};

} // namespace Engine
