#pragma once

#include "framework/game/Service.h"

namespace Halberd {

class TacticalDeployModel;
struct ClearGridPointsCommand;
struct RegisterGridPointCommand;

/// Fills the battle's deployment grids with the arena's grid points as they register, and empties them when the battle
/// is disposed.
class RegisterDeployGridPointService final : public Service
{
    DECLARE_TYPE(RegisterDeployGridPointService, Service);

public:
    RegisterDeployGridPointService();

private:
    void OnTesselReady();
    void RegisterGridPoint(const RegisterGridPointCommand& command);
    void ClearGridPoints(const ClearGridPointsCommand& command);

    Handle<TacticalDeployModel> _tacticalDeploy;
};

} // namespace Halberd
