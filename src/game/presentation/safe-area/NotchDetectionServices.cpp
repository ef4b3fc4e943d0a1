#include "game/presentation/safe-area/NotchDetectionServices.h"

#include "base/object/Global.h"
#include "engine/render/Screen.h"
#include "game/presentation/safe-area/SafeAreaModel.h"

namespace Halberd {

void NotchDetectionService::Start()
{
    safeAreaModel = GetModel<SafeAreaModel>();
}

void NotchDetectionService::Publish(const Rect& area)
{
    if (safeAreaModel && safeAreaModel->CurrentSafeArea() != area) {
        safeAreaModel->SetCurrentSafeArea(area);
    }
}

void DefaultNotchDetectionService::Update()
{
    Publish(Global<Engine::Screen>().SafeArea());
}

} // namespace Halberd
