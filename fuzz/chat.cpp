// The chat service's answers as the guild chat reads them: a log's entries, an object's document and a write's
// receipt. Whatever does not fit is refused with a warning, never an exception.

#include "FuzzSupport.h"
#include "base/object/Global.h"
#include "base/types/TypeRegistry.h"
#include "game/app/GameTypes.h"
#include "game/online/chat/Bucket.h"
#include "game/online/profile/JsonUtilityHelper.h"

using namespace Halberd;
using namespace Base;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterGameTypes(Global<TypeRegistry>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string answer(FuzzText(data, size));
    JsonUtilityHelper::FromJsonArray<GetDataFromBucket>(answer);
    std::string failure;
    Bucket::ReadObjectAnswer(answer, failure);
    ForgetConsole();
    return 0;
}
