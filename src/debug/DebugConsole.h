#pragma once
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {
class ImGuiLayer;
class RenderContext;
}  // namespace engine

union SDL_Event;

namespace BrannicTools::Debug {

class DebugPage;
class DebugRegistry;
struct DebugWidget;

// The in-game debug console: an overlay drawn with Dear ImGui over the game, with one tab per subsystem that
// registered a page (DebugRegistry) and a tab of its own with the frame rate. F1 opens and closes it in a
// window; with the opener on (`--debug`), a small button in the screen's corner opens it by touch, which is
// how phones and scripted runs reach it. Fingers that go down on the console are the console's: the game
// never sees them.
//
// While closed it builds nothing and draws nothing but the opener, and ImGui is not even made until the
// console first opens.
class DebugConsole : public engine::Cloneable<DebugConsole> {
  public:
    static constexpr const char* WINDOW_TITLE = "Debug console";
    static constexpr const char* OWN_PAGE = "Console";
    static constexpr int kOverlayOrder = 1 << 20;

    DebugConsole();
    // A copy keeps the settings; it is closed and has no ImGui of its own yet.
    DebugConsole(const DebugConsole& other);
    ~DebugConsole() override;

    bool _openerEnabled = false;

    bool IsOpen() const { return _open; }
    void Open();
    void Close();
    void Toggle();
    // The page shown next frame (by its title).
    void SelectPage(const std::string& title);
    const std::string& SelectedPage() const { return _selectedPage; }

    // Where the opener, a page's tab or a widget was last drawn, in pixels from the top left (tests and
    // scripted runs press them); nothing when it was not drawn in the last frame.
    engine::Rect OpenerRect() const;
    std::optional<engine::Rect> TabRect(const std::string& page) const;
    std::optional<engine::Rect> WidgetRect(const std::string& page, const std::string& label) const;
    // The console window, once drawn.
    const engine::Rect& WindowRect() const { return _windowRect; }

    // Keys of a windowed run: F1 toggles, the rest goes to the focused field.
    void HandlePlatformEvent(const SDL_Event& event);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Pointer {
        glm::vec2 position{0.f};  // pixels from the top left
        bool present = false;
        bool down = false;
        bool ended = false;
    };
    Pointer CapturedPointer() const;
    bool Claims(glm::vec2 bottomLeftPosition) const;
    void BuildFrame(const Pointer& pointer);
    void DrawPage(DebugPage& page);
    void DrawWidget(const std::string& page, DebugWidget& widget, int index);
    void DrawOwnPage();
    void Remember(const std::string& page, const std::string& label);
    void Render(engine::RenderContext& context);
    void DrawOpener(engine::RenderContext& context) const;
    engine::ImGuiLayer* Layer();

    bool _open = false;
    bool _dismissed = false;
    std::string _selectedPage;
    std::string _requestedPage;
    std::unique_ptr<engine::ImGuiLayer> _layer;
    engine::Rect _windowRect;
    std::vector<engine::Rect> _popupRects;
    std::map<std::string, engine::Rect> _rects;  // "page/label", "page" for tabs
    std::vector<float> _frameTimes;
    bool _framePending = false;
};

}  // namespace BrannicTools::Debug
