#pragma once
// A player for whole runs, one frame at a time: it aims the way a person does, sliding the finger along the
// throwing line while watching where the dotted path ends and letting go where it ends on a waiting blob of
// the same family and level (or, with nothing to merge with, over that family's own part of the enemy), and
// it presses the result screens' buttons once they show. Asked to lose, it lands every blob as far as it can
// from the blobs it would merge with. Its touches go through the touch input like a finger's.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/blob/Blob.h"
#include "game/data/BlobData.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/pools/BlobsPooler.h"
#include "game/prediction/PredictionManager.h"
#include "menus/Menu.h"
#include "screens/MenuDefeat.h"
#include "screens/MenuVictory.h"

namespace app::testing {

class PlayBot {
  public:
    enum class Goal { Win, Lose };

    // Where the finger slides (world x on the throwing line).
    static constexpr float kSweepFrom = -2.6f;
    static constexpr float kSweepTo = 2.6f;
    static constexpr float kSweepStep = 0.3f;
    // Frames between two throws: a person's pace at 30 frames a second.
    static constexpr int kPause = 24;
    // Frames of play before the first throw of a level.
    static constexpr int kSettle = 45;

    explicit PlayBot(Goal goal) : _goal(goal) {}

    // This frame's touches, decided from what the game shows (call before the engine's update).
    void Step(engine::Engine& engine, engine::TouchInput& touch) {
        ++_frame;
        if (PressShownButton(engine, touch)) return;
        Game::GameManager* rules = Game::GameManager::Instance();
        Game::PlayerController* thrower = rules ? rules->Spawner() : nullptr;
        if (_gesture) {
            Continue(engine, touch, thrower);
            return;
        }
        if (!rules || !rules->IsGameStarted() || !thrower || !thrower->CurrentBlob()) {
            _playingFor = 0;
            return;
        }
        // A level starts while the screen is still uncovering: touches before that land on the cover.
        if (++_playingFor < kSettle || _frame - _lastThrow < kPause) return;
        Begin(engine, touch, *thrower);
    }

    int Throws() const { return _throws; }
    int Presses() const { return _presses; }

  private:
    struct Gesture {
        std::vector<float> sweep;  // finger positions still to try
        std::size_t next = 0;
        float tried = 0.f;         // the position whose path is being read
        int wait = 0;              // frames until the path of `tried` is drawn
        float best = 0.f;
        float bestScore = 1e9f;
        int release = -1;          // frames until the finger lifts, once decided
        std::vector<glm::vec2> targets;
        float zone = 0.f;
        bool lose = false;
    };

    static glm::vec2 ScreenOf(const engine::Engine& engine, float worldX) {
        const engine::Camera* camera = engine::Camera::main(engine);
        const float y = Game::GameManager::Instance() && Game::GameManager::Instance()->Spawner()
                            ? Game::GameManager::Instance()->Spawner()->transform().position().y
                            : -6.f;
        return camera ? glm::vec2(camera->worldToScreenPoint({worldX, y, 0.f})) : glm::vec2(0.f);
    }

    void Begin(engine::Engine& engine, engine::TouchInput& touch, Game::PlayerController& thrower) {
        Gesture g;
        Game::Blob* current = thrower.CurrentBlob();
        if (thrower.IsFtue()) {
            // The guided first throw goes inside the marked window (elsewhere it is put back, not thrown).
            g.best = thrower.TargetFtueBlobPosition().x + 0.1f;
            g.release = 4;
        } else {
            for (Game::Blob* blob : thrower.Pooler()->GetActiveBlobs()) {
                if (blob == current || !blob->IsAttracted() || blob->IsMerged()) continue;
                if (blob->BlobData()->Family() == current->BlobData()->Family() &&
                    blob->BlobData()->Level() == current->BlobData()->Level())
                    g.targets.push_back(glm::vec2(blob->transform().position()));
            }
            // Each squad family keeps to its own part of the enemy, so that its blobs meet.
            const auto& families = thrower.Families();
            const auto slot = std::find(families.begin(), families.end(), current->BlobData()->Family());
            const long index = slot == families.end() ? 0 : slot - families.begin();
            g.zone = index == 1 ? -1.6f : index == 2 ? 1.6f : 0.3f;
            g.lose = _goal == Goal::Lose;
            for (float x = kSweepFrom; x <= kSweepTo + 1e-4f; x += kSweepStep) g.sweep.push_back(x);
        }
        touch.injectDown(0, ScreenOf(engine, g.sweep.empty() ? g.best : g.sweep.front()));
        _gesture = g;
    }

    void Continue(engine::Engine& engine, engine::TouchInput& touch, Game::PlayerController* thrower) {
        Gesture& g = *_gesture;
        if (g.release >= 0) {
            if (g.release-- > 0) {
                touch.injectMove(0, ScreenOf(engine, g.best));
                return;
            }
            touch.injectUp(0, ScreenOf(engine, g.best));
            _gesture.reset();
            _lastThrow = _frame;
            ++_throws;
            return;
        }
        if (g.wait > 0 && --g.wait > 0) return;
        if (g.wait == 0 && g.next > 0) Score(g);
        if (g.next < g.sweep.size() && thrower) {
            g.tried = g.sweep[g.next++];
            touch.injectMove(0, ScreenOf(engine, g.tried));
            g.wait = 2;
            return;
        }
        g.release = 2;
    }

    // How good a release at `tried` is: its path's end near a waiting blob, or near the family's part.
    static void Score(Gesture& g) {
        const Game::PredictionManager* prediction = Game::PredictionManager::Instance();
        const engine::LineRenderer* line = prediction ? prediction->Line() : nullptr;
        if (!line || line->positions().empty()) return;
        const glm::vec2 end(line->positions().back());
        float nearest = 1e9f;
        for (const glm::vec2& target : g.targets) nearest = std::min(nearest, glm::length(end - target));
        // Winning lands on a blob it merges with (else on its family's part); losing lands as far from one
        // as it can, so that nothing merges and the enemy stands.
        const float score = g.lose ? -nearest : g.targets.empty() ? std::abs(g.tried - g.zone) + 10.f : nearest;
        if (score < g.bestScore) {
            g.bestScore = score;
            g.best = g.tried;
        }
    }

    // Taps the victory screen's button (next level or capsule) or the defeat screen's, once shown.
    bool PressShownButton(engine::Engine& engine, engine::TouchInput& touch) {
        if (_tapping) {
            touch.injectUp(0, *_tapping);
            _tapping.reset();
            return true;
        }
        std::vector<engine::Button*> buttons;
        if (auto* victory = engine.findObjectOfType<Game::UI::MenuVictory>())
            if (victory->State() == BrannicTools::Menus::Menu::States::Shown)
                buttons = {victory->GetLinks().nextButton.get(), victory->GetLinks().openButton.get()};
        if (auto* defeat = engine.findObjectOfType<Game::UI::MenuDefeat>())
            if (defeat->State() == BrannicTools::Menus::Menu::States::Shown)
                buttons = {defeat->GetLinks().button.get()};
        for (engine::Button* button : buttons) {
            if (!button || !button->object().activeInHierarchy()) continue;
            // Wait for the button's own appearing animation to settle.
            if (++_buttonFrames < 20) return true;
            const auto corners = button->getComponent<engine::RectTransform>()->worldCorners();
            const glm::vec2 centre = glm::vec2(corners[0] + corners[2]) * 0.5f;
            touch.injectDown(0, centre);
            _tapping = centre;
            _buttonFrames = 0;
            ++_presses;
            return true;
        }
        return false;
    }

    Goal _goal;
    std::optional<Gesture> _gesture;
    std::optional<glm::vec2> _tapping;
    int _frame = 0;
    int _lastThrow = -1000;
    int _throws = 0;
    int _presses = 0;
    int _buttonFrames = 0;
    int _playingFor = 0;
};

}  // namespace app::testing
