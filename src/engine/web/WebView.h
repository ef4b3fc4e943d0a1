#pragma once

#include "base/object/Delegate.h"

#include <memory>
#include <string>

namespace Engine {

class Bitmap;

/// A web page shown over the game, as a platform's web view offers it. Everything is called on the main thread, and
/// every callback comes back there.
class WebView
{
public:
    struct Callbacks
    {
        /// A navigation to a registered scheme, with its whole address.
        Delegate<void(const std::string&)> message;
        /// The platform's error code, a tab, and its text.
        Delegate<void(const std::string&)> error;
        /// The address of the page that has loaded.
        Delegate<void(const std::string&)> loaded;
    };

    using ScriptResultCallback = Delegate<void(const std::string&)>;

    virtual ~WebView() = default;

    /// Before anything else.
    virtual void Init(Callbacks callbacks) = 0;

    /// Screen pixels between the view and each edge of the screen.
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void SetVisibility(bool isVisible) = 0;

    /// The view then hands a navigation to an address that begins with `scheme` to the message callback instead of
    /// loading it. A scheme may be a bare host, such as "example.com", for the links to that host.
    virtual void AddUrlScheme(const std::string& scheme) = 0;

    virtual void LoadHtml(const std::string& html, const std::string& baseUrl) = 0;
    virtual void LoadUrl(const std::string& url) = 0;

    virtual void EvaluateJs(const std::string& script) = 0;
    /// The script's result, as text, comes to `callback`.
    virtual void EvaluateJs(const std::string& script, ScriptResultCallback callback) = 0;

    virtual bool CanGoBack() const = 0;
    virtual void GoBack() = 0;
};

/// Makes the platform's web views, as Global<WebViews>().
class WebViews
{
public:
    virtual ~WebViews() = default;

    virtual std::unique_ptr<WebView> Create() = 0;

    /// Lays the pages that are shown over a picture of the game's screen, where they lie over it, for a screenshot
    /// of what the player sees. Views that the game draws itself add nothing.
    virtual void DrawOver(Bitmap& /*screen*/) const {}
};

} // namespace Engine
