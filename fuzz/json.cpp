// The JSON readers. The strict one refuses a text or reads a document that it writes and reads back unchanged; the
// lenient one, which reads the AI's files and the server's answers, takes anything.

#include "base/json/Json.h"
#include "FuzzSupport.h"
#include "base/Error.h"
#include "base/json/JsonView.h"

#include <cstdlib>

using namespace Base;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = FuzzText(data, size);
    try {
        const std::string written = Json::Parse(text).ToText();
        if (Json::Parse(written).ToText() != written) {
            std::abort();
        }
    } catch (const FormatError&) {
    }
    try {
        const JSON document = JSON::CreateFromText(text);
        for (const auto& [name, value] : document.Fields()) {
            (void)document.ToStringSecure(name);
        }
    } catch (const FormatError&) {
    }
    ForgetConsole();
    return 0;
}
