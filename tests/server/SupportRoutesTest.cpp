#include "server/routes/SupportRoutes.h"

#include <gtest/gtest.h>

namespace GameServer {
namespace {

/// The player's page is written in the language the game names, and that name is markup, never words on the page.
TEST(SupportRoutes, ThePlayersPageCarriesTheirLanguageAndShowsNoCodeOfIt)
{
    SupportRoutes support("game-1");
    const HttpResponse page = support.Serve(
        {.url = std::string(SupportRoutes::PREFIX) + "?supdeskuid=game-1&language=fr-FR&igpid=p1&kelvaid=k1"});
    EXPECT_NE(page.body.find("<html lang=\"fr-FR\">"), std::string::npos);
    EXPECT_NE(page.body.find("we will answer you in the game.</p>"), std::string::npos);
    EXPECT_EQ(page.body.find("(fr-FR)"), std::string::npos);

    const HttpResponse help = support.Serve({.url = std::string(SupportRoutes::PREFIX) + "help"});
    EXPECT_NE(help.body.find("<html lang=\"en\">"), std::string::npos);
}

} // namespace
} // namespace GameServer
