/*
 * Turns the script words about the platform's store into outcomes queued for coming purchases, or
 * into the settling of those left pending.
 */
#include "server/PlatformStoreScriptWords.h"

#include "base/object/Global.h"
#include "engine/automation/ScriptVocabulary.h"
#include "server/EmbeddedServer.h"

namespace GameServer {
namespace {

void RequireNextPurchase(ScriptLine& line)
{
    line.Require("the");
    line.Require("next");
    line.Require("purchase");
}

} // namespace

void StoreStep(ScriptLine& line)
{
    PlatformStoreRoutes& store = Global<EmbeddedServer>().Server().PlatformStore();
    if (line.TryTake("cancels")) {
        // The rest of the phrase is read before the outcome is queued, here and in the branches
        // below.
        RequireNextPurchase(line);
        store.QueueOutcome(PlatformStoreRoutes::Outcome::CANCELLED);
        return;
    }
    if (line.TryTake("refuses")) {
        RequireNextPurchase(line);
        store.QueueOutcome(PlatformStoreRoutes::Outcome::REFUSED);
        return;
    }
    if (line.TryTake("leaves")) {
        RequireNextPurchase(line);
        // "pending" closes the phrase, after the words that the three outcomes share.
        line.Require("pending");
        store.QueueOutcome(PlatformStoreRoutes::Outcome::PENDING);
        return;
    }
    line.Require("settles");
    line.Require("pending");
    line.Require("purchases");
    store.SettlePending();
}

} // namespace GameServer
