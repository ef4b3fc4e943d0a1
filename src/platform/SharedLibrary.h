#pragma once

#include <string>

namespace Engine {

/// A library of the system that the game opens while it runs, for work that not every run does, and the functions
/// that it finds there. It stays open for the rest of the process.
class SharedLibrary
{
public:
    /// `purpose` begins the message of a failure, such as "Videos cannot be played or made".
    SharedLibrary(const std::string& file, std::string purpose);

    /// The function of this name in the library or in those that it links, of the declaration in their headers.
    template <class Function>
    Function Find(const char* name) const
    {
        return reinterpret_cast<Function>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name) const;

    void* _handle = nullptr;
    std::string _purpose;
};

/// Keeps every library that the process has loaded so far for the rest of it, those that the system's libraries
/// opened for themselves among them, as the game's own SharedLibrary stays.
void KeepLoadedLibraries();

/// A table of a library's functions: a struct of the SharedLibrary and of its LIBRARY_FUNCTIONs. It is made at its
/// first use and stays, unchanged, for the rest of the process, so that any thread may call through it.
template <class Table>
const Table& LibraryTable()
{
    static const Table table;
    return table;
}

} // namespace Engine

/// A member of a table of a library's functions: the function of this name, of the declaration in the library's header.
#define LIBRARY_FUNCTION(library, name) decltype(&::name) name = (library).Find<decltype(&::name)>(#name)
