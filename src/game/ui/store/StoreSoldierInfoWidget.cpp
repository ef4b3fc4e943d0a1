/*
 * Fills one soldier panel of an offer page in a single SetUp call. The offer's entry decides on
 * the rank, while the name, role, expertise and icons are looked up in the soldiers model through
 * the entry's reference.
 */
#include "game/ui/store/StoreSoldierInfoWidget.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/localization/Localization.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"
#include "game/ui/screens/soldiers/SoldierSheetHeaderWidget.h"

namespace Halberd {
namespace {

/// A missing icon shows the generic one.
Ref<Sprite> LoadLayerIcon(const std::string& path)
{
    return GameAccessor::Assets().Load<Sprite>(path, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

} // namespace

void StoreSoldierInfoWidget::Describe(TypeBuilder<StoreSoldierInfoWidget>& type)
{
    type.Field("soldierSheetHeaderWidget", &Self::soldierSheetHeaderWidget).Required();
    type.Field("soldierRankWidget", &Self::soldierRankWidget).Required();
}

void StoreSoldierInfoWidget::SetUp(const StoreSoldierInfoConfig& config, const SoldiersConfigModel& soldiers,
                                   ButtonCallback callback, bool isTutorial)
{
    Owner().SetActive(true);
    // The rank is written just when it is shown, but visibility is set both ways, because a reused
    // widget may still show the rank of an earlier soldier.
    if (config.showRank) {
        soldierRankWidget->SetRank(true, config.rank);
    }
    soldierRankWidget->Owner().SetActive(config.showRank);

    const Ref<SoldierConfig> soldier = soldiers.GetSoldierConfigById(config.soldierReference);
    // The lookups below need the soldier's id, so an unknown reference stops here, after the rank.
    if (!soldier) {
        return;
    }
    const SoldierLayerConfig& subRole = soldiers.GetSoldierSubRole(soldier->id);
    const SoldierLayerConfig& expertise = soldiers.GetSoldierExpertise(soldier->id);
    const SoldierLayerConfig& faction = soldiers.GetSoldierFaction(soldier->id);
    soldierSheetHeaderWidget->SetHeader(
        Unicode::ToUpper(soldier->FullName()), Localization::GetReadable(subRole.name, true),
        Localization::GetReadable(expertise.name, true), LoadLayerIcon(faction.icon), LoadLayerIcon(subRole.icon));
    // The callback is moved into the header and must not be used here afterwards.
    soldierSheetHeaderWidget->SetUpButton(std::move(callback), isTutorial);
}

} // namespace Halberd
