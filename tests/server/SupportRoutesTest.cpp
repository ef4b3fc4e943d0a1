#include "server/routes/SupportRoutes.h"

#include "engine/render/textures/Bitmap.h"
#include "game/net/router/NetworkErrors.h"
#include "server/Refusals.h"
#include "support/Throws.h"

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

/// The bar that the game lays over a support page asks for its back and close buttons' pictures.
TEST(SupportRoutes, ItServesTheButtonsOfTheGamesBarAndNoOtherPicture)
{
    SupportRoutes support("game-1");
    const std::string buttons = std::string(SupportRoutes::PREFIX) + "static/0068/btn/";
    std::string pictures[2];
    for (int index = 0; const char* name : {"back.png", "cross.png"}) {
        const HttpResponse answer = support.Serve({.url = buttons + name});
        EXPECT_EQ(answer.status, Halberd::HttpCodes::OK) << name;
        const Bitmap picture = Bitmap::FromPng(answer.body);
        EXPECT_EQ(picture.Size(), (Vector2Int{62, 62})) << name;
        EXPECT_EQ(picture.At(0, 0).a, 0) << name << ": its corners are rounded off";
        EXPECT_EQ(picture.At(31, 31).a, 255) << name;
        pictures[index++] = answer.body;
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_THROW(support.Serve({.url = buttons + "../help"}), RequestError);
    EXPECT_THROW(support.Serve({.url = buttons + "logo.png"}), RequestError);
}

} // namespace
} // namespace GameServer
