#pragma once
#include <string>

#include "engine/render/Color.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

struct Screen;

// The render target of the run: a resizable portrait window with an accelerated (or, failing that,
// software) SDL renderer, or, headless, an off-screen surface drawn by SDL's software renderer. The
// headless path never touches the video subsystem, so tests and CI run without any display or driver.
// Sizes are always in pixels: on high-DPI screens the drawable is larger than the window.
class RenderDevice {
  public:
    struct Options {
        bool headless = false;
        // Window size in screen points (windowed) or surface size in pixels (headless).
        int width = 540;
        int height = 960;
        std::string title = "Blobsiege";
        bool fullscreen = false;
        // Windowed only: whether the player may resize the window (a recorded play keeps its size).
        bool resizable = true;
        bool vsync = true;
        // Windowed only: keep a copy of every presented frame so screenshot() can save the last one
        // (a window's back buffer is undefined after presenting). Costs a read-back per frame.
        bool captureFrames = false;
    };

    explicit RenderDevice(Options options);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // False (logged) when neither a window nor a surface could be made; every other call then does
    // nothing.
    bool ok() const { return renderer_ != nullptr; }
    bool headless() const { return options_.headless; }
    // "software" or the accelerated driver's name, for the run report.
    const std::string& rendererName() const { return rendererName_; }

    // Starts a frame: picks up a resized window and clears the whole target.
    void beginFrame(const Color& clearColor);
    void present();
    // PNG of the last presented frame (or of the frame being drawn if none was presented yet).
    // False, logged, when there is nothing to save or the file cannot be written.
    [[nodiscard]] bool screenshot(const std::string& path);
    void setCaptureFrames(bool capture) { options_.captureFrames = capture; }

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels per inch of the display the window is on; 160 (a phone's baseline) when unknown.
    float dpi() const { return dpi_; }
    // Writes size, density and safe area (the full target on the desktop) into the engine's screen.
    void fillScreen(Screen& screen) const;

    // The colour of one pixel of the target as last drawn (tests and checks). Black when out of range.
    Color readPixel(int x, int y) const;

    SDL_Renderer* sdl() const { return renderer_; }

  private:
    bool openWindow();
    bool openHeadless();
    void refreshSize();
    SDL_Surface* readBack() const;

    Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;   // headless render target
    SDL_Surface* capture_ = nullptr;  // windowed: copy of the last presented frame
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
    bool videoInitialised_ = false;
    int width_ = 0;
    int height_ = 0;
    float dpi_ = 160.f;
};

}  // namespace engine
