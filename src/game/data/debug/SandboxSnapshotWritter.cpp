/*
 * Builds the JSON text of a sandbox snapshot: two names, then eight lists with an entry per
 * soldier. The keys must stay in step with those that SandboxSnapshotParser looks up. The two
 * loaded flags are not written.
 */
#include "game/data/debug/SandboxSnapshotWritter.h"

#include "base/json/Json.h"
#include "game/data/debug/SandboxModel.h"

namespace Halberd::SandboxSnapshotWritter {

namespace {

template <class T>
Json ArrayOf(const std::vector<T>& values)
{
    Json::Array items;
    // Copied as T on purpose: a vector of bool yields proxy objects when iterated, and the copy
    // turns each into a real bool for the JSON value.
    for (const T value : values) {
        items.emplace_back(value);
    }
    return items;
}

// Each position becomes an array of exactly two numbers, the only length that the parser accepts.
Json PositionsOf(const std::vector<Vector2>& positions)
{
    Json::Array items;
    for (const Vector2& position : positions) {
        items.emplace_back(Json::Array{position.x, position.y});
    }
    return items;
}

} // namespace

std::string Write(const SandboxSnapshot& soldierSnapShot)
{
    Json::Members members;
    members.Add("arena", soldierSnapShot.arena);
    members.Add("template", soldierSnapShot.templateName);
    members.Add("soldierIds", ArrayOf(soldierSnapShot.soldierIds));
    members.Add("soldierTeams", ArrayOf(soldierSnapShot.soldierTeams));
    members.Add("soldierPositions", PositionsOf(soldierSnapShot.soldierPositions));
    members.Add("soldierCoverIds", ArrayOf(soldierSnapShot.soldierCoverIds));
    members.Add("soldierImmortalState", ArrayOf(soldierSnapShot.soldierImmortalState));
    members.Add("soldierFiringState", ArrayOf(soldierSnapShot.soldierFiringState));
    members.Add("soldierTargetIndexes", ArrayOf(soldierSnapShot.soldierTargetIndexes));
    members.Add("soldierStrafState", ArrayOf(soldierSnapShot.soldierStrafState));
    return Json(std::move(members)).ToIndentedText();
}

} // namespace Halberd::SandboxSnapshotWritter
