#pragma once

#include <string>

namespace engine {

// One problem found while reading or writing a JSON record: where (a key path such as
// "InventoryFamilies[2].Xp", empty for the document itself) and why.
struct JsonError {
    std::string path;
    std::string reason;
};

}  // namespace engine
