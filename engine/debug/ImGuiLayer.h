#pragma once
#include <filesystem>
#include <glm/vec2.hpp>

struct SDL_Renderer;
struct SDL_Texture;
struct ImGuiContext;
union SDL_Event;

namespace engine {

// Dear ImGui on the render device: its own context, its font atlas as a texture of the renderer, the input of
// one frame, and its draw lists drawn with SDL_RenderGeometryRaw (Debian's package ships the SDL_Renderer
// backend's header but not its code, so the engine draws the lists itself). Used for overlays that are not
// part of the game, such as the debug console. Costs nothing until it is made.
class ImGuiLayer {
  public:
    // font: a TrueType file (ImGui's built-in bitmap font when empty or unreadable), at pixelSize.
    ImGuiLayer(SDL_Renderer* renderer, const std::filesystem::path& font, float pixelSize);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // The pointer in pixels from the target's top-left corner; absent when no finger is down or just lifted.
    struct Pointer {
        glm::vec2 position{0.f};
        bool present = false;
        bool down = false;
    };

    // Starts a frame: after it the ImGui calls build this layer's windows, until endFrame.
    void beginFrame(float deltaSeconds, int width, int height, const Pointer& pointer);
    void endFrame();
    // Draws what the last ended frame built.
    void draw();

    // Keys and text for the focused field (windowed runs).
    void handleEvent(const SDL_Event& event);
    // F1 went down.
    static bool isToggleKey(const SDL_Event& event);

    // ImGui wants the pointer (it is over one of its windows or dragging one of its widgets).
    bool wantsPointer() const;

  private:
    void makeCurrent() const;

    SDL_Renderer* renderer_;
    ImGuiContext* context_ = nullptr;
    SDL_Texture* fontTexture_ = nullptr;
    bool framePending_ = false;
};

}  // namespace engine
