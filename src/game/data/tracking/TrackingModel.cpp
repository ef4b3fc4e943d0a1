#include "game/data/tracking/TrackingModel.h"

#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {

bool TrackingModel::IsAnalyticsEnabled() const
{
    return Global<Preferences>().GetInt(PrefHelper::GDPR_ANALYTICS) == 1;
}

bool TrackingModel::IsMarketingEnabled() const
{
    return Global<Preferences>().GetInt(PrefHelper::GDPR_MARKETING) == 1;
}

} // namespace Halberd
