#pragma once

#include "server/routes/Routes.h"

namespace GameServer {

/// The graphics parameters, chosen by the device's score: the score of its graphics device when the server has rated
/// that one, else the score its benchmark earned, which a device that names a graphics device the server does not know
/// is asked to run once. A player may ask for less.
class DeviceRoutes final : public Routes
{
public:
    using Routes::Routes;

    static void Register(RouteTable& table);

private:
    Json Connect();
    Json Bench();

    /// The answer of both activities for a score.
    static Json Parameters(int score, bool asksForBench);
};

} // namespace GameServer
