#pragma once

#include <string>

namespace Halberd {

/// The small logger of the maker's libraries, one for each class that logs, writing to the engine's console.
/// Information and warnings are written only while it is enabled; errors always.
class Logger
{
public:
    /// `type` is the full name of the class that owns it.
    explicit Logger(std::string type) : type(std::move(type)) {}

    /// "[INFO][type] message"
    void Info(const std::string& message) const;

    /// "[WARN][type] message", as a warning.
    void Warn(const std::string& message) const;

    /// "[ERR][type] message", as an error.
    void Error(const std::string& message) const;

    const std::string type;
    bool Enable = false;
};

} // namespace Halberd

#include "base/object/Global.h"

namespace Halberd {

/// The one logger of the class `Owner`, named by its LOGGER_TYPE and shared by all its objects.
template <class Owner>
class ClassLogger final : public Logger
{
public:
    ClassLogger() : Logger(Owner::LOGGER_TYPE) {}
};

template <class Owner>
Logger& LoggerOf()
{
    return Base::Global<ClassLogger<Owner>>();
}

} // namespace Halberd
