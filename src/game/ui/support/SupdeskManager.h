#pragma once

#include "base/log/Console.h"
#include "base/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/web/WebView.h"

#include <atomic>
#include <memory>

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Halberd {

class NavBarScript;

/// The support-ticket page, on the root of its template: a web view over the game that shows a local loading page,
/// then the support service's page of this player, and closes itself when the player leaves it. Whoever opens it
/// fills in the player's identity first.
class SupdeskManager final : public Component, private ConsoleListener
{
    DECLARE_TYPE(SupdeskManager, Component);

public:
    static constexpr char SUPDESK_VERSION[] = "1.1.8";

    /// The scene object that the page's template names so, to which the web view hands its answers.
    static constexpr char OBJECT_NAME[] = "SupdeskManager";

    /// Written to the log to have the page close, from any thread.
    static constexpr char MUST_DISCARDS_SUPDESK[] = "MUST_DISCARDS_SUPDESK";

    /// The text asset that shows while the support page loads, and when it cannot be reached.
    static constexpr char INFO_PAGE[] = "Support/infoPage";

    static void Describe(TypeBuilder<SupdeskManager>& type);

    /// Offsets in canvas units from the anchors' edges.
    void init(int left, int top, int right, int bottom);
    /// On its own the page also destroys its scene object when it closes.
    void setAutonomous(bool isAutonomous_) { _isAutonomous = isAutonomous_; }
    void setUseNavBar(bool useNavBar_);
    void showSupdesk();
    void discardSupdesk();
    void back();

    /// The web view's answer to the question of where it is.
    void getUrlFromWeb(const std::string& url);

    /// The web view, until the page closes.
    Engine::WebView* View() const { return _webViewObject.get(); }

    bool useNavBar = false;
    Ref<Template> navBarTemplate;
    std::string environment;
    std::string supdeskUID;
    std::string country;
    std::string language;
    bool payer = false;
    std::string inGamePlayerID;
    std::string kelvaID;
    std::string misc;
    std::string version;

    /// The address of this player's page, or the public support site when the player cannot be named. It is never
    /// logged: it names the player.
    std::string generateUrl() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnLine(LogChannel channel, std::string_view text, std::string_view stackTrace) override;

    void OnPageLoaded(const std::string& url);
    void OnMessage(const std::string& message);
    void OnLoadError(const std::string& error);
    void LoadInfoPage(const std::string& baseUrl);
    void requestUrl(const std::string& optionalStr);
    void addJSNavBar();
    void SetWebViewMargins();
    bool IsAccountLoginPage(const std::string& url) const;
    bool IsTermsPage(const std::string& message) const;
    std::string NavBarFlag() const { return IsUsingNavBar() ? "false" : "true"; }
    bool IsUsingNavBar() const { return _navBarInstance != nullptr; }

    std::unique_ptr<Engine::WebView> _webViewObject;
    Handle<SceneObject> _navBarInstance;
    Handle<NavBarScript> _script;
    Handle<Engine::Canvas> _c;
    Handle<Engine::RectTransform> _rt;
    bool _isAutonomous = false;
    bool _alreadyLoaded = false;
    bool _isOnConnect = false;
    bool _firstConnectPassed = false;
    bool _secondConnectPassed = false;
    bool _faqInFunnel = false;
    Vector2 _resolution;
    std::atomic<bool> _mustDiscard = false;
};

} // namespace Halberd
