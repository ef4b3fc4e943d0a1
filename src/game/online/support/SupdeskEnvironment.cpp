#include "game/online/support/SupdeskEnvironment.h"

#include "game/data/application/ApplicationModel.h"

namespace Halberd {

const std::string& SupdeskEnvironment::Name()
{
    static const std::string NAME = ApplicationModel::IsEnvironmentProduction() ? "PROD" : "DEV";
    return NAME;
}

} // namespace Halberd
