/*
 * Ties the names `file` and `key` to the two fields of a picked text.
 */
#include "game/data/localization/TranslationTuple.h"

namespace Halberd {

void TranslationTuple::Describe(TypeBuilder<TranslationTuple>& type)
{
    type.Field("file", &TranslationTuple::file);
    type.Field("key", &TranslationTuple::key);
}

} // namespace Halberd
