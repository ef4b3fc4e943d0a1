/*
 * Opens web views on a small support site served from this machine, and checks loading, scripts,
 * registered schemes, history, errors and drawing. The view reports through three callbacks, which
 * the fixture gathers in messages, errors and loaded. Those callbacks come while the desktop's
 * events are pumped, so a test asks for something, pumps until the expected entry is there and
 * only then compares.
 */
#include "platform/web/WebKitView.h"

#include "base/Error.h"
#include "base/files/Files.h"
#include "engine/render/textures/Bitmap.h"

#include "support/Eventually.h"
#include "support/TestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

namespace Engine {
namespace {

// The form's action and the help link are relative, so they lead to /support/tickets and
// /support/help only when the page is loaded from an address ending in /support/.
constexpr std::string_view FORM_PAGE = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Contact support</title>
<style>body { font-family: sans-serif; margin: 24px; } label { display: block; margin: 12px 0; }
input[type=text], textarea { width: 90%; }</style></head>
<body><h1>Contact support</h1>
<form action="tickets" method="post">
<label>Subject <input type="text" name="subject"></label>
<label>Your message <textarea name="message"></textarea></label>
<input type="submit" value="Send">
</form>
<p><a href="help">Help</a> <a href="exit://">Close</a></p>
</body></html>)";

/// The page tells the game how the ticket went, once the game has given it the function for that.
constexpr std::string_view CREATED_PAGE = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Ticket created</title></head>
<body><h1>Ticket created</h1><p>Your ticket 1 has been created.</p>
<script>
(function tell() {
  if (window.supdesk_onTicketCreationResult) {
    window.supdesk_onTicketCreationResult(true, 'Ticket 1');
  } else {
    setTimeout(tell, 50);
  }
})();
</script></body></html>)";

/// What the game lays into every support page.
constexpr std::string_view TICKET_RESULT_SCRIPT =
    "window.supdesk_onTicketCreationResult = function(wasTicketCreated, message) {"
    " window.location = 'ticket://' + (wasTicketCreated ? 1 : 0) + '/' + message; };";

// Calling submit() from a script sends the form straight away, without a click and without the
// page's submit event.
constexpr std::string_view FILL_AND_SEND_SCRIPT =
    "document.querySelector('[name=subject]').value = 'A soldier went missing';"
    "document.querySelector('[name=message]').value = 'Sergeant Haddad left the squad.';"
    "document.querySelector('form').submit();";

/// The support service on this machine, for as long as it lives.
class SupportServer
{
public:
    SupportServer()
    {
        // The view keeps no connection open that would hold the server up at the end.
        _server.set_keep_alive_max_count(1);
        _server.Get("/support/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(FORM_PAGE), "text/html");
        });
        _server.Get("/support/help", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html><head><title>Help</title></head><body>Answers</body></html>", "text/html");
        });
        _server.Post("/support/tickets", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on a thread of the server while the test reads through Subject(),
            // so both sides take the lock.
            const std::scoped_lock lock(_mutex);
            _subject = request.get_param_value("subject");
            response.set_content(std::string(CREATED_PAGE), "text/html");
        });
        // The closing slash matters: without it the page's relative links would resolve beside
        // /support instead of under it.
        address = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1")) + "/support/";
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        // Waits until the server runs, so that the destructor's stop() finds something to stop.
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    // Ends listen_after_bind, after which the destructor of _thread can join it. As the last
    // member the thread goes first, before the server and the mutex it uses.
    ~SupportServer() { _server.stop(); }

    std::string Subject() const
    {
        const std::scoped_lock lock(_mutex);
        return _subject;
    }

    std::string address;

private:
    httplib::Server _server;
    mutable std::mutex _mutex;
    std::string _subject;
    std::jthread _thread;
};

/// A port of this machine on which nothing listens.
int ClosedPort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port; getsockname then tells which one it was, and
    // closing the socket leaves it without a listener.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof(address);
    bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    close(socket);
    // The socket address holds the port in network byte order.
    return ntohs(address.sin_port);
}

// The views get this function itself and not its result. The picture test counts its pixels from
// this size of 800 by 600.
DesktopArea TestArea()
{
    return {.position = {0, 0}, .size = {800, 600}};
}

/// Each test runs only where there is a display, such as under tools/virtual-display.
class WebKitViewTest : public ::testing::Test
{
protected:
    // GTEST_SKIP returns from here and keeps the test's body from running, so no test meets the
    // null views and view.
    void SetUp() override
    {
        if (!WebKitViews::IsAvailable()) {
            GTEST_SKIP() << "There is no display for the web view";
        }
        // The view is built on the views, so they come first. The members are declared in the same
        // order, which destroys the view before the views, and both before the folder and the
        // server.
        views = std::make_unique<WebKitViews>(&TestArea, folder.Path());
        view = std::make_unique<WebKitView>(*views);
        // The callbacks hold a plain pointer to the fixture. That is enough because the view is a
        // member of it and ends with it.
        view->Init({
            .message = Delegate<void(const std::string&)>::Unowned(
                [this](const std::string& text) { messages.push_back(text); }),
            .error = Delegate<void(const std::string&)>::Unowned(
                [this](const std::string& text) { errors.push_back(text); }),
            .loaded = Delegate<void(const std::string&)>::Unowned(
                [this](const std::string& text) { loaded.push_back(text); }),
        });
        view->SetMargins(0, 0, 0, 0);
        view->SetVisibility(true);
    }

    /// Runs the desktop's events until `isDone`.
    template <class Condition>
    bool PumpUntil(Condition isDone)
    {
        // Checks the condition between rounds of pumping, and gives false if it has not come true
        // by the time Eventually gives up.
        return Testing::Eventually(isDone, [] {
            WebKitViews::Pump();
            Testing::PauseAMoment();
        });
    }

    bool LoadAndWait(const std::string& url)
    {
        // Counted before loading, so that pages loaded earlier do not end the wait. With one page
        // loaded already, it waits for the second.
        const size_t count = loaded.size();
        view->LoadUrl(url);
        return PumpUntil([&] { return loaded.size() > count; });
    }

    std::string Evaluate(const std::string& script)
    {
        // Stays empty until the callback comes. A script may well give an empty text, so a missing
        // answer gets a text of its own, "(no result)".
        std::optional<std::string> result;
        view->EvaluateJs(script,
                         Delegate<void(const std::string&)>::Unowned([&](const std::string& text) { result = text; }));
        PumpUntil([&] { return result.has_value(); });
        return result.value_or("(no result)");
    }

    /// A picture of the page as laid out, next to the build's other screenshots.
    void SavePicture(const std::string& name)
    {
        const DesktopArea area = TestArea();
        // Starts out black, so whatever the page does not cover stays black in the picture.
        Bitmap picture(area.size, Color::BLACK);
        view->DrawOver(picture);
        const std::filesystem::path file = Testing::BuildPath("played/web-view") / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        Files::Write(file, picture.ToPng());
    }

    SupportServer server;
    /// Where the pages keep their data, as a profile's folder would.
    Testing::TemporaryFolder folder;
    std::unique_ptr<WebKitViews> views;
    std::unique_ptr<WebKitView> view;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::string> loaded;
};

TEST_F(WebKitViewTest, ThePageScriptSendsTheFormAndItsMessageComesToTheGame)
{
    // Registered before the page loads, so that the address its script later goes to is taken as a
    // message.
    view->AddUrlScheme("ticket://");
    ASSERT_TRUE(LoadAndWait(server.address));
    EXPECT_EQ(loaded.back(), server.address);
    view->EvaluateJs(std::string(TICKET_RESULT_SCRIPT));
    view->EvaluateJs("document.querySelector('[name=subject]').value = 'A soldier went missing';");
    SavePicture("support-form");
    view->EvaluateJs(std::string(FILL_AND_SEND_SCRIPT));
    // The form page was the first load, and the answer to the sent form is the second.
    ASSERT_TRUE(PumpUntil([&] { return loaded.size() == 2; }));
    // A new page starts with a fresh window, so the function laid into the form page is gone. The
    // ticket page asks for it every 50 milliseconds, so it may come after the page has loaded.
    view->EvaluateJs(std::string(TICKET_RESULT_SCRIPT));

    ASSERT_TRUE(PumpUntil([&] { return !messages.empty(); }));
    // The script turned true into 1, and the space of "Ticket 1" arrives percent-encoded.
    EXPECT_EQ(messages, std::vector<std::string>{"ticket://1/Ticket%201"});
    EXPECT_EQ(server.Subject(), "A soldier went missing");
    // The registered scheme was not loaded: the page that sent it still shows.
    EXPECT_EQ(Evaluate("document.title"), "Ticket created");
    SavePicture("ticket-created");
}

// What a site stores and what the views cache lie in the views' folder, as in a profile's, and not in the user's own.
TEST_F(WebKitViewTest, APageKeepsItsDataAndCacheInTheViewsFolder)
{
    ASSERT_TRUE(LoadAndWait(server.address));
    // The result of a script is the value of its last expression, here getItem, which reads back
    // what setItem stored.
    EXPECT_EQ(Evaluate("localStorage.setItem('draft', 'A soldier went missing'); localStorage.getItem('draft')"),
              "A soldier went missing");

    // The files may appear on disk some time after the script has returned, so the test pumps
    // until both exist.
    EXPECT_TRUE(PumpUntil([&] { return exists(folder / "Data/storage") && exists(folder / "Cache/WebKitCache"); }));
}

TEST_F(WebKitViewTest, ALinkToARegisteredSchemeIsAMessage)
{
    view->AddUrlScheme("exit://");
    // What is registered need not be a scheme: a host name also turns an https address that holds
    // it into a message.
    view->AddUrlScheme("terms.example");
    ASSERT_TRUE(LoadAndWait(server.address));

    view->EvaluateJs("document.querySelector('a[href=\"exit://\"]').click();");
    // Runs on the same page as the click, because a message leaves the page where it is.
    view->EvaluateJs("window.location = 'https://terms.example/privacy';");
    ASSERT_TRUE(PumpUntil([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages, (std::vector<std::string>{"exit://", "https://terms.example/privacy"}));
    // Only the support page was loaded; neither of the two addresses was.
    EXPECT_EQ(loaded.size(), 1);
}

TEST_F(WebKitViewTest, ScriptsGiveTheirResultsAsText)
{
    // The second argument becomes the page's address. Its host is loadingpage.html, so the address
    // comes back with a slash between the host and the query.
    view->LoadHtml("<html><head><title>Loading</title></head><body>Wait</body></html>",
                   "http://loadingpage.html?action=loading");
    ASSERT_TRUE(PumpUntil([&] { return !loaded.empty(); }));
    EXPECT_EQ(loaded.back(), "http://loadingpage.html/?action=loading");

    EXPECT_EQ(Evaluate("(function() { return window.location.toString(); })();"),
              "http://loadingpage.html/?action=loading");
    EXPECT_EQ(Evaluate("6 * 7"), "42");
    // Undefined and a thrown error both give an empty text, so the caller cannot tell them apart
    // by the result.
    EXPECT_EQ(Evaluate("undefined"), "");
    EXPECT_EQ(Evaluate("throw new Error('no')"), "");
}

TEST_F(WebKitViewTest, GoingBackShowsThePageBefore)
{
    EXPECT_FALSE(view->CanGoBack());
    ASSERT_TRUE(LoadAndWait(server.address));
    ASSERT_TRUE(LoadAndWait(server.address + "help"));
    ASSERT_TRUE(view->CanGoBack());

    view->GoBack();
    // Going back reports a load like any other, the third after the form and the help page.
    ASSERT_TRUE(PumpUntil([&] { return loaded.size() == 3; }));
    EXPECT_EQ(loaded.back(), server.address);
    EXPECT_EQ(Evaluate("document.title"), "Contact support");
}

TEST_F(WebKitViewTest, AnUnreachableHostIsAnErrorAndNoPage)
{
    view->LoadUrl("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");

    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
    // An error's text begins with its code, and a tab divides the code from the rest.
    EXPECT_TRUE(errors.front().starts_with(std::string(WebKitView::UNREACHABLE_CODE) + "\t")) << errors.front();
    // One more round, so that a load reported late would still be noticed.
    WebKitViews::Pump();
    EXPECT_TRUE(loaded.empty());
}

TEST_F(WebKitViewTest, ACallbackMayDestroyTheView)
{
    view->AddUrlScheme("exit://");
    // Replaces the callbacks given in SetUp. The first message destroys the view from within its
    // own callback.
    view->Init({.message = Delegate<void(const std::string&)>::Unowned([this](const std::string&) { view.reset(); })});
    view->LoadUrl("exit://");
    // Uses the view again, so the first message must wait for Pump and not come during LoadUrl.
    // When it does come, the second is still due for a view that is gone.
    view->LoadUrl("exit://again");
    WebKitViews::Pump();
    EXPECT_EQ(view, nullptr);
    // Pumps once more for anything left over, which must not touch the destroyed view.
    WebKitViews::Pump();
}

TEST_F(WebKitViewTest, APlayDrivesThePageAsAPlayerWould)
{
    view->AddUrlScheme("ticket://");
    ASSERT_TRUE(LoadAndWait(server.address));
    EXPECT_EQ(ScriptedWebView::Latest(), view.get());
    EXPECT_TRUE(view->IsVisible());
    EXPECT_NE(view->PageText().find("Contact support"), std::string::npos) << view->PageText();

    // The apostrophe here and the quotation marks below would break a script that took the text in
    // unescaped.
    view->Type("subject", "A soldier's gone");
    EXPECT_EQ(Evaluate("document.querySelector('[name=subject]').value"), "A soldier's gone");
    view->Fill("message", "Sergeant \"Haddad\" left.");
    // A field or a link that the page lacks throws, so a play with a wrong name fails at that step
    // and does not carry on.
    EXPECT_THROW(view->Fill("rank", "1"), InvalidOperationError);
    EXPECT_THROW(view->Follow("nowhere"), InvalidOperationError);
    view->Submit();
    ASSERT_TRUE(PumpUntil([&] { return loaded.size() == 2; }));
    EXPECT_EQ(server.Subject(), "A soldier's gone");
    EXPECT_THROW(view->Submit(), InvalidOperationError) << "the page of the ticket has no form";

    view->EvaluateJs(std::string(TICKET_RESULT_SCRIPT));
    // The view keeps a record of its messages, separate from the list that the fixture's callback
    // fills.
    ASSERT_TRUE(PumpUntil([&] { return !view->Messages().empty(); }));
    EXPECT_EQ(view->Messages(), std::vector<std::string>{"ticket://1/Ticket%201"});
}

TEST_F(WebKitViewTest, AScreenshotShowsThePageWhereItLiesOverTheGame)
{
    // 100 pixels are left free at the left and 50 at the top, so the page covers columns 100 to
    // 799 and, counted from the bottom, rows 0 to 549. The checks below sit on both sides of these
    // edges.
    view->SetMargins(100, 50, 0, 0);
    view->LoadHtml("<html><body style='margin: 0; background: #FF0000'></body></html>", "http://page.test/");
    ASSERT_TRUE(PumpUntil([&] { return !loaded.empty(); }));
    Bitmap screen({800, 600}, Color::BLUE);
    // Draws through the views and not through the single view, onto a blue screen that stands for
    // the game's picture.
    views->DrawOver(screen);
    // Rows count from the bottom: 50 pixels from the top is row 549.
    EXPECT_EQ(screen.At(99, 300).ToColor(), Color::BLUE) << "left of the page";
    EXPECT_EQ(screen.At(100, 549).ToColor(), Color::RED);
    EXPECT_EQ(screen.At(799, 0).ToColor(), Color::RED);
    EXPECT_EQ(screen.At(400, 550).ToColor(), Color::BLUE) << "above the page";
}

} // namespace
} // namespace Engine
