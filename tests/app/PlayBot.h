#pragma once
// A player for whole runs, one frame at a time: it aims the way a person does, sliding the finger along the
// throwing line while watching where the dotted path ends and letting go where it ends on a waiting blob of
// the same family and level (or, with nothing to merge with, over that family's own part of the enemy), and
// it presses the result screens' buttons once they show. Like a person it watches where the waiting blobs are
// now, not where they were when the finger went down (a turning enemy carries them along during the slide),
// aims ahead of them by as far as the enemy turns while the blob flies, and lets go as soon as the path ends
// on one. Asked to lose, it lands every blob as far as it can
// from the blobs it would merge with. Its touches go through the touch input like a finger's.
//
// Given a human's hand it plays as a new player does: it sees the same path, but its finger lifts a reaction
// time after the path ends on a blob (the enemy keeps turning meanwhile) and lands off its aim by a random
// error, both drawn from a generator seeded per run, so a run replays exactly.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/blob/Blob.h"
#include "game/blob/BlobTemplate.h"
#include "game/data/BlobData.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/EnemyRotationController.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/pools/BlobsPooler.h"
#include "game/prediction/PredictionManager.h"
#include "menus/Menu.h"
#include "screens/GamePlayFTUEMenu.h"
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
    // A path ends where the flying blob first touches something: on a waiting blob of its level when it ends
    // within two of their collider radii (and this much more) of that blob's centre.
    static constexpr float kOnTargetSlack = 0.05f;
    static constexpr float kPi = 3.14159265f;

    // How far a human's hand is from perfect: its aim error (the spread of where the finger lifts, in world
    // units along the throwing line) and its reaction time (frames between seeing the path end on a blob and
    // lifting the finger), drawn for every throw.
    struct Hand {
        float aimError = 0.f;
        int reactionMin = 2;
        int reactionMax = 2;
        std::uint64_t seed = 0;
    };
    // A new player at 30 frames a second: lifts within a quarter to half a second, lands within about a
    // blob's width of the aim.
    static Hand Human(std::uint64_t seed) { return {0.22f, 7, 15, seed}; }

    explicit PlayBot(Goal goal) : _goal(goal) {}
    PlayBot(Goal goal, Hand hand) : _goal(goal), _hand(hand), _random(hand.seed) {}

    // This frame's touches, decided from what the game shows (call before the engine's update).
    void Step(engine::Engine& engine, engine::TouchInput& touch) {
        ++_frame;
        if (PressShownButton(engine, touch)) return;
        Game::GameManager* rules = Game::GameManager::Instance();
        WatchEnemy(engine, rules);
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
    // Buttons of the result screens pressed.
    int Presses() const { return _presses; }
    // Buttons of the gameplay tutorial's merge pages pressed.
    int TutorialPresses() const { return _tutorialPresses; }

  private:
    struct Gesture {
        std::vector<float> sweep;  // finger positions still to try
        std::size_t next = 0;
        float tried = 0.f;  // the position whose path is being read
        int wait = 0;       // frames until the path of `tried` is drawn
        float best = 0.f;
        float bestScore = 1e9f;
        int release = -1;  // frames until the finger lifts, once decided
        float slip = 0.f;  // how far off the decided position the finger lifts
        std::vector<engine::Ref<Game::Blob>> targets;
        float zone = 0.f;
        float onTarget = 0.f;
        bool lose = false;
    };

    // How fast the enemy turns, read off its rotation frame by frame, and the point it turns about.
    void WatchEnemy(engine::Engine& engine, const Game::GameManager* rules) {
        Game::EnemyController* enemy = rules ? rules->Enemy() : nullptr;
        const auto* turner =
            enemy ? enemy->object().getComponentInChildren<Game::EnemyRotationController>() : nullptr;
        if (!turner) {
            _watching = false;
            _turnRate = 0.f;
            return;
        }
        const engine::Transform& transform = turner->transform();
        const glm::vec3 axis = transform.rotation() * glm::vec3(1.f, 0.f, 0.f);
        const float angle = std::atan2(axis.y, axis.x);
        const float dt = engine.time().deltaTime();
        if (_watching && dt > 0.f) {
            float turn = angle - _enemyAngle;
            if (turn > kPi) turn -= 2.f * kPi;
            if (turn < -kPi) turn += 2.f * kPi;
            _turnRate = turn / dt;
        }
        _watching = true;
        _enemyAngle = angle;
        _pivot = glm::vec2(transform.position());
    }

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
                    g.targets.emplace_back(blob);
            }
            // Each squad family keeps to its own part of the enemy, so that its blobs meet.
            const auto& families = thrower.Families();
            const auto slot = std::find(families.begin(), families.end(), current->BlobData()->Family());
            const long index = slot == families.end() ? 0 : slot - families.begin();
            g.zone = index == 1 ? -1.6f : index == 2 ? 1.6f : 0.3f;
            g.lose = _goal == Goal::Lose;
            g.onTarget = 2.f * Game::BlobTemplate::Radius(current->BlobData()->Level()) + kOnTargetSlack;
            for (float x = kSweepFrom; x <= kSweepTo + 1e-4f; x += kSweepStep) g.sweep.push_back(x);
        }
        touch.injectDown(0, ScreenOf(engine, g.sweep.empty() ? g.best : g.sweep.front()));
        _gesture = g;
    }

    void Continue(engine::Engine& engine, engine::TouchInput& touch, Game::PlayerController* thrower) {
        Gesture& g = *_gesture;
        if (g.release >= 0) {
            if (g.release-- > 0) {
                touch.injectMove(0, ScreenOf(engine, g.best + g.slip));
                return;
            }
            touch.injectUp(0, ScreenOf(engine, g.best + g.slip));
            _gesture.reset();
            _lastThrow = _frame;
            ++_throws;
            return;
        }
        if (g.wait > 0 && --g.wait > 0) return;
        if (g.wait == 0 && g.next > 0) Score(engine, g);
        if (g.release >= 0) {
            Lift(g);
            return;
        }
        if (g.next < g.sweep.size() && thrower) {
            g.tried = g.sweep[g.next++];
            touch.injectMove(0, ScreenOf(engine, g.tried));
            g.wait = 2;
            return;
        }
        g.release = 2;
        Lift(g);
    }

    // The hand's share of a release just decided: a reaction time before the finger lifts, and a slip.
    void Lift(Gesture& g) {
        if (_hand.aimError <= 0.f && _hand.reactionMax <= 2) return;
        g.release = std::uniform_int_distribution<int>(_hand.reactionMin, _hand.reactionMax)(_random);
        g.slip = std::normal_distribution<float>(0.f, _hand.aimError)(_random);
    }

    // How good a release at `tried` is: its path's end near a waiting blob, or near the family's part.
    void Score(engine::Engine& engine, Gesture& g) const {
        const Game::PredictionManager* prediction = Game::PredictionManager::Instance();
        const engine::LineRenderer* line = prediction ? prediction->Line() : nullptr;
        if (!line || line->positions().empty()) return;
        const glm::vec2 end(line->positions().back());
        // The path has a point per physics step of the flight; the finger lifts a few frames from now.
        const float flight = static_cast<float>(line->positions().size()) * engine.time().fixedDeltaTime() +
                             3.f * engine.time().deltaTime();
        const float lead = _turnRate * flight;
        const float c = std::cos(lead), s = std::sin(lead);
        const auto ahead = [&](glm::vec2 p) {
            const glm::vec2 d = p - _pivot;
            return _pivot + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
        };
        float nearest = 1e9f;
        bool anyTarget = false;
        for (const engine::Ref<Game::Blob>& target : g.targets) {
            const Game::Blob* blob = target.get();
            if (!blob || !blob->object().activeInHierarchy() || blob->IsMerged()) continue;
            anyTarget = true;
            nearest = std::min(nearest, glm::length(end - ahead(glm::vec2(blob->transform().position()))));
        }
        // Winning lands on a blob it merges with (else on its family's part); losing lands as far from one
        // as it can, so that nothing merges and the enemy stands.
        const float score = g.lose ? -nearest : !anyTarget ? std::abs(g.tried - g.zone) + 10.f : nearest;
        if (score < g.bestScore) {
            g.bestScore = score;
            g.best = g.tried;
        }
        if (!g.lose && anyTarget && nearest <= g.onTarget) g.release = 2;
    }

    // The button of the merge page on show, once it has slid into place.
    static engine::Button* TutorialPageButton(engine::Engine& engine) {
        auto* tutorial = engine.findObjectOfType<Game::UI::GamePlayFTUEMenu>();
        if (!tutorial || tutorial->State() != BrannicTools::Menus::Menu::States::Shown) return nullptr;
        const auto& links = tutorial->GetLinks();
        if (!links.tutoMergeGo || !links.tutoMergeGo->activeInHierarchy()) return nullptr;
        const std::pair<engine::RectTransform*, engine::Button*> pages[] = {
            {links.mergeStep1.get(), links.next1.get()},
            {links.mergeStep2.get(), links.next2.get()},
            {links.mergeStep3.get(), links.start.get()}};
        for (const auto& [page, button] : pages)
            if (page && page->object().activeInHierarchy() && std::abs(page->anchoredPosition().x) < 1.f)
                return button;
        return nullptr;
    }

    // Taps the tutorial's page buttons, the victory screen's button (next level or capsule) or the defeat
    // screen's, once shown.
    bool PressShownButton(engine::Engine& engine, engine::TouchInput& touch) {
        if (_tapping) {
            touch.injectUp(0, *_tapping);
            _tapping.reset();
            return true;
        }
        if (engine::Button* page = TutorialPageButton(engine)) {
            if (_gesture) {
                // A slide under way when the pages came up: the finger lifts first.
                // The finger lifts where it was: a release on the page's dim, counted as the throw it was
                // meant to be.
                touch.injectUp(0, ScreenOf(engine, _gesture->best));
                _gesture.reset();
                _lastThrow = _frame;
                ++_throws;
                return true;
            }
            if (++_buttonFrames < 20) return true;
            const auto corners = page->getComponent<engine::RectTransform>()->worldCorners();
            const glm::vec2 centre = glm::vec2(corners[0] + corners[2]) * 0.5f;
            touch.injectDown(0, centre);
            _tapping = centre;
            _buttonFrames = 0;
            ++_tutorialPresses;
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
    Hand _hand;
    std::mt19937_64 _random;
    std::optional<Gesture> _gesture;
    std::optional<glm::vec2> _tapping;
    int _frame = 0;
    int _lastThrow = -1000;
    int _throws = 0;
    int _presses = 0;
    int _tutorialPresses = 0;
    int _buttonFrames = 0;
    int _playingFor = 0;
    bool _watching = false;
    float _enemyAngle = 0.f;
    float _turnRate = 0.f;  // radians a second, counter-clockwise
    glm::vec2 _pivot{0.f};
};

}  // namespace app::testing
