/*
 * Gives log keys and channels as compile-time text. Being inline, each constant is one object
 * across all source files that include it, and the views point at string literals, which live as
 * long as the program.
 */
#pragma once

#include <string_view>

namespace Quillon::QuillonLog {

inline constexpr std::string_view KEY = "Quillon";
inline constexpr std::string_view SENSOR_THREAD_KEY = "SensorThread";

} // namespace Quillon::QuillonLog

/// The names of the AI's log channels.
namespace Quillon::QuillonLogType {

inline constexpr std::string_view ENVIRONMENT = "Environment";
inline constexpr std::string_view AGENT = "Agent";
inline constexpr std::string_view LOCOMOTION = "Locomotion";
inline constexpr std::string_view NAVIGATION = "Navigation";
inline constexpr std::string_view BEHAVIOUR = "Behaviour";
inline constexpr std::string_view LOGICLAYER = "LogicLayer";
inline constexpr std::string_view JOB = "Job";
inline constexpr std::string_view TEAM = "Team";
inline constexpr std::string_view SMART_OBJECT = "SmartObject";
inline constexpr std::string_view ARCHETYPE = "Archetype";
inline constexpr std::string_view MAILBOX = "Mailbox";
inline constexpr std::string_view ANIMATION = "Animation";
// The four thread channels differ only after the shared prefix Thread, so telling them apart takes
// the whole name.
inline constexpr std::string_view THREAD_INFO = "ThreadInfo";
inline constexpr std::string_view THREAD_SYNC = "ThreadSync";
inline constexpr std::string_view THREAD_UNSYNC = "ThreadUnsync";
inline constexpr std::string_view THREAD_UPDATE = "ThreadUpdate";

} // namespace Quillon::QuillonLogType
