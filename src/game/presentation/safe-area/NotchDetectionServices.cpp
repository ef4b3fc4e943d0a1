/*
 * Three services work out a safe area in Update and pass it to the shared Publish, which writes it
 * to the model. The default one takes the screen's own area. The Android one does the same or, on
 * older SDK levels, picks an entry from a table derived from a notch height that Start measures
 * once. The debug one turns four given insets into an area for a given orientation. Until Start
 * has fetched the model, nothing is published.
 */
#include "game/presentation/safe-area/NotchDetectionServices.h"

#include "base/object/Global.h"
#include "engine/device/DeviceInfo.h"
#include "engine/logging/LiveLogger.h"
#include "game/presentation/safe-area/ConditionalLogger.h"
#include "game/presentation/safe-area/NotchPlugin.h"
#include "game/presentation/safe-area/SafeAreaModel.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Halberd {

using Engine::ScreenOrientation;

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

void AndroidNotchDetectionService::RecordScreenSizeAsCurrent(int screenLongSide, int screenShortSide)
{
    currentScreenLongSide = screenLongSide;
    currentScreenShortSide = screenShortSide;
}

void AndroidNotchDetectionService::Start()
{
    NotchDetectionService::Start();
    if (Global<Engine::DeviceInfo>().androidSdkLevel >= FIRST_SDK_LEVEL_WITH_SAFE_AREA) {
        _isAndroid9OrAbove = true;
        // The sizes below stay zero on this path, because Update then asks the screen and never
        // uses the table.
        return;
    }
    _isAndroid9OrAbove = false;
    const Vector2Int native = Global<Engine::Screen>().NativeSize();
    // Sorted by length, so the result does not depend on how the device is held at start-up.
    deviceScreenLongSide = std::max(native.x, native.y);
    deviceScreenShortSide = std::min(native.x, native.y);
    deviceNotchSize = MeasureNotch();
    RecordScreenSizeAsCurrent(deviceScreenLongSide, deviceScreenShortSide);
    ComputeSafeAreas();
}

int AndroidNotchDetectionService::MeasureNotch()
{
    NotchPlugin* plugin = FindGlobal<NotchPlugin>();
    if (!plugin) {
        LiveLogger::LogWarning("No notch tool on this device: the whole screen is taken as safe");
        return 0;
    }
    try {
        // A negative height would make the areas larger than the screen, so it counts as zero.
        return std::max(plugin->GetHeight(), 0);
    } catch (const std::exception& error) {
        LiveLogger::LogWarning(
            fmt::format("The notch tool failed, so the whole screen is taken as safe: {}", error.what()));
        return 0;
    }
}

void AndroidNotchDetectionService::ComputeSafeAreas()
{
    // In floats and rounded halves to even, as the platform's own scaling does.
    const float scaled = static_cast<float>(deviceNotchSize) * static_cast<float>(currentScreenLongSide) /
                         static_cast<float>(std::max(deviceScreenLongSide, 1));
    // Scales the notch from device pixels to the current picture: 80 pixels on a long side of 2400
    // become 40 when the picture's long side is 1200. A half such as 2.5 becomes 2.
    const float notch = std::nearbyint(scaled);
    const float longSide = static_cast<float>(currentScreenLongSide);
    const float shortSide = static_cast<float>(currentScreenShortSide);

    std::map<ScreenOrientation, Rect>& table = safeAreaModel->safeAreasByOrientation;
    table.clear();
    // The notch sits at one end of the long side, and y counts from the bottom. With a notch of 40
    // on 1200 x 540, LandscapeLeft is {40, 0, 1160, 540} and Portrait is {0, 0, 540, 1160}: only
    // the height shrinks, which leaves the top free.
    table[ScreenOrientation::LandscapeLeft] = {notch, 0, longSide - notch, shortSide};
    table[ScreenOrientation::LandscapeRight] = {0, 0, longSide - notch, shortSide};
    table[ScreenOrientation::Portrait] = {0, 0, shortSide, longSide - notch};
    table[ScreenOrientation::PortraitUpsideDown] = {0, notch, shortSide, longSide - notch};
    for (const auto& [orientation, area] : table) {
        ConditionalLogger::LogSafeArea(fmt::format("Safe area for orientation {}", static_cast<int>(orientation)),
                                       area);
    }
}

void AndroidNotchDetectionService::Update()
{
    const Engine::Screen& screen = Global<Engine::Screen>();
    if (_isAndroid9OrAbove) {
        Publish(screen.SafeArea());
        return;
    }
    if (!safeAreaModel) {
        return;
    }
    const int longSide = std::max(screen.Width(), screen.Height());
    const int shortSide = std::min(screen.Width(), screen.Height());
    // Comparing the long and short sides means that a mere rotation does not rebuild the table; it
    // only selects another entry.
    if (longSide != currentScreenLongSide || shortSide != currentScreenShortSide) {
        ConditionalLogger::LogCurrentScreenSize();
        RecordScreenSizeAsCurrent(longSide, shortSide);
        ComputeSafeAreas();
    }
    ConditionalLogger::LogCurrentScreenOrientation();
    const auto found = safeAreaModel->safeAreasByOrientation.find(screen.Orientation());
    // An orientation that has no entry publishes nothing, so the model keeps its last area.
    if (found != safeAreaModel->safeAreasByOrientation.end()) {
        Publish(found->second);
    }
}

void DebugNotchDetectionService::UpdateValues(ScreenOrientation newOrientation, int newLeft, int newRight, int newTop,
                                              int newBottom)
{
    orientation = newOrientation;
    left = newLeft;
    right = newRight;
    top = newTop;
    bottom = newBottom;
    ComputeSafeArea();
}

void DebugNotchDetectionService::Update()
{
    // Computed anew although the insets may be unchanged, because the screen's size enters the
    // result too.
    ComputeSafeArea();
    Publish(currentSafeArea);
}

void DebugNotchDetectionService::ComputeSafeArea()
{
    const Engine::Screen& screen = Global<Engine::Screen>();
    const float longSide = static_cast<float>(std::max(screen.Width(), screen.Height()));
    const float shortSide = static_cast<float>(std::min(screen.Width(), screen.Height()));
    const float l = static_cast<float>(left);
    const float r = static_cast<float>(right);
    const float t = static_cast<float>(top);
    const float b = static_cast<float>(bottom);

    Rect area;
    // Insets of left 10, right 20, top 80 and bottom 30 on 1200 x 540 give {10, 30, 510, 1090} for
    // Portrait and {80, 10, 1090, 510} for LandscapeLeft, where the device's top has become the
    // left edge.
    switch (orientation) {
    case ScreenOrientation::Portrait:
        area = {l, b, shortSide - l - r, longSide - b - t};
        break;
    case ScreenOrientation::LandscapeLeft:
        area = {t, l, longSide - t - b, shortSide - l - r};
        break;
    case ScreenOrientation::LandscapeRight:
        area = {b, r, longSide - b - t, shortSide - r - l};
        break;
    // Serves PortraitUpsideDown and any other value: left and right change places, as do top and
    // bottom.
    default:
        area = {r, t, shortSide - r - l, longSide - t - b};
        break;
    }
    // Only a new result is worth a line: the area is recomputed at every frame.
    if (area != currentSafeArea) {
        LiveLogger::Log("[TesselMobile.Notch] DebugService found a SafeArea of " + SafeAreaText(area));
    }
    currentSafeArea = area;
}

} // namespace Halberd
