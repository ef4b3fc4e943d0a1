#include "platform/SharedLibrary.h"

#include "base/Error.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <vector>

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

void KeepLoadedLibraries()
{
    std::vector<std::string> files;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            // The program itself has no name.
            if (*library->dlpi_name) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            }
            return 0;
        },
        &files);
    // The loader's lock is held while the libraries are listed, so they are kept after.
    for (const std::string& file : files) {
        dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace Engine
