/*
 * Drives a SupdeskManager against a fake web view, so that a test decides which page has loaded
 * and reads back what the manager asked of the view. The fixture replaces the global WebViews with
 * a factory that remembers the last view it made, and fills in the hosts and player fields that
 * the address is built from. Show opens the page and hands out that view. A test then calls the
 * view's callbacks with an address or a message, and checks the recorded loads, scripts and back
 * steps, or whether View has become null.
 */
#include "game/ui/support/SupdeskManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/WebView.h"
#include "game/data/application/DeploymentSettings.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// A web view whose pages the test loads by hand, and whose history is the addresses it was told to load.
class FakeWebView final : public WebView
{
public:
    // The callbacks are kept for the test to call, since this view never reports a page or a
    // message on its own.
    void Init(Callbacks given) override { callbacks = std::move(given); }
    void SetMargins(int, int, int, int) override {}
    void SetVisibility(bool) override {}
    void AddUrlScheme(const std::string& scheme) override { schemes.push_back(scheme); }
    void LoadHtml(const std::string&, const std::string& baseUrl) override { loaded.push_back(baseUrl); }
    void LoadUrl(const std::string& url) override { loaded.push_back(url); }
    void EvaluateJs(const std::string& script) override { scripts.push_back(script); }
    // Answers inside the call with whatever location the test has set, so the asker has its result
    // before any frame passes.
    void EvaluateJs(const std::string& script, ScriptResultCallback callback) override
    {
        scripts.push_back(script);
        callback(location);
    }
    bool CanGoBack() const override { return history > 1; }
    void GoBack() override { ++backs; }

    Callbacks callbacks;
    std::vector<std::string> schemes;
    std::vector<std::string> loaded;
    std::vector<std::string> scripts;
    std::string location;
    // Loading a page doesn't raise this count. A test that needs somewhere to go back to sets it
    // by hand, and at 1 CanGoBack is false.
    int history = 1;
    int backs = 0;
};

class FakeWebViews final : public WebViews
{
public:
    std::unique_ptr<WebView> Create() override
    {
        auto view = std::make_unique<FakeWebView>();
        last = view.get();
        return view;
    }

    // Points to a view owned by the caller of Create, so it is good only as long as that caller
    // keeps the view.
    FakeWebView* last = nullptr;
};

class SupdeskManagerTest : public GameTest
{
protected:
    SupdeskManagerTest()
    {
        SetGlobal<WebViews>(std::make_unique<FakeWebViews>());
        DeploymentSettings& settings = Global<DeploymentSettings>();
        settings.supdeskProductionHost = "help.test";
        settings.supdeskDevelopmentHost = "dev.help.test";
        settings.supportSiteUrl = "https://help.test/public";
        settings.accountLoginUrl = "https://account.test/login?";
        settings.accountLoginMarkers = {"account.test/login"};
        manager.environment = "PROD";
        manager.supdeskUID = "0123456789abcdef0123456789abcdef";
        manager.country = "FR";
        manager.language = "fr-FR";
        manager.payer = true;
        manager.inGamePlayerID = "p-1";
        manager.kelvaID = "k-1";
    }

    FakeWebView& Show()
    {
        manager.setAutonomous(true);
        manager.showSupdesk();
        return *static_cast<FakeWebViews&>(Global<WebViews>()).last;
    }

    // This initializer runs before the constructor's body, so the component exists before the fake
    // factory and the settings are in place. That works because the tests first need them later,
    // in Show or generateUrl.
    SupdeskManager& manager = SceneObject::Create("SupdeskManager").AddComponent<SupdeskManager>();
};

TEST_F(SupdeskManagerTest, TheAddressNamesTheHostOfTheEnvironmentAndFallsBackToThePublicSite)
{
    // The text stops at "device=" because the value after it depends on the device, which is why
    // the cases compare only the start of the address.
    const std::string query = "/?supdeskuid=0123456789abcdef0123456789abcdef&country=FR&language=fr-FR&iap=true&"
                              "igpid=p-1&kelvaid=k-1&supdeskversion=1.1.8&platform=android&device=";
    struct Case
    {
        std::string environment;
        std::string version;
        std::string start;
    };
    for (const Case& example : std::vector<Case>{
             {"PROD", "", "https://help.test" + query},
             {"DEV", "", "https://dev.help.test" + query},
             {"QC", "", "https://dev.help.test/supdesk_qc" + query},
             {"qc", "", "https://help.test" + query},
             {"STAGING", "v2", "https://help.test/v2" + query},
         }) {
        manager.environment = example.environment;
        manager.version = example.version;
        EXPECT_TRUE(manager.generateUrl().starts_with(example.start)) << manager.generateUrl();
    }
    // One missing player field is enough to drop the whole query and give the public site's
    // address.
    manager.kelvaID.clear();
    EXPECT_EQ(manager.generateUrl(), "https://help.test/public");
}

TEST_F(SupdeskManagerTest, TheLoadingPageLeadsToThePlayersPageOnceAndClosesThePageWhenComeBackTo)
{
    FakeWebView& view = Show();
    ASSERT_EQ(view.loaded.size(), 1u);
    EXPECT_EQ(view.loaded[0], "http://loadingpage.html?action=loading&language=fr-FR&navbar=true");
    EXPECT_EQ(view.schemes, (std::vector<std::string>{"exit://", "back://", "ticket://"}));

    // A copy is passed because the callback makes the manager load another page. That appends to
    // loaded, which may move its strings while the address is still being read.
    view.callbacks.loaded(std::string(view.loaded[0]));
    ASSERT_EQ(view.loaded.size(), 2u);
    EXPECT_EQ(view.loaded[1], manager.generateUrl());

    view.callbacks.message("ticket://1/Created");
    EXPECT_NE(manager.View(), nullptr) << "a ticket's result leaves the page open";

    // The loading page reported a second time means that the player has stepped back past the
    // support page, so the manager closes instead of leading forward again.
    view.callbacks.loaded(std::string(view.loaded[0]));
    EXPECT_EQ(manager.View(), nullptr);
}

TEST_F(SupdeskManagerTest, BackOnTheFirstPageClosesIt)
{
    FakeWebView& view = Show();
    view.callbacks.loaded(std::string(view.loaded[0]));
    // The history is still 1 here, so the view has nothing to go back to and back closes the page
    // at once.
    manager.back();
    EXPECT_EQ(manager.View(), nullptr);
}

TEST_F(SupdeskManagerTest, BackAfterTwoAnsweredPagesReturnsToTheFirstSupportPageInOneStep)
{
    FakeWebView& view = Show();
    view.callbacks.loaded(std::string(view.loaded[0]));
    view.callbacks.loaded("https://help.test/faq?a=1&faq=ok");
    view.callbacks.loaded("https://help.test/faq?a=2&faq=ok");
    view.history = 4;
    manager.back();
    // With four entries the script goes -4 + 2 = -2 steps, from the fourth entry to the second.
    // That skips both answered pages and stops short of the loading page, which is the first entry
    // and would close the view.
    EXPECT_EQ(view.scripts.back(), "window.history.go(- window.history.length + 2);");
    EXPECT_EQ(view.backs, 0);

    // The flags are cleared: the next back is one page.
    manager.back();
    EXPECT_EQ(view.backs, 1);
    EXPECT_NE(manager.View(), nullptr);
}

TEST_F(SupdeskManagerTest, BackOnTheMakersAccountLoginPageClosesThePage)
{
    FakeWebView& view = Show();
    view.callbacks.loaded(std::string(view.loaded[0]));
    view.history = 3;
    view.location = "https://account.test/login?next=support";
    view.callbacks.loaded(std::string(view.location));
    // The bar's script is looked for in the last place but one, since one more script runs after
    // it for the same page.
    EXPECT_NE(view.scripts[view.scripts.size() - 2].find("0068/btn/back.png"), std::string::npos)
        << "a login page gets the page's own bar";
    manager.back();
    // The view is checked a frame later here, unlike on the first page, where View is null as soon
    // as back returns.
    RunFrames(1);
    EXPECT_EQ(manager.View(), nullptr) << "the log's marker closes it";
}

} // namespace
} // namespace Testing
