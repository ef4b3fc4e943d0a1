// Bundle files, as the game reads them from its download cache: a sound bundle or an Error, never more.

#include "FuzzSupport.h"
#include "base/Error.h"
#include "engine/bundles/BundleArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const Engine::BundleArchive archive = Engine::BundleArchive::Read(FuzzText(data, size));
        // What reads back must write as it read.
        if (Engine::BundleArchive::Read(archive.Write()).ContentHash() != archive.ContentHash()) {
            std::abort();
        }
    } catch (const Base::Error&) {
    }
    ForgetConsole();
    return 0;
}
