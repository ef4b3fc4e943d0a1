/*
 * Runs the support web view from its callbacks. showSupdesk builds the optional native bar and the
 * web view and loads a local loading page; when that has loaded, OnPageLoaded goes on to the
 * address from generateUrl. Bar buttons, page links and the Escape key lead to back or
 * discardSupdesk, and the connect flags kept by OnPageLoaded decide how far back goes. A log line
 * with the discard marker sets an atomic flag that OnUpdate acts on. The request fields must be
 * filled before showSupdesk, which already reads the language.
 */
#include "game/ui/support/SupdeskManager.h"

#include "base/object/Global.h"
#include "base/text/Encodings.h"
#include "base/text/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/web/Url.h"
#include "engine/web/WebView.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/ui/support/NavBarScript.h"

#include <algorithm>
#include <fmt/format.h>

namespace Halberd {
namespace {

// Searched for anywhere in a loaded address, so the base address given in showSupdesk has to
// contain it.
constexpr std::string_view LOADING_PAGE = "loadingpage.html";
constexpr std::string_view FAQ_MARK = "&faq=ok";

/// The codes of iOS and Android for a network or host that cannot be reached.
constexpr std::string_view NO_NETWORK_CODE = "-1009";
constexpr std::string_view NO_HOST_CODE = "-2";

constexpr std::string_view TICKET_RESULT_SCRIPT =
    "window.supdesk_onTicketCreationResult = function(wasTicketCreated, message) {"
    " window.location = 'ticket://' + (wasTicketCreated ? 1 : 0) + '/' + message; };";

constexpr std::string_view LOCATION_SCRIPT = "(function() { return window.location.toString(); })();";

// Returns to the second history entry when the last one is showing: with 5 entries it goes back by
// 3.
constexpr std::string_view HISTORY_BACK_SCRIPT = "window.history.go(- window.history.length + 2);";

// STATIC_CONTENT is a placeholder that addJSNavBar fills in before the script runs. The links use
// the back and exit schemes that OnMessage handles, and the 35px spacer keeps the fixed bar from
// covering the top of the page.
constexpr std::string_view NAV_BAR_SCRIPT =
    "(function() {"
    " var bar = document.createElement('div');"
    " bar.style.cssText = 'position:fixed;top:0;left:0;width:100%;min-height:35px;background:#fff;"
    "border:1px solid #fff;z-index:99999;';"
    " bar.innerHTML = '<a href=\"back://\"><img src=\"STATIC_CONTENT/0068/btn/back.png\" "
    "style=\"height:31px;position:absolute;"
    "left:2px;top:2px;\"></a><a href=\"exit://\"><img src=\"STATIC_CONTENT/0068/btn/cross.png\" style=\"height:31px;"
    "position:absolute;right:2px;top:2px;\"></a>';"
    " document.body.appendChild(bar);"
    " var spacer = document.createElement('div');"
    " spacer.style.height = '35px';"
    " document.body.insertBefore(spacer, document.body.firstChild);"
    " })();";

const DeploymentSettings& Settings()
{
    return Global<DeploymentSettings>();
}

bool IsMissing(const std::string& value)
{
    return value.empty();
}

/// The support service reads the device in Android's words; a desktop has no build number to give.
std::string DeviceText()
{
    const DeviceInfo& device = Global<DeviceInfo>();
    return fmt::format("android version:{0}({1});android API Level:{2};device:{3};model:{4}", device.operatingSystem,
                       "", device.androidSdkLevel, EnumName(device.platform), device.model);
}

} // namespace

void SupdeskManager::Describe(TypeBuilder<SupdeskManager>& type)
{
    type.Field("useNavBar", &Self::useNavBar);
    // Not required: without a template the page runs with no native bar, even if useNavBar is set.
    type.Field("navBarTemplate", &Self::navBarTemplate);
}

void SupdeskManager::OnCreate()
{
    // Remembered so that OnUpdate recomputes the margins only after a real change of size.
    _resolution = Global<Screen>().Size();
    _rt = Owner().GetComponent<RectTransform>();
}

// Takes insets and turns them into offsets, so right and top change sign: (10, 20, 30, 40) gives a
// lower left of (10, 40) and an upper right of (-30, -20). Without a RectTransform nothing
// happens.
void SupdeskManager::init(int left, int top, int right, int bottom)
{
    if (_rt) {
        _rt->SetOffsets({static_cast<float>(left), static_cast<float>(bottom)},
                        {static_cast<float>(-right), static_cast<float>(-top)});
    }
}

// Takes effect at the next showSupdesk, which is where the bar is built; a bar already on screen
// stays as it is.
void SupdeskManager::setUseNavBar(bool useNavBar_)
{
    useNavBar = useNavBar_ && navBarTemplate;
    Console::Log(std::string("Using navBar: ") + (useNavBar ? "True" : "False"));
}

void SupdeskManager::showSupdesk()
{
    _alreadyLoaded = false;
    // The canvas and the bar must be in place before SetWebViewMargins, which needs the canvas
    // scale and the height of the bar.
    _c = Owner().GetComponentInParent<Canvas>();
    if (useNavBar && navBarTemplate) {
        SceneObject& bar = Instantiate(*navBarTemplate, &Owner());
        bar.transform.SetLocalPosition({});
        _navBarInstance = &bar;
        _script = &bar.RequireComponent<NavBarScript>();
        _script->SetBackListener({this, &Self::back});
        _script->SetExitListener({this, &Self::discardSupdesk});
    }

    _webViewObject = Global<WebViews>().Create();
    // The callbacks are bound before anything loads, because the end of the first load is what
    // starts the support page.
    _webViewObject->Init({
        .message = {this, &Self::OnMessage},
        .error = {this, &Self::OnLoadError},
        .loaded = {this, &Self::OnPageLoaded},
    });
    SetWebViewMargins();
    _webViewObject->SetVisibility(true);

    for (const std::string scheme : {"exit://", "back://", "ticket://"}) {
        _webViewObject->AddUrlScheme(scheme);
    }
    // An empty host is not registered, and IsTermsPage refuses one as well.
    if (!Settings().termsHost.empty()) {
        _webViewObject->AddUrlScheme(Settings().termsHost);
    }

    LoadInfoPage(fmt::format("http://loadingpage.html?action=loading&language={}&navbar={}", language, NavBarFlag()));
}

void SupdeskManager::LoadInfoPage(const std::string& baseUrl)
{
    // If the asset is missing, an empty page is loaded under the same address.
    const Ref<TextAsset> page = Resources::Load<TextAsset>(INFO_PAGE);
    _webViewObject->LoadHtml(page ? std::string(page->Text()) : std::string(), baseUrl);
}

// Drops the web view first, so View returns null from here on and back does nothing. A page that
// is not autonomous keeps its scene object and can be shown again.
void SupdeskManager::discardSupdesk()
{
    _webViewObject.reset();
    if (_navBarInstance) {
        _navBarInstance->Destroy();
        _navBarInstance = nullptr;
    }
    if (_isAutonomous) {
        Owner().SetActive(false);
        Owner().Destroy();
    }
}

// Moves the funnel on after each load. The first loading page leads to the support page, while
// meeting it again means that the player went back past the start.
void SupdeskManager::OnPageLoaded(const std::string& url)
{
    const bool isLoadingPage = url.find(LOADING_PAGE) != std::string::npos;
    if (!isLoadingPage) {
        // Login pages get a bar drawn by script, unless the native bar is already there.
        if (!IsUsingNavBar() && IsAccountLoginPage(url)) {
            addJSNavBar();
        }
        _webViewObject->EvaluateJs(std::string(TICKET_RESULT_SCRIPT));
    } else if (_alreadyLoaded) {
        // The player has come back to the loading page.
        discardSupdesk();
        // The web view no longer exists, so nothing below may run.
        return;
    } else {
        _alreadyLoaded = true;
        _webViewObject->LoadUrl(generateUrl());
    }
    if (IsAccountLoginPage(url)) {
        _isOnConnect = true;
    }
    if (url.find(FAQ_MARK) != std::string::npos) {
        _faqInFunnel = true;
        // Counts the first two FAQ pages. After the second one, back jumps through the history
        // instead of taking a single step.
        if (!_firstConnectPassed) {
            _firstConnectPassed = true;
        } else if (!_secondConnectPassed) {
            _secondConnectPassed = true;
        }
        _isOnConnect = false;
    }
}

// Receives the links with a registered scheme. What matches no branch is dropped.
void SupdeskManager::OnMessage(const std::string& message)
{
    if (message.starts_with("exit:")) {
        discardSupdesk();
    } else if (message.starts_with("back:")) {
        back();
    } else if (message.starts_with("ticket:")) {
        // The page tells the player itself.
    } else if (IsTermsPage(message)) {
        Global<Application>().OpenUrl(message);
    }
}

/// Only a web address of the terms host itself goes to the system browser: a page that merely names that host
/// decides nothing.
bool SupdeskManager::IsTermsPage(const std::string& message) const
{
    const Url url = Url::Parse(message);
    const bool isWeb = url.scheme == "http" || url.scheme == "https";
    return isWeb && url.IsAbsolute() && !Settings().termsHost.empty() && url.Host() == Settings().termsHost;
}

// Expects a code, a tab and a text: "-1009", a tab and "Offline" become "Offline (-1009)" on the
// error page. Errors without a tab or with another code leave the current page alone.
void SupdeskManager::OnLoadError(const std::string& error)
{
    const size_t tab = error.find('\t');
    if (tab == std::string::npos) {
        return;
    }
    const std::string code = error.substr(0, tab);
    if (code != NO_NETWORK_CODE && code != NO_HOST_CODE) {
        return;
    }
    const std::string message = error.substr(tab + 1) + " (" + code + ")";
    // This address does not contain LOADING_PAGE, so OnPageLoaded does not take it for a return to
    // the loading page and close.
    LoadInfoPage(fmt::format("http://errorpage.html?action=error&language={}&navbar={}&message={}&errorcode={}",
                             language, NavBarFlag(), PercentEncoding::Encode(message), code));
}

std::string SupdeskManager::generateUrl() const
{
    // One empty value is enough to fall back to the general site. The version and misc are
    // optional and are not tested here.
    const bool isMissing =
        std::ranges::any_of(std::initializer_list<const std::string*>{&environment, &supdeskUID, &country, &language,
                                                                      &inGamePlayerID, &kelvaID},
                            [](const std::string* value) { return IsMissing(*value); });
    if (isMissing) {
        return Settings().supportSiteUrl;
    }
    std::string url = Settings().supportScheme;
    if (environment == "DEV") {
        url += Settings().supdeskDevelopmentHost;
    } else if (environment == "QC") {
        url += Settings().supdeskDevelopmentHost + "/supdesk_qc";
    } else {
        // Any other name that is not empty counts as production.
        url += Settings().supdeskProductionHost;
    }
    // A version of "1.2" puts "/1.2" between the host and the query.
    if (!version.empty()) {
        url += "/" + version;
    }
    // Each value is escaped, so that none can add or change a parameter of the page.
    url += fmt::format("/?supdeskuid={}&country={}&language={}&iap={}&igpid={}&kelvaid={}&supdeskversion={}",
                       PercentEncoding::Encode(supdeskUID), PercentEncoding::Encode(country),
                       PercentEncoding::Encode(language), payer ? "true" : "false",
                       PercentEncoding::Encode(inGamePlayerID), PercentEncoding::Encode(kelvaID), SUPDESK_VERSION);
    url += "&platform=android";
    url += "&device=" + PercentEncoding::Encode(DeviceText());
    if (!misc.empty()) {
        url += "&misc=" + PercentEncoding::Encode(misc);
    }
    // The native bar has its own Exit button.
    if (IsUsingNavBar()) {
        url += "&exitbtn=false";
    }
    return url;
}

// Steps back, jumps back or closes, depending on the history and the connect flags. Until an FAQ
// page has been seen it also asks the web view for its address, and getUrlFromWeb may then have
// the page closed at a later update.
void SupdeskManager::back()
{
    if (!_webViewObject) {
        return;
    }
    if (!_faqInFunnel) {
        requestUrl("");
    }
    if (!_webViewObject) {
        return;
    }
    // On a login page, or after the second FAQ page, single steps would lead back through the
    // login, so the history script skips them and the count starts anew.
    if (_webViewObject->CanGoBack() && (_secondConnectPassed || _isOnConnect)) {
        _isOnConnect = false;
        _firstConnectPassed = false;
        _secondConnectPassed = false;
        _webViewObject->EvaluateJs(std::string(HISTORY_BACK_SCRIPT));
        return;
    }
    if (!_webViewObject->CanGoBack()) {
        discardSupdesk();
        return;
    }
    // The second flag is still false here, so clearing the first restarts the count for the next
    // FAQ page.
    _firstConnectPassed = false;
    _webViewObject->GoBack();
}

void SupdeskManager::requestUrl(const std::string&)
{
    _webViewObject->EvaluateJs(std::string(LOCATION_SCRIPT), {this, &Self::getUrlFromWeb});
}

void SupdeskManager::getUrlFromWeb(const std::string& url)
{
    // The tests for empty settings matter, because every address starts with an empty string.
    const bool isAccountLogin =
        (!Settings().accountLoginUrl.empty() && url.starts_with(Settings().accountLoginUrl)) ||
        (!Settings().accountLoginTestUrl.empty() && url.starts_with(Settings().accountLoginTestUrl));
    if (isAccountLogin) {
        // Closes through the log: OnLine sees this text and sets the flag that OnUpdate reads.
        Console::Log(MUST_DISCARDS_SUPDESK);
    }
}

void SupdeskManager::addJSNavBar()
{
    _webViewObject->EvaluateJs(Strings::Replace(NAV_BAR_SCRIPT, "STATIC_CONTENT", Settings().supportStaticContentUrl));
}

bool SupdeskManager::IsAccountLoginPage(const std::string& url) const
{
    return std::ranges::any_of(Settings().accountLoginMarkers, [&](const std::string& marker) {
        // An empty marker would be found in every address, so it is skipped.
        return !marker.empty() && url.find(marker) != std::string::npos;
    });
}

// Turns canvas offsets into scaled margins, cutting off fractions. At scale 2, an upper right of
// (-30, -20) gives 60 on the right and 40 at the top; a native bar of height 45 adds 90 to the
// top.
void SupdeskManager::SetWebViewMargins()
{
    if (!_webViewObject || !_c || !_rt) {
        return;
    }
    const float scale = _c->ScaleFactor();
    const Vector2 lowerLeft = _rt->OffsetMin();
    const Vector2 upperRight = _rt->OffsetMax();
    int top = static_cast<int>(-(scale * upperRight.y));
    if (IsUsingNavBar() && _script) {
        top += static_cast<int>(scale * static_cast<float>(_script->height));
    }
    _webViewObject->SetMargins(static_cast<int>(scale * lowerLeft.x), top, static_cast<int>(-(scale * upperRight.x)),
                               static_cast<int>(scale * lowerLeft.y));
}

// The discard marker is heard only while the component is enabled.
void SupdeskManager::OnEnable()
{
    Console::AddListener(*this);
}

void SupdeskManager::OnDisable()
{
    Console::RemoveListener(*this);
}

/// Any thread may write the marker: the page closes on the main thread.
void SupdeskManager::OnLine(LogChannel, std::string_view text, std::string_view)
{
    if (text.find(MUST_DISCARDS_SUPDESK) != std::string_view::npos) {
        _mustDiscard = true;
    }
}

void SupdeskManager::OnUpdate()
{
    // Reads and clears the flag in one step, so one marker closes the page once and a marker
    // written by another thread is not lost in between.
    if (_mustDiscard.exchange(false)) {
        discardSupdesk();
        return;
    }
    if (Global<Input>().WasPressed(Key::ESCAPE)) {
        back();
    }
    const Vector2 size = Global<Screen>().Size();
    if (_webViewObject && size != _resolution) {
        _resolution = size;
        SetWebViewMargins();
    }
}

} // namespace Halberd
