/*
 * Ties the field names of the server's answer to the members, and puts the members back to the
 * values of a new object.
 */
#include "game/data/device/DeviceParamsNetworkModel.h"

namespace Halberd {

void DeviceParamsNetworkModel::Describe(TypeBuilder<DeviceParamsNetworkModel>& type)
{
    type.Field("parameters", &DeviceParamsNetworkModel::parameters);
    type.Field("types", &DeviceParamsNetworkModel::types);
    type.Field("doBench", &DeviceParamsNetworkModel::doBench);
    type.Field("ruleCategories", &DeviceParamsNetworkModel::ruleCategories);
    type.Field("deviceScore", &DeviceParamsNetworkModel::deviceScore);
}

void DeviceParamsNetworkModel::Reset()
{
    // The two lists are emptied together, since a type belongs to the parameter at the same
    // position.
    parameters.Clear();
    types.clear();
    doBench = false;
    ruleCategories.clear();
    deviceScore = DeviceParamsModel::NO_SCORE;
}

} // namespace Halberd
