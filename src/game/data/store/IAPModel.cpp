/*
 * Keeps a running purchase count in the device's preferences and saves it before raising the
 * signal, so a listener that reads the count finds the new value.
 */
#include "game/data/store/IAPModel.h"

#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {

void IAPModel::NotifyPurchaseSucceeded(const IAPPurchase& purchase, int playerLevel)
{
    Preferences& preferences = Global<Preferences>();
    const int count =
        preferences.HasKey(PrefHelper::PURCHASE_COUNT) ? preferences.GetInt(PrefHelper::PURCHASE_COUNT) + 1 : 0;
    preferences.SetInt(PrefHelper::PURCHASE_COUNT, count);
    preferences.Save();
    PlayerIAPSucceeded.Execute(purchase, playerLevel);
}

} // namespace Halberd
