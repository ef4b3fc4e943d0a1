#pragma once

#include "base/math/Rect.h"
#include "engine/logging/SharedConditionalLogger.h"

#include <map>
#include <string>

namespace Engine {
class RectTransform;
}

namespace Base::SharedConditionalLogger {
constexpr LogTopic LogNotchDetection = {IsLogSwitchOn("LOG_NOTCH_DETECTION")};
} // namespace Base::SharedConditionalLogger

namespace Halberd {

/// "(x:0.00, y:0.00, width:1280.00, height:720.00)".
std::string SafeAreaText(const Rect& area);

/// The notch detection's diagnostics, compiled in with the log switch "LOG_NOTCH_DETECTION" and otherwise left out of
/// the build.
class ConditionalLogger
{
public:
    static constexpr char PREFIX[] = "[<color=#0086BC>TesselMobileTools.NotchDetection</color>]";

    static void LogViewAnchors(const Engine::RectTransform& safeAreaViewTransform);
    static void LogNewModelValue(const Rect& safeArea);
    static void LogSafeArea(const std::string& name, const Rect& safeArea);
    static void LogCurrentScreenSize();
    static void LogCurrentScreenOrientation();

private:
    /// The view that a safe-area rectangle serves: the topmost object above it if that one is a view, else the first
    /// view beneath it.
    static const std::string& ViewName(const Engine::RectTransform& safeAreaViewTransform);

    static inline std::map<int, std::string> parentViewNameBySafeAreaId;
};

} // namespace Halberd
