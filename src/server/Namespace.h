#pragma once

#include "base/Namespaces.h"

/// The local game server. It sees the game's configuration and rules, and the game sees nothing of it.
namespace GameServer {
using namespace Halberd;
}
