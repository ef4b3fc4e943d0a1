#include "platform/SharedLibrary.h"

#include "base/Error.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace Engine {

SharedLibrary::SharedLibrary(const std::string& file, std::string purpose) : _purpose(std::move(purpose))
{
    _handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!_handle) {
        throw InvalidOperationError(fmt::format("{}: {}", _purpose, dlerror()));
    }
}

void* SharedLibrary::FindSymbol(const char* name) const
{
    void* symbol = dlsym(_handle, name);
    if (!symbol) {
        throw InvalidOperationError(fmt::format("{}: {} is missing", _purpose, name));
    }
    return symbol;
}

} // namespace Engine
