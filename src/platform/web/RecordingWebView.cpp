/*
 * Plays the part of a browser with plain HTTP requests and string searches over the markup, and
 * keeps the pages it got in a history whose last entry is the shown page. An address goes through
 * Navigate, which either hands it to the message callback or sends a request; OnLoaded turns the
 * answer into an error callback or a call of Show. Show adds the page to the history, redraws the
 * panel and calls the loaded callback. Fill, Submit and Follow read the form and the links out of
 * the last page's markup again at each call, so they need a page shown first.
 */
#include "platform/web/RecordingWebView.h"

#include "base/Error.h"
#include "base/text/Encodings.h"
#include "base/text/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/web/Url.h"
#include "engine/web/WebRequest.h"
#include "platform/web/UrlSchemes.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {
namespace {

/// The value of `name="..."` (or single-quoted) inside one tag's text, or nothing.
std::optional<std::string> AttributeOf(std::string_view tag, std::string_view name)
{
    for (const char quote : {'"', '\''}) {
        const std::string key = std::string(name) + "=" + quote;
        const size_t start = tag.find(key);
        // The name must start the tag's text or follow a space, so that asking for "name" does not
        // take the end of "data-name".
        if (start == std::string_view::npos || (start > 0 && tag[start - 1] != ' ')) {
            continue;
        }
        const size_t valueStart = start + key.size();
        const size_t end = tag.find(quote, valueStart);
        if (end != std::string_view::npos) {
            return std::string(tag.substr(valueStart, end - valueStart));
        }
    }
    return std::nullopt;
}

/// Each opening tag `<name ...>` of the text, without its angle brackets.
std::vector<std::string_view> TagsOf(std::string_view html, std::string_view name)
{
    // The views point into `html`, which must outlive them. A tag that is never closed ends the
    // search.
    std::vector<std::string_view> tags;
    const std::string opening = "<" + std::string(name);
    for (size_t at = html.find(opening); at != std::string_view::npos; at = html.find(opening, at + 1)) {
        const size_t after = at + opening.size();
        // A longer name that starts alike is another tag: a search for "a" passes over "<abbr>".
        if (after < html.size() && html[after] != ' ' && html[after] != '>') {
            continue;
        }
        const size_t end = html.find('>', after);
        if (end == std::string_view::npos) {
            break;
        }
        tags.push_back(html.substr(at + 1, end - at - 1));
    }
    return tags;
}

/// The page's first form: where it goes and the fields it starts with.
struct Form
{
    std::string action;
    HttpMethod method = HttpMethod::GET;
    HttpFields fields;
};

// Reads the form with copies of its texts, so the result may outlive the markup. A form without an
// end tag runs to the end of the page, and one without a method is sent with GET.
std::optional<Form> FormOf(std::string_view html)
{
    const size_t start = html.find("<form");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t end = html.find("</form>", start);
    const std::string_view body = html.substr(start, end == std::string_view::npos ? html.npos : end - start);
    const std::string_view tag = TagsOf(body, "form").at(0);
    Form form{.action = AttributeOf(tag, "action").value_or("")};
    const std::string method = AttributeOf(tag, "method").value_or("get");
    form.method = method == "post" || method == "POST" ? HttpMethod::POST : HttpMethod::GET;
    // Fields without a name are left out, since nothing could be sent for them. The inputs come
    // first and the text areas after them, and that is the order in which Submit sends them.
    for (const std::string_view input : TagsOf(body, "input")) {
        if (const std::optional<std::string> name = AttributeOf(input, "name")) {
            form.fields.push_back({*name, AttributeOf(input, "value").value_or("")});
        }
    }
    for (const std::string_view area : TagsOf(body, "textarea")) {
        if (const std::optional<std::string> name = AttributeOf(area, "name")) {
            form.fields.push_back({*name, ""});
        }
    }
    return form;
}

/// Runs of blanks become one space, or one line break where a block began or ended among them.
std::string Collapsed(std::string_view text)
{
    // A blank is only remembered, and written when the next character comes, so blanks at the
    // start and the end vanish. A line break among the blanks wins over spaces on either side: "a
    // \n  b" gives "a\nb", and "a  b" gives "a b".
    std::string words;
    std::optional<char> pending;
    for (const char c : text) {
        if (c == '\n' || c == ' ' || c == '\r' || c == '\t') {
            pending = c == '\n' || pending == '\n' ? '\n' : ' ';
            continue;
        }
        if (pending && !words.empty()) {
            words += *pending;
        }
        pending.reset();
        words += c;
    }
    return words;
}

/// The tags that begin or end a block of the page, and so a line of its words.
bool IsBlock(std::string_view tag)
{
    // The character after the name is checked, so that "p" does not take "pre", while "br/", "br
    // /" and "/div" still count.
    const std::string_view name = tag.substr(tag.starts_with('/') ? 1 : 0);
    for (const std::string_view block : {"p", "div", "h1", "h2", "h3", "br", "form", "label", "li", "ul", "tr"}) {
        if (name.starts_with(block) &&
            (name.size() == block.size() || name[block.size()] == ' ' || name[block.size()] == '/')) {
            return true;
        }
    }
    return false;
}

/// Over the game's header, its screens and its popups, as a phone's web view stands over the whole game; under the
/// developers' overlay.
constexpr int PANEL_ORDER = 800;
constexpr int FONT_SIZE = 20;
constexpr float PADDING = 32;

} // namespace

RecordingWebView::RecordingWebView() = default;

// The completion handler of a running request holds a plain pointer to this view, so the request
// is aborted before the view goes.
RecordingWebView::~RecordingWebView()
{
    if (_loading) {
        _loading->Abort();
    }
    if (_panel) {
        _panel->SetActive(false);
        _panel->Destroy();
    }
}

void RecordingWebView::Init(Callbacks callbacks)
{
    _callbacks = std::move(callbacks);
}

void RecordingWebView::SetMargins(int left, int top, int right, int bottom)
{
    _margins = Vector4(left, top, right, bottom);
    Draw();
}

void RecordingWebView::SetVisibility(bool isVisible)
{
    _isVisible = isVisible;
    Draw();
}

void RecordingWebView::AddUrlScheme(const std::string& scheme)
{
    if (!scheme.empty()) {
        _schemes.push_back(scheme);
    }
}

void RecordingWebView::LoadHtml(const std::string& html, const std::string& baseUrl)
{
    // No request is sent, so the loaded callback runs before this returns. The base address
    // becomes the current one, against which relative links and the form's action are resolved.
    Show({.url = baseUrl, .html = html});
}

void RecordingWebView::LoadUrl(const std::string& url)
{
    Navigate(url, HttpMethod::GET, {});
}

void RecordingWebView::EvaluateJs(const std::string& script)
{
    _scripts.push_back(script);
}

void RecordingWebView::EvaluateJs(const std::string& script, ScriptResultCallback callback)
{
    // The callback runs inside this call, not in a later frame.
    _scripts.push_back(script);
    callback("");
}

void RecordingWebView::GoBack()
{
    if (!CanGoBack()) {
        return;
    }
    // The page before is shown again as it came, without asking its server again.
    _history.pop_back();
    // Both the shown page and the one before it are taken off, because Show adds the latter again:
    // a history of A, B, C ends as A, B.
    Page previous = std::move(_history.back());
    _history.pop_back();
    Show(std::move(previous));
}

void RecordingWebView::Fill(const std::string& field, const std::string& value)
{
    const std::optional<Form> form = _history.empty() ? std::nullopt : FormOf(_history.back().html);
    if (!form || std::ranges::none_of(form->fields, [&](const HttpField& f) { return f.name == field; })) {
        throw InvalidOperationError("The page has no field " + field);
    }
    // A second value for the same field replaces the first. The values stay apart from the page's
    // markup until Submit joins them to it.
    std::erase_if(_filled, [&](const HttpField& f) { return f.name == field; });
    _filled.push_back({field, value});
}

void RecordingWebView::Submit()
{
    const std::optional<Form> form = _history.empty() ? std::nullopt : FormOf(_history.back().html);
    if (!form) {
        throw InvalidOperationError("The page has no form");
    }
    // The page's own values go out for the fields that were not filled, such as hidden ones.
    HttpFields fields = form->fields;
    for (HttpField& field : fields) {
        const auto filled = std::ranges::find(_filled, field.name, &HttpField::name);
        if (filled != _filled.end()) {
            field.value = filled->value;
        }
    }
    // The filled values are used up here, before the answer is known; after a failed load the form
    // has to be filled again.
    _filled.clear();
    const std::string target = Url::Resolve(CurrentUrl(), form->action);
    if (form->method == HttpMethod::GET) {
        Navigate(target + "?" + EncodeForm(fields), HttpMethod::GET, {});
    } else {
        Navigate(target, HttpMethod::POST, std::move(fields));
    }
}

void RecordingWebView::Follow(const std::string& href)
{
    // The views point into the last page's markup, so they are used up before the navigation below
    // can change the history. The address must match the attribute as it is written in the page,
    // with its entities undecoded.
    const std::vector<std::string_view> links =
        _history.empty() ? std::vector<std::string_view>() : TagsOf(_history.back().html, "a");
    const bool isOffered =
        std::ranges::any_of(links, [&](std::string_view link) { return AttributeOf(link, "href") == href; });
    if (!isOffered) {
        throw InvalidOperationError("The page has no link to " + href);
    }
    // An address of a registered scheme goes on as it stands, since resolving it against the page
    // would change the text that the message callback expects.
    const bool isRelative = !Url::Parse(href).IsAbsolute() && !IsRegistered(href);
    LoadUrl(isRelative ? Url::Resolve(CurrentUrl(), href) : href);
}

bool RecordingWebView::IsLoading() const
{
    return _loading != nullptr;
}

std::string RecordingWebView::CurrentUrl() const
{
    return _history.empty() ? std::string() : _history.back().url;
}

std::string RecordingWebView::PageText() const
{
    if (_history.empty()) {
        return {};
    }
    // Neither scripts nor styles are words of the page.
    std::string html = _history.back().html;
    for (const std::string_view element : {"script", "style"}) {
        const std::string opening = "<" + std::string(element);
        const std::string closing = "</" + std::string(element) + ">";
        // The search goes on from the same place, because the erased text is replaced there by
        // what followed it. An element that is never closed takes the rest of the page with it.
        for (size_t at = html.find(opening); at != std::string::npos; at = html.find(opening, at)) {
            const size_t end = html.find(closing, at);
            html.erase(at, end == std::string::npos ? std::string::npos : end + closing.size() - at);
        }
    }
    const size_t bodyStart = html.find("<body");
    std::string text;
    // Starting at the body leaves out the head, and with it the title. A fragment without a body
    // is read from its start.
    size_t at = bodyStart == std::string::npos ? 0 : bodyStart;
    while (at < html.size()) {
        if (html[at] != '<') {
            // A line break of the markup is a space of the page.
            const char c = html[at++];
            text += c == '\n' || c == '\r' ? ' ' : c;
            continue;
        }
        const size_t end = html.find('>', at);
        // A "<" without a ">" counts as an empty tag and ends the text.
        const std::string_view tag = std::string_view(html).substr(at + 1, end == std::string::npos ? 0 : end - at - 1);
        text += IsBlock(tag) ? '\n' : ' ';
        at = end == std::string::npos ? html.size() : end + 1;
    }
    // Done once the tags are gone, so that "&lt;b&gt;" stays as the words "<b>". The ampersand
    // comes last: "&amp;lt;" has to end as "&lt;", and would become "<" if it were replaced first.
    for (const auto& [entity, character] :
         {std::pair{"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        text = Strings::Replace(text, entity, character);
    }
    return Collapsed(text);
}

/// A screen-space canvas of its own, so that its units are the screen's pixels, as the margins are.
void RecordingWebView::Draw()
{
    // The panel is built at the first call and only updated at later ones.
    if (!_panel) {
        SceneObject& canvasObject = SceneObject::Create("WebView");
        canvasObject.MoveToScene(Global<Scenes>().Persistent());
        canvasObject.AddComponent<Canvas>().sortingOrder = PANEL_ORDER;
        SceneObject& page = SceneObject::Create("Page", &canvasObject);
        page.AddComponent<Image>().SetColor(Color::FromHex(0xF4F1EA));
        SceneObject& words = SceneObject::Create("Words", &page);
        RectTransform& wordsRect = RectTransform::Of(words);
        wordsRect.SetAnchor(Anchor::FILL);
        wordsRect.SetOffsets({PADDING, PADDING}, {-PADDING, -PADDING});
        Text& text = words.AddComponent<Text>();
        text.SetFontSize(FONT_SIZE);
        text.SetColor(Color::FromHex(0x1C2127));
        _panel = &canvasObject;
        _words = &text;
    }
    _panel->SetActive(_isVisible);
    // The offsets are those of the lower left and the upper right corner, the latter counted
    // inwards as negative numbers. Margins of 10 left, 100 top, 20 right and 50 bottom give {10,
    // 50} and {-20, -100}.
    RectTransform& rect = RectTransform::Of(*_panel->Find("Page"));
    rect.SetAnchor(Anchor::FILL);
    rect.SetOffsets({_margins.x, _margins.w}, {-_margins.z, -_margins.y});
    _words->SetText(PageText());
}

bool RecordingWebView::IsRegistered(const std::string& url) const
{
    return IsRegisteredUrl(_schemes, url);
}

void RecordingWebView::Navigate(const std::string& url, HttpMethod method, HttpFields form)
{
    if (IsRegistered(url)) {
        NoteMessage(url);
        // The page may close the view from the callback.
        const auto message = _callbacks.message;
        if (message) {
            message(url);
        }
        return;
    }
    // One load runs at a time, and a newer one replaces it.
    if (_loading) {
        _loading->Abort();
    }
    const auto request = New<WebRequest>(method, url);
    request->message.form = std::move(form);
    request->message.timeouts.total = ANSWER_SECONDS;
    // The address is copied into the handler, because the caller's string may be gone when the
    // answer comes.
    request->completed.Add({this, [this, url](WebRequest& done) { OnLoaded(done, url); }});
    _loading = request;
    request->Send();
}

void RecordingWebView::OnLoaded(WebRequest& request, const std::string& url)
{
    // A request that a newer one has replaced must neither show its page nor clear the newer one's
    // place.
    if (_loading.Get() != &request) {
        return;
    }
    // Cleared before the callbacks, so that they find the view no longer loading and may start
    // another load.
    _loading = nullptr;
    const HttpResponse& response = request.Response();
    if (response.outcome == HttpOutcome::ABORTED) {
        return;
    }
    if (!response.IsSuccess()) {
        // An exchange that did not finish counts as unreachable, and one that finished with a
        // failing status as an HTTP error: a 404 gives "-8", a tab and "HTTP 404". The history and
        // the shown page stay as they were.
        const bool isUnreachable = response.outcome != HttpOutcome::FINISHED;
        const std::string code = isUnreachable ? UNREACHABLE_CODE : HTTP_ERROR_CODE;
        const std::string text = isUnreachable ? response.error : fmt::format("HTTP {}", response.status);
        const auto error = _callbacks.error;
        if (error) {
            error(code + "\t" + text);
        }
        return;
    }
    Show({.url = url, .html = response.body});
}

void RecordingWebView::Show(Page page)
{
    _filled.clear();
    // Copied before the page is moved into the history, for the callback below.
    const std::string url = page.url;
    _history.push_back(std::move(page));
    Draw();
    // The callback may close the view, so a copy of it is called, as the last step, and no member
    // is touched afterwards.
    const auto loaded = _callbacks.loaded;
    if (loaded) {
        loaded(url);
    }
}

} // namespace Engine
