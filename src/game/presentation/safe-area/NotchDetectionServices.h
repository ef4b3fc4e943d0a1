#pragma once

#include "base/math/Rect.h"
#include "engine/render/Screen.h"
#include "framework/tessel/AbstractService.h"

namespace Halberd {

class SafeAreaModel;

/// Measures the safe area at every frame and writes it into the context's SafeAreaModel when it has changed, so that
/// the model's listeners run only on real changes.
class NotchDetectionService : public Tessel::AbstractService
{
    DECLARE_TYPE(NotchDetectionService, AbstractService);

protected:
    void Start() override;

    /// Writes the area when it differs from the model's.
    void Publish(const Rect& area);

    Handle<SafeAreaModel> safeAreaModel;
};

/// For the platforms whose screen reports its own safe area: the desktop's is the whole window unless the engine says
/// less.
class DefaultNotchDetectionService final : public NotchDetectionService
{
    DECLARE_TYPE(DefaultNotchDetectionService, NotchDetectionService);

private:
    void Update() override;
};

/// Android from version 9 reports its safe area. Before that, the notch tool gives the notch's height once, and the
/// service derives the area for each way the device is held, again whenever the picture's size changes.
class AndroidNotchDetectionService final : public NotchDetectionService
{
    DECLARE_TYPE(AndroidNotchDetectionService, NotchDetectionService);

public:
    /// Android 9.
    static constexpr int FIRST_SDK_LEVEL_WITH_SAFE_AREA = 28;

    /// Takes these sides as the ones that the table was made for, without making it again.
    void RecordScreenSizeAsCurrent(int screenLongSide, int screenShortSide);

private:
    void Start() override;
    void Update() override;

    /// A notch tool that is missing or fails counts as no notch, so that the interface keeps the whole screen.
    static int MeasureNotch();
    void ComputeSafeAreas();

    bool _isAndroid9OrAbove = false;
    int deviceScreenLongSide = 0;
    int deviceScreenShortSide = 0;
    int deviceNotchSize = 0;
    int currentScreenLongSide = 0;
    int currentScreenShortSide = 0;
};

/// Gives the safe area that a device with these insets would have, to try the layout without that device. The insets
/// are in pixels, measured on the device held upright, and turn with it.
class DebugNotchDetectionService final : public NotchDetectionService
{
    DECLARE_TYPE(DebugNotchDetectionService, NotchDetectionService);

public:
    void UpdateValues(Engine::ScreenOrientation orientation, int left, int right, int top, int bottom);

private:
    void Update() override;

    void ComputeSafeArea();

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    Engine::ScreenOrientation orientation = Engine::ScreenOrientation::Portrait;
    Rect currentSafeArea;
};

} // namespace Halberd
