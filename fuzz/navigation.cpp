// The navigation files of the battlefields: a JSON header, a NUL byte and the payload, read as a mesh, a grid or a
// graph, as a logic layer and as an occluder; and a mesh held in one JSON document. Any fault throws an Error.

#include "FuzzSupport.h"
#include "ai/navigation/assets/GroundParsers.h"
#include "ai/navigation/ground/LogicLayer.h"
#include "ai/navigation/ground/Occluder.h"
#include "ai/runtime/navigation/assets/NavmeshParser.h"
#include "ai/runtime/navigation/supports/NavigationMesh.h"
#include "base/Error.h"

using namespace Quillon;

namespace {

template <class Read>
void TryReading(Read read)
{
    try {
        read();
    } catch (const Base::Error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input = FuzzText(data, size);
    const auto [headerText, payload] = SplitAtNul(input);
    TryReading([&, payload = payload] {
        const JSON header = JSON::CreateFromText(headerText);
        TryReading([&] { NavmeshParser::Parse(header, payload); });
        TryReading([&] { LogicLayerParser::Parse(header, payload); });
        TryReading([&] { OccluderParser::Parse(header, payload); });
    });
    TryReading([&] { NavmeshParser::Parse(input); });
    ForgetConsole();
    return 0;
}
