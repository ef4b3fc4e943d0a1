#pragma once

#include "base/math/Vector.h"
#include "base/object/Handle.h"
#include "base/object/Ref.h"
#include "base/types/Type.h"
#include "engine/web/HttpMessages.h"
#include "engine/web/WebView.h"
#include "platform/web/ScriptedWebView.h"

#include <vector>

namespace Engine {

class SceneObject;
class Text;
class WebRequest;

/// The web view of a run without a window. It loads pages over HTTP with the game's own client and keeps their
/// history, and shows the words of the page, without its layout, in a panel of its own at its margins. It runs no
/// script: the scripts it is given are recorded, and a script's result is the empty text. A scripted play stands in
/// for the player, filling the page's form, sending it and following its links; typing is filling here.
class RecordingWebView final : public Object, public WebView, public ScriptedWebView
{
    DECLARE_TYPE(RecordingWebView, Object);

public:
    /// Real seconds.
    static constexpr float ANSWER_SECONDS = 10;

    /// The codes of a failed load, as a phone's web view gives them for an unreachable host, and for any other
    /// failure of the exchange.
    static constexpr char UNREACHABLE_CODE[] = "-2";
    static constexpr char HTTP_ERROR_CODE[] = "-8";

    RecordingWebView();
    ~RecordingWebView() override;

    void Init(Callbacks callbacks) override;
    void SetMargins(int left, int top, int right, int bottom) override;
    void SetVisibility(bool isVisible) override;
    void AddUrlScheme(const std::string& scheme) override;
    void LoadHtml(const std::string& html, const std::string& baseUrl) override;
    void LoadUrl(const std::string& url) override;
    void EvaluateJs(const std::string& script) override;
    void EvaluateJs(const std::string& script, ScriptResultCallback callback) override;
    bool CanGoBack() const override { return _history.size() > 1; }
    void GoBack() override;

    bool IsVisible() const override { return _isVisible; }
    bool IsLoading() const override;
    std::string CurrentUrl() const override;
    std::string PageText() const override;
    void Fill(const std::string& field, const std::string& value) override;
    void Submit() override;
    void Follow(const std::string& href) override;
    void Type(const std::string& field, const std::string& text) override { Fill(field, text); }

    const std::vector<std::string>& Scripts() const { return _scripts; }

private:
    struct Page
    {
        std::string url;
        std::string html;
    };

    void Navigate(const std::string& url, HttpMethod method, HttpFields form);
    void OnLoaded(WebRequest& request, const std::string& url);
    void Show(Page page);
    bool IsRegistered(const std::string& url) const;
    void Draw();

    Callbacks _callbacks;
    std::vector<std::string> _schemes;
    std::vector<Page> _history;
    HttpFields _filled;
    std::vector<std::string> _scripts;
    Ref<WebRequest> _loading;
    bool _isVisible = false;
    /// Screen pixels from the left, top, right and bottom edges.
    Vector4 _margins{0};
    Handle<SceneObject> _panel;
    Handle<Engine::Text> _words;
};

/// Makes RecordingWebViews.
class RecordingWebViews final : public WebViews
{
public:
    std::unique_ptr<WebView> Create() override { return std::make_unique<RecordingWebView>(); }
};

} // namespace Engine
