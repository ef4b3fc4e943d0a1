/*
 * Answers both platform queries with a constant false, without any check.
 */
#include "framework/logging/SharedSymbols.h"

namespace Base {

bool SharedSymbols::IsRunningOnAndroid()
{
    return false;
}

bool SharedSymbols::IsRunningOnIos()
{
    return false;
}

} // namespace Base
