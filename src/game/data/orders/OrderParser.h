#pragma once

#include "game/data/orders/OrderConfig.h"

namespace Base {
class Json;
} // namespace Base

namespace Halberd::OrderParser {

/// Appends the orders of the player economy file, with their tactics. A tactic of an unknown order is dropped. Throws
/// for an unknown unlockable and for a tier outside the ranks.
void Parse(std::string_view json, std::vector<Ref<OrderConfig>>& orders);
void ParseDocument(const Json& document, std::vector<Ref<OrderConfig>>& orders);

} // namespace Halberd::OrderParser
