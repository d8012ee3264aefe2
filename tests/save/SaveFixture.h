/*
 * Gives the save tests real records, storage and files without touching any other data directory.
 * The engine is handed a Storage rooted in a temporary directory, and the registry owns both
 * records, so tests may change them directly and then call Load or Save.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/Storage.h"
#include "engine/io/TempDir.h"
#include "engine/io/TextFile.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "save/UserSave.h"

namespace BrannicTools::Core::Save::test {

// A run with its own data directory and a save registry holding the game's two records, as the authored
// SaveMaster asset lists them.
class SaveFixture : public ::testing::Test {
  protected:
    SaveFixture() : _storage(_dir.path()) {
        _engine.services().provide(&_storage);
        // AddSave takes ownership and returns the record, so these raw pointers live only as long
        // as _master.
        _player = static_cast<PlayerSave*>(&_master.AddSave(std::make_unique<PlayerSave>()));
        _user = static_cast<UserSave*>(&_master.AddSave(std::make_unique<UserSave>()));
        _player->saveConfig.fileName = "player";
        _user->saveConfig.fileName = "user";
        _master.Initialize();
    }

    // Spelled out rather than taken from the configuration, so it does not follow a test's changes
    // to saveConfig.
    std::filesystem::path PlayerPath() const { return _dir.path() / "player.save"; }
    std::filesystem::path UserPath() const { return _dir.path() / "user.save"; }
    std::optional<std::string> Read(const std::filesystem::path& path) const {
        return engine::TextFile::read(path);
    }
    void Write(const std::filesystem::path& path, const std::string& text) const {
        ASSERT_TRUE(engine::TextFile::write(path, text));
    }

    // Must come before _storage, which is built from its path; destruction runs in reverse, so the
    // directory outlives its users.
    engine::test::TempDir _dir;
    engine::Engine _engine;
    engine::Storage _storage;
    SaveMaster _master;
    PlayerSave* _player = nullptr;
    UserSave* _user = nullptr;
};

}  // namespace BrannicTools::Core::Save::test
