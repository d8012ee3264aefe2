/*
 * Turns registered loaders into live settings assets. Add fills a shared list keyed by filename;
 * LoadAll walks it and hands each entry to Load, which finds the file, reads and parses it, and
 * lets the entry's own functions build the asset and make it current. The list keeps only those
 * functions: ownership leaves with the returned pointers.
 */
#include "core/SingletonDataAssetRegistry.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Resources.h"
#include "engine/io/TextFile.h"

namespace BrannicTools::Core {

std::vector<SingletonDataAssetRegistry::Entry>& SingletonDataAssetRegistry::Storage() {
    static std::vector<Entry> entries;
    return entries;
}

bool SingletonDataAssetRegistry::Add(std::string filename, Loader load,
                                     std::function<void(void*)> initialize) {
    assert(load && initialize);
    for (Entry& entry : Storage()) {
        if (entry.filename == filename) {
            // The same class joining from two places (a header included twice over) is one asset.
            entry.load = std::move(load);
            entry.initialize = std::move(initialize);
            return true;
        }
    }
    Storage().push_back({std::move(filename), std::move(load), std::move(initialize)});
    return true;
}

const std::vector<SingletonDataAssetRegistry::Entry>& SingletonDataAssetRegistry::Entries() {
    return Storage();
}

std::shared_ptr<void> SingletonDataAssetRegistry::Load(const Entry& entry,
                                                       const engine::Resources& resources) {
    const auto path = resources.findByName("data", entry.filename);
    if (!path) return nullptr;
    const auto text = engine::TextFile::read(*path, engine::SafeFile::Links::Follow);
    if (!text) return nullptr;  // TextFile has said why

    engine::JsonReader reader(path->string());
    std::shared_ptr<void> asset;
    if (reader.parse(*text)) {
        engine::JsonObjectReader root = reader.root();
        asset = entry.load(root);
    }
    // Both tests are needed: a loader can return an asset although Read recorded errors in the
    // reader, and a failed parse leaves asset null.
    if (!reader.ok() || !asset) {
        engine::Log::error("[Core] data asset " + entry.filename + " not loaded: " + reader.errorText());
        return nullptr;
    }
    // Comes after the checks, so a refused asset never becomes the instance and an asset set up
    // earlier is not displaced by it.
    entry.initialize(asset.get());
    return asset;
}

std::vector<std::shared_ptr<void>> SingletonDataAssetRegistry::LoadAll(const engine::Resources& resources) {
    std::vector<std::shared_ptr<void>> assets;
    for (const Entry& entry : Storage())
        if (auto asset = Load(entry, resources)) assets.push_back(std::move(asset));
    return assets;
}

}  // namespace BrannicTools::Core
