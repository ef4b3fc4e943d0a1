/*
 * Maps the production check to a ticket environment name, fixed by whichever call to Name comes
 * first.
 */
#include "game/online/support/SupdeskEnvironment.h"

#include "game/data/application/ApplicationModel.h"

namespace Halberd {

const std::string& SupdeskEnvironment::Name()
{
    static const std::string NAME =
        ApplicationModel::IsEnvironmentProduction() ? PROD_ENVIRONMENT_NAME : DEV_EVIRONMENT_NAME;
    return NAME;
}

} // namespace Halberd
