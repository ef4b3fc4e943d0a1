#pragma once

#include "base/Namespaces.h"

/// The login rewards that can wait to be claimed, by the numbers that the server lists.
namespace Halberd::DailyLoginType {

enum Value : int
{
    DAILY = 0,
    LIFETIME = 1,
};

} // namespace Halberd::DailyLoginType
