#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class JsonObjectReader;
class Resources;
}  // namespace engine

namespace BrannicTools::Core {

// The singleton data assets and the resource file each is loaded from. Classes join from their own source
// files (C++ has no reflection to find them):
//   const bool SaveMaster::REGISTERED = SingletonDataAssetRegistry::Add<SaveMaster>();
// Any class with FILENAME, Read(JsonObjectReader&) and Initialize() can join, data asset base or not.
class SingletonDataAssetRegistry {
  public:
    // Builds the asset from its JSON and reads it; nothing when the reader refused the data.
    using Loader = std::function<std::shared_ptr<void>(engine::JsonObjectReader& root)>;

    struct Entry {
        std::string filename;
        Loader load;
        std::function<void(void*)> initialize;
    };

    static bool Add(std::string filename, Loader load, std::function<void(void*)> initialize);

    template <typename T>
    static bool Add() {
        return Add(
            T::FILENAME,
            [](engine::JsonObjectReader& root) -> std::shared_ptr<void> {
                auto asset = std::make_shared<T>();
                asset->Read(root);
                return asset;
            },
            [](void* asset) { static_cast<T*>(asset)->Initialize(); });
    }

    static const std::vector<Entry>& Entries();

    // Loads every registered asset found among the resources ("data/<filename>.json") and initialises it.
    // The returned handles own the assets: an asset lives as long as its handle. A missing resource leaves
    // its class without an instance and is not reported; an unreadable one is logged and skipped.
    static std::vector<std::shared_ptr<void>> LoadAll(const engine::Resources& resources);
    // One asset; nothing when it is missing or unreadable.
    static std::shared_ptr<void> Load(const Entry& entry, const engine::Resources& resources);

  private:
    static std::vector<Entry>& Storage();
};

}  // namespace BrannicTools::Core
