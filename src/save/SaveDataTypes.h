#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace BrannicTools::Core::Save {

class SaveData;

// Record classes by name, so the authored save list can say which records the game keeps. Each record
// class joins from its own source file:
//   const bool PlayerSave::REGISTERED = SaveDataTypes::Add<PlayerSave>();
class SaveDataTypes {
  public:
    using Factory = std::function<std::unique_ptr<SaveData>()>;

    static bool Add(std::string typeName, Factory factory);
    template <typename T>
    static bool Add() {
        return Add(T::TYPE_NAME, [] { return std::make_unique<T>(); });
    }

    // A new record of that class with its defaults; nothing for an unknown name.
    static std::unique_ptr<SaveData> Create(std::string_view typeName);
};

}  // namespace BrannicTools::Core::Save
