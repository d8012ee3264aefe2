/*
 * Opens an SDL renderer on either a window or a memory surface, clears and presents it frame by
 * frame, and gives its pixels back as PNG files or single colours. The constructor picks one of
 * two openers; when that fails renderer_ stays null, and the frame calls and pixel reads test it
 * first. refreshSize keeps the pixel size and density that fillScreen hands on and that bound the
 * pixel reads. Those reads prefer the headless surface, then the copy present kept, then the
 * renderer itself.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/PngFile.h"

namespace engine {
namespace {

// Bounds both sides of the requested size: 0 x 20000 opens as 1 x 8192, so neither opener is
// handed a zero or negative side.
constexpr int kMaxTargetSide = 8192;
// Density used when the display reports none. It equals dpi_'s initial value, which headless runs
// keep because refreshSize returns before its density step when there is no window.
constexpr float kBaselineDpi = 160.f;

std::string sdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown error";
}

}  // namespace

RenderDevice::RenderDevice(Options options) : options_(std::move(options)) {
    options_.width = std::clamp(options_.width, 1, kMaxTargetSide);
    options_.height = std::clamp(options_.height, 1, kMaxTargetSide);
    const bool opened = options_.headless ? openHeadless() : openWindow();
    // Whatever the opener did create, such as a window without a renderer, stays in its member for
    // the destructor to free.
    if (!opened) return;
    // Geometry without a texture uses the draw blend mode; tints and fades need alpha blending.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) rendererName_ = info.name;
    // Sets the size before any frame has begun, because fillScreen writes nothing while width_ or
    // height_ is 0.
    refreshSize();
}

RenderDevice::~RenderDevice() {
    if (capture_) SDL_FreeSurface(capture_);
    // The renderer goes before the surface it draws on and the window it belongs to; the video
    // subsystem stops last.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool RenderDevice::openWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error("[Render] cannot start video: " + sdlError());
        return false;
    }
    // Recorded at once, so the destructor balances the start even if a later step here fails.
    videoInitialised_ = true;
    // Smooth scaling for sprites drawn at a size other than their bitmap's.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, flags);
    if (!window_) {
        Log::error("[Render] cannot open a window: " + sdlError());
        return false;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    if (options_.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    // Index -1 lets SDL take the first driver that supports the flags. The software retry below
    // asks for no vsync, so options_.vsync has no say there.
    renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    if (!renderer_) {
        Log::warning("[Render] no accelerated renderer (" + sdlError() + "), drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::error("[Render] cannot create a renderer: " + sdlError());
        return false;
    }
    return true;
}

bool RenderDevice::openHeadless() {
    target_ =
        SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target_) {
        Log::error("[Render] cannot allocate the off-screen target: " + sdlError());
        return false;
    }
    // This renderer draws straight into target_'s pixels, so screenshot and readPixel can read the
    // surface after a flush, without a read-back.
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    if (!renderer_) {
        Log::error("[Render] cannot create the software renderer: " + sdlError());
        return false;
    }
    return true;
}

void RenderDevice::refreshSize() {
    if (!renderer_) return;
    int w = 0, h = 0;
    // A failed query or an empty output keeps the previous size, so a known size never falls back
    // to 0.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        width_ = w;
        height_ = h;
    }
    if (!window_) return;
    float ddpi = 0.f;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.f) {
        dpi_ = ddpi;
    } else {
        // Unknown density: assume a baseline screen, scaled by how many pixels a point holds.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        // A drawable 1080 pixels wide in a window of 540 points gives 160 * 1080 / 540 = 320. A
        // window width of 0 would divide by zero, so it takes the plain baseline.
        dpi_ = ww > 0 ? kBaselineDpi * static_cast<float>(width_) / static_cast<float>(ww) : kBaselineDpi;
    }
}

void RenderDevice::beginFrame(const Color& clearColor) {
    if (!renderer_) return;
    refreshSize();
    // Drops a clip left by earlier drawing, so that this frame's first draws reach the whole
    // target.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Color::toByte(clearColor.r), Color::toByte(clearColor.g),
                           Color::toByte(clearColor.b), Color::toByte(clearColor.a));
    SDL_RenderClear(renderer_);
}

void RenderDevice::present() {
    if (!renderer_) return;
    // The copy has to be read before SDL_RenderPresent. When the read fails, the previous copy is
    // kept.
    if (window_ && options_.captureFrames) {
        if (SDL_Surface* frame = readBack()) {
            if (capture_) SDL_FreeSurface(capture_);
            capture_ = frame;
        }
    }
    SDL_RenderPresent(renderer_);
}

// The caller owns the returned surface and must free it; null means there was nothing to read or
// the read failed.
SDL_Surface* RenderDevice::readBack() const {
    if (!renderer_ || width_ <= 0 || height_ <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) !=
        0) {
        Log::warning("[Render] cannot read the frame back: " + sdlError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool RenderDevice::screenshot(const std::string& path) {
    if (!renderer_) {
        Log::error("[Render] no frame to save to " + path);
        return false;
    }
    // Set only for a fresh read-back. target_ and capture_ still belong to the device, so they
    // pass through source alone and are not freed here.
    SDL_Surface* owned = nullptr;
    SDL_Surface* source = nullptr;
    if (target_) {
        // Draw calls are batched: make sure the surface holds everything drawn so far.
        SDL_RenderFlush(renderer_);
        source = target_;
    } else if (capture_) {
        source = capture_;
    } else {
        owned = readBack();
        source = owned;
    }
    bool saved = false;
    if (source) {
        saved = PngFile::Write(source, path);
        if (!saved) Log::error("[Render] no screenshot written to " + path);
    } else {
        Log::error("[Render] no frame to save to " + path);
    }
    if (owned) SDL_FreeSurface(owned);
    return saved;
}

void RenderDevice::fillScreen(Screen& screen) const {
    // Without a known size, as after a failed opening, the screen keeps the values it had.
    if (width_ <= 0 || height_ <= 0) return;
    screen.width = width_;
    screen.height = height_;
    screen.dpi = dpi_;
    screen.safeArea = {0.f, 0.f, static_cast<float>(width_), static_cast<float>(height_)};
}

Color RenderDevice::readPixel(int x, int y) const {
    if (!renderer_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::black();
    Uint32 pixel = 0;
    if (target_) {
        SDL_RenderFlush(renderer_);
        // Rows lie pitch bytes apart, which can be more than width * 4, so the offset is counted
        // in bytes before the row is indexed as 32-bit pixels.
        const auto* row =
            static_cast<const Uint8*>(target_->pixels) + static_cast<std::ptrdiff_t>(y) * target_->pitch;
        pixel = reinterpret_cast<const Uint32*>(row)[x];
    } else if (capture_ && capture_->w == width_ && capture_->h == height_) {
        // The copy serves only while its size matches the current one; after a resize x and y
        // could lie outside it, and the renderer is asked instead.
        const auto* row =
            static_cast<const Uint8*>(capture_->pixels) + static_cast<std::ptrdiff_t>(y) * capture_->pitch;
        pixel = reinterpret_cast<const Uint32*>(row)[x];
    } else {
        SDL_Rect one{x, y, 1, 1};
        if (SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0)
            return Color::black();
    }
    // Unpacks ARGB into r, g, b, a order: 0x80FF0000 gives red 1, green and blue 0, and alpha 128
    // / 255, about 0.5.
    return {static_cast<float>((pixel >> 16) & 0xff) / 255.f, static_cast<float>((pixel >> 8) & 0xff) / 255.f,
            static_cast<float>(pixel & 0xff) / 255.f, static_cast<float>((pixel >> 24) & 0xff) / 255.f};
}

}  // namespace engine
