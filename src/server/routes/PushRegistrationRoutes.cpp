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
    _record.pushToken = token;
}

} // namespace GameServer
