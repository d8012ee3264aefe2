#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/HapticsDevice.h"
#include "engine/ui/RectTransform.h"
#include "save/InventoryFamily.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "save/SerializationManager.h"
#include "screens/HeadlessGame.h"
#include "screens/MainMenu.h"
#include "screens/SquadMenu.h"
#include "screens/TabButton.h"

namespace Game::UI::test {

// The real game booted headless at the fourth level from a player save written for the test, settled on the
// home screen, with taps made as a finger would make them (down and up over an element's centre).
class SquadScreenRun {
  public:
    using InventoryFamily = BrannicTools::Core::Save::InventoryFamily;
    using SaveFamily = BrannicTools::Core::Save::BlobFamily;
    using PlayerSave = BrannicTools::Core::Save::PlayerSave;

    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    // Splash, game scene, level, ready step, the home screen's drop-in and its home tab.
    static constexpr int kHomeSettledFrame = 150;

    struct Setup {
        std::vector<InventoryFamily> families = {{SaveFamily::Fire, 0, 1, false},
                                                 {SaveFamily::Water, 0, 1, false},
                                                 {SaveFamily::Plant, 0, 1, false}};
        std::vector<SaveFamily> team = {SaveFamily::Fire, SaveFamily::Water, SaveFamily::Plant};
        bool squadFtueShowed = true;
        bool upgradeFtueShowed = true;
    };

    SquadScreenRun(const std::filesystem::path& dataDir, const Setup& setup, int width = kWidth,
                   int height = kHeight)
        : _width(width), _height(height) {
        WriteSave(dataDir, setup);
        game = std::make_unique<HeadlessGame>(dataDir, width, height, 3);
        if (!game->ok()) return;
        Run(kHomeSettledFrame);
    }

    static void WriteSave(const std::filesystem::path& dataDir, const Setup& setup) {
        std::filesystem::create_directories(dataDir);
        PlayerSave save;
        save.LevelToLoad = 3;
        save.InventoryFamilies = setup.families;
        save.TeamIds = setup.team;
        save.SquadFtueShowed = setup.squadFtueShowed;
        save.CapsuleUpgradeFtueShowed = setup.upgradeFtueShowed;
        save.saveConfig.fileName = "player";
        ASSERT_TRUE(
            BrannicTools::Core::Save::SerializationManager::SaveToJson(save, dataDir / "player.save"));
    }

    bool ok() const { return game && game->ok(); }
    engine::Engine& engine() { return game->engine(); }
    PlayerSave* Save() { return BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>(); }

    // Frames until `frame` (counted from the start of the run), with touches given as script lines.
    void Run(int frame, const std::string& script = {}) {
        game->RunTo(frame, script);
        _frame = std::max(_frame, frame);
    }
    void Seconds(float seconds) { Run(_frame + static_cast<int>(seconds * 60.f + 0.5f)); }

    void Tap(const engine::Object& element) {
        const glm::vec2 at = Fraction(element);
        const std::string where = std::to_string(at.x) + " " + std::to_string(at.y);
        Run(_frame + 6, std::to_string(_frame + 1) + " down " + where + "\n" + std::to_string(_frame + 3) +
                            " up " + where + "\n");
    }
    // The element's centre as a fraction of the screen from its top-left corner.
    glm::vec2 Fraction(const engine::Object& element) const {
        const auto* rect = element.getComponent<engine::RectTransform>();
        EXPECT_NE(rect, nullptr) << element.name();
        if (!rect) return {};
        rect->applyLayoutChain();
        const auto corners = rect->worldCorners();
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        return {centre.x / static_cast<float>(_width), 1.f - centre.y / static_cast<float>(_height)};
    }

    // Opens the squad screen through the squad tab and lets its bars fill.
    SquadMenu* OpenSquad() {
        MainMenu* home = MainMenu::Instance();
        EXPECT_NE(home, nullptr);
        if (!home) return nullptr;
        Tap(home->_squadTabButton->object());
        Seconds(1.2f);
        return SquadMenu::Instance();
    }

    // Haptic presets asked for since the last call.
    std::vector<engine::HapticPreset> NewHaptics() {
        std::vector<engine::HapticPreset> played;
        if (auto* device = engine().services().get<engine::HapticsDevice>()) {
            const auto& history = device->history();
            const std::size_t total = device->playCount();
            for (std::size_t k = _hapticsSeen; k < total; ++k) {
                const std::size_t back = total - k;
                if (back <= history.size()) played.push_back(history[history.size() - back]);
            }
            _hapticsSeen = total;
        }
        return played;
    }

    std::unique_ptr<HeadlessGame> game;

  private:
    int _width;
    int _height;
    int _frame = 0;
    std::size_t _hapticsSeen = 0;
};

}  // namespace Game::UI::test
