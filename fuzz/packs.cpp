// Pack descriptions from the server, and the list of bundles that come with the game.

#include "FuzzSupport.h"
#include "base/Error.h"
#include "game/bundles/pack/IncludedBundleMapping.h"
#include "game/bundles/pack/PackContent.h"

using namespace Base;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = FuzzText(data, size);
    try {
        const Ref<Halberd::PackContent> pack = Halberd::PackContent::Parse(text, "http://127.0.0.1/packs/");
        (void)pack->GetBundleSize({"game_info", "manager", ""});
    } catch (const Base::Error&) {
    }
    try {
        (void)Halberd::IncludedBundleMappingParser::Parse(text);
    } catch (const Base::Error&) {
    }
    ForgetConsole();
    return 0;
}
