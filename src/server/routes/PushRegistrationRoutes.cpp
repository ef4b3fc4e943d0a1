/*
 * Takes the push token that a logged-in player's game sends and writes it to the player's record,
 * refusing an empty or overlong one before the record is touched.
 */
#include "server/routes/PushRegistrationRoutes.h"

namespace GameServer {

void PushRegistrationRoutes::Register(RouteTable& table)
{
    table.Activity(RouteHelper::MERIDIAN_REGISTER, &PushRegistrationRoutes::RegisterToken);
}

void PushRegistrationRoutes::RegisterToken()
{
    const std::string& token = _form.Line("token");
    Require(!token.empty(), RuleCode::INVALID_CHOICE, "No push token is given");
    Require(token.size() <= MAX_TOKEN_BYTES, RuleCode::INVALID_CHOICE, "The push token is longer than any service's");
    _record.pushToken = token;
}

} // namespace GameServer
