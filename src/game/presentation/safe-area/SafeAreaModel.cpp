/*
 * Keeps the usable rectangle of the screen, which starts as the whole screen, and signals each
 * write of it. The simulated variant ignores the stored rectangle and works out its own from the
 * screen's present size.
 */
#include "game/presentation/safe-area/SafeAreaModel.h"

#include "base/object/Global.h"
#include "engine/render/Screen.h"
#include "game/presentation/safe-area/ConditionalLogger.h"

namespace Halberd {

namespace {

Rect FullScreen()
{
    const Engine::Screen& screen = Global<Engine::Screen>();
    return {0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

} // namespace

SafeAreaModel::SafeAreaModel() : _currentSafeArea(FullScreen()) {}

void SafeAreaModel::SetCurrentSafeArea(Rect area)
{
    _currentSafeArea = area;
    // The new area is stored before the signal goes out, so a listener that reads CurrentSafeArea
    // gets it.
    ConditionalLogger::LogNewModelValue(area);
    safeAreaUpdated.Execute();
}

void SafeAreaModel::Reset()
{
    _currentSafeArea = FullScreen();
    safeAreaUpdated.Dispose();
    safeAreasByOrientation.clear();
}

void SafeAreaModel::Destroy()
{
    safeAreaUpdated.Dispose();
    safeAreasByOrientation.clear();
}

Rect SimulatedNotchSafeAreaModel::CurrentSafeArea() const
{
    const Rect screen = FullScreen();
    // The inset counts twice in each size: a screen of 1000 by 2000 gives {50, 50, 900, 1900}.
    return {SIMULATED_INSET, SIMULATED_INSET, screen.width - 2 * SIMULATED_INSET, screen.height - 2 * SIMULATED_INSET};
}

} // namespace Halberd
