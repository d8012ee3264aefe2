/*
 * Starts the engine services, a save and analytics in a fresh directory for each test, then reads
 * the journal file back as text. The Events and AnalyticsService calls are static, so the
 * constructor resets what an earlier test left behind, and the destructor stops recording work
 * before the directory member goes. Tests drive Events, pick lines by event name with Sent, and
 * take single values or the key order out of a line.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Storage.h"
#include "engine/io/TempDir.h"
#include "engine/io/TextFile.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/Events.h"

namespace BrannicFramework::test {

// A run with its own data directory, a player save and analytics started, so every event lands in the
// journal file the test reads back.
class AnalyticsFixture : public ::testing::Test {
  protected:
    // Storage is provided before the save master initializes, and Reset comes before
    // StartAnalytics so that no counters carry over from the previous test.
    AnalyticsFixture() : _storage(_dir.path()) {
        _engine.services().provide(&_storage);
        // The save master takes ownership; _player is only a borrowed pointer for changing the
        // save mid-test.
        _player = static_cast<BrannicTools::Core::Save::PlayerSave*>(
            &_master.AddSave(std::make_unique<BrannicTools::Core::Save::PlayerSave>()));
        _master.Initialize();
        Game::Utils::Events::Reset();
        AnalyticsService::SetRecordingEnabled(true);
        AnalyticsService::StartAnalytics();
    }
    // The body runs before any member is destroyed, so the journal is closed while its directory
    // object still exists.
    ~AnalyticsFixture() override {
        AnalyticsService::StopRegisterFps();
        AnalyticsService::Journal().Close();
    }

    std::filesystem::path JournalPath() const { return _dir.path() / AnalyticsJournal::FILE_NAME; }

    // The journal's lines, the session line left out.
    std::vector<std::string> Lines() const {
        // The file is read afresh on each call. A missing file gives no lines, the same result as
        // a journal without events.
        std::vector<std::string> lines;
        const auto text = engine::TextFile::read(JournalPath());
        if (!text) return lines;
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);)
            if (line.find("\"session_start\"") == std::string::npos) lines.push_back(line);
        return lines;
    }
    // The lines of one event name.
    std::vector<std::string> Sent(const std::string& name) const {
        // The closing quote is part of the match, so a name that is merely a prefix of another
        // event's name does not match.
        std::vector<std::string> out;
        for (const std::string& line : Lines())
            if (line.find("\"event\":\"" + name + "\"") != std::string::npos) out.push_back(line);
        return out;
    }

    template <typename T>
    static T Field(const std::string& line, const std::string& key) {
        // A line that fails to parse gives T{}, so an expected 0 or empty string does not by
        // itself prove the key is there.
        engine::JsonReader reader("line");
        T value{};
        if (!reader.parse(line)) return value;
        reader.root().readObject("fields",
                                 [&](engine::JsonObjectReader& fields) { fields.read(key, value); });
        return value;
    }
    // The field keys of a line, in the order they appear.
    static std::vector<std::string> KeysInOrder(const std::string& line,
                                                const std::vector<std::string>& keys) {
        // Sorting by position gives the written order: {"b":1,"a":2} finds b at 1 and a at 7, so b
        // comes first. An absent key gets npos, sorts last and is dropped below.
        std::vector<std::pair<std::size_t, std::string>> found;
        for (const std::string& key : keys) found.emplace_back(line.find("\"" + key + "\":"), key);
        std::sort(found.begin(), found.end());
        std::vector<std::string> ordered;
        for (const auto& [position, key] : found)
            if (position != std::string::npos) ordered.push_back(key);
        return ordered;
    }

    // Declared first because _storage is built from its path; members are destroyed in reverse, so
    // it also goes last.
    engine::test::TempDir _dir;
    engine::Engine _engine;
    engine::Storage _storage;
    BrannicTools::Core::Save::SaveMaster _master;
    BrannicTools::Core::Save::PlayerSave* _player = nullptr;
};

}  // namespace BrannicFramework::test
