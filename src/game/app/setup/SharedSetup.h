#pragma once

#include "framework/core/TypeList.h"

/// What the game, the QA tool and the sandbox are made of alike. The game and the QA tool create all of it, in this
/// order, and each adds its own; the sandbox takes only the configuration tables.
namespace Halberd::SharedSetup {

/// The configuration tables, first of every mode's models.
TypeList ConfigModels();

/// The configuration tables, then the models of the player, the battle and the services.
TypeList Models();
TypeList Services();
/// Starting up, connecting and the battle.
TypeList States();
TypeList Interceptors();

/// Puts `added` right after `anchor`, so that a setup keeps its own classes in their place among the shared ones.
/// Throws ArgumentError when `types` has no `anchor`.
void InsertAfter(TypeList& types, const TypeInfo& anchor, const TypeList& added);

} // namespace Halberd::SharedSetup
