#pragma once

#include "catalogue.h"

namespace bake {

/// The game model and the item tables, by their path in the output.
/// `pivots` says, by sprite name, how far baking moved each pivot from its drawing's origin.
std::map<std::string, Json> ModelTables(const Catalogue& catalogue,
                                        const std::map<std::string, Pair>& pivots);

}  // namespace bake
