#include "platform/SharedLibrary.h"

#include "base/Error.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <vector>

namespace Engine {
namespace {

/// The names of the libraries that the process has loaded, in the order that they were loaded.
std::vector<std::string> LoadedLibraries()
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
    return files;
}

/// The libraries that the program links, all loaded before its own statics are made. They stay for as long as it runs.
const size_t LINKED_LIBRARIES = LoadedLibraries().size();

} // namespace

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
    const std::vector<std::string> files = LoadedLibraries();
    // The loader's lock is held while the libraries are listed, so they are kept after. Asking to keep one takes the
    // lock again and has the loader work out that library's dependencies, so those that the program links, which come
    // first and stay anyway, are left alone.
    for (size_t library = LINKED_LIBRARIES; library < files.size(); ++library) {
        dlopen(files[library].c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace Engine
