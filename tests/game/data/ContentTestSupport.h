#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBank.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Resources.h"
#include "engine/io/TempDir.h"
#include "game/data/AssetFolder.h"
#include "game/data/ContentErrors.h"
#include "game/data/GameDataLoader.h"
#include "game/data/GameDatabase.h"

namespace Game::test {

inline std::filesystem::path ShippedAssets() {
    return engine::Resources::sourceAssetsDir();
}

// Synthesising the stock sounds is the slow part of a load and says nothing about the data: a bank of
// one-sample clips under every name the shipped sounds ask for loads the same assets in no time.
inline const engine::SoundBank& StubSounds() {
    static const engine::SoundBank bank = [] {
        engine::SoundBank stub;
        const engine::Resources resources(ShippedAssets());
        for (const auto& file : AssetFolder::List(resources, GameDataLoader::AUDIO_FOLDER)) {
            engine::JsonReader reader(file.relative);
            std::vector<std::string> clips;
            if (reader.parse(resources.readText(file.relative).value_or("")))
                reader.root().read("AudioClips", clips);
            for (const std::string& clip : clips) {
                stub.add(std::make_shared<engine::AudioClip>(clip, 22050, std::vector<float>{0.f}));
            }
        }
        return stub;
    }();
    return bank;
}

struct LoadResult {
    std::unique_ptr<GameDatabase> database;
    std::vector<std::string> errors;
};

inline LoadResult LoadContent(const std::filesystem::path& root) {
    const engine::Resources resources(root);
    ContentErrors errors(GameDataLoader::RootLabel(resources));
    LoadResult result;
    result.database = GameDataLoader::Load(resources, StubSounds(), errors);
    result.errors = errors.Lines();
    return result;
}

// A private copy of the shipped data under <temp>/assets, with the art linked in rather than copied, for
// tests that break or replace one file. Error lines then read "assets/data/..." as they do for the shipped
// assets.
class ContentCopy {
  public:
    ContentCopy() : _root(_temp.path() / "assets") {
        std::filesystem::create_directories(_root);
        std::filesystem::copy(ShippedAssets() / "data", _root / "data",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directory_symlink(ShippedAssets() / "art", _root / "art");
    }

    const std::filesystem::path& root() const { return _root; }

    std::string Read(const std::string& relative) const {
        std::ifstream in(_root / relative);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((_root / relative).parent_path());
        std::ofstream(_root / relative) << text;
    }
    void Remove(const std::string& relative) const { std::filesystem::remove(_root / relative); }
    // Replaces the linked art with a copy of its own, for tests that break pictures.
    void CopyArt() const {
        std::filesystem::remove(_root / "art");
        std::filesystem::copy(ShippedAssets() / "art", _root / "art",
                              std::filesystem::copy_options::recursive);
    }
    // Replaces the one occurrence of from; fails the test when the shipped file no longer has it.
    void Replace(const std::string& relative, const std::string& from, const std::string& to) const {
        std::string text = Read(relative);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << relative << " has no " << from;
        text.replace(at, from.size(), to);
        Write(relative, text);
    }

    LoadResult Load() const { return LoadContent(_root); }

  private:
    engine::test::TempDir _temp{engine::test::TempDir::memoryBase()};
    std::filesystem::path _root;
};

// {"vertices": [...], "uvs": [...]} for a regular polygon of count points with a planar mapping (u = x/8 +
// 1/2), except that point `distorted` (when not negative) gets its u shifted off the mapping.
inline std::string PolygonMesh(int count, double radius, double cx = 0.0, double cy = 0.0,
                               bool clockwise = false, int distorted = -1) {
    std::ostringstream vertices, uvs;
    for (int i = 0; i < count; ++i) {
        const double t = (clockwise ? -2.0 : 2.0) * M_PI * i / count;
        const double x = cx + radius * std::cos(t);
        const double y = cy + radius * std::sin(t);
        vertices << (i ? ", " : "") << x << ", " << y;
        uvs << (i ? ", " : "") << (x + 4.0) / 8.0 + (i == distorted ? 0.2 : 0.0) << ", " << (y + 4.0) / 8.0;
    }
    return "{\"vertices\": [" + vertices.str() + "], \"uvs\": [" + uvs.str() + "]}";
}

}  // namespace Game::test
