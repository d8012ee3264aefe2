/*
 * Maps class names to factories, filled by Add during static initialization and searched by Create
 * when a record is built by name.
 */
#include "save/SaveDataTypes.h"

#include <cassert>
#include <map>

#include "save/SaveData.h"

namespace BrannicTools::Core::Save {
namespace {

// Built on first use, because record classes call Add from static initializers in their own source
// files, whose order across files is unspecified.
std::map<std::string, SaveDataTypes::Factory, std::less<>>& Factories() {
    static std::map<std::string, SaveDataTypes::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

bool SaveDataTypes::Add(std::string typeName, Factory factory) {
    assert(factory);
    Factories()[std::move(typeName)] = std::move(factory);
    return true;
}

std::unique_ptr<SaveData> SaveDataTypes::Create(std::string_view typeName) {
    const auto& factories = Factories();
    const auto it = factories.find(typeName);
    if (it == factories.end()) return nullptr;
    return it->second();
}

}  // namespace BrannicTools::Core::Save
