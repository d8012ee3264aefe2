/*
 * Runs a separate ImGui context and draws it through an SDL renderer. The constructor turns the
 * font atlas into a texture; each frame then goes through beginFrame, the widget calls, endFrame
 * and draw, while handleEvent feeds in text and keys. framePending_ marks an open frame so that
 * begin and end stay paired. ImGui works on one global current context, so the frame and input
 * methods select this one first and leave it selected.
 */
#include "engine/debug/ImGuiLayer.h"

#include <SDL.h>
#include <imgui.h>

#include <cfloat>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The keys a text field needs, by SDL scancode.
constexpr std::pair<ImGuiKey, SDL_Scancode> kKeys[] = {
    {ImGuiKey_Tab, SDL_SCANCODE_TAB},
    {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
    {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
    {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
    {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},
    {ImGuiKey_Home, SDL_SCANCODE_HOME},
    {ImGuiKey_End, SDL_SCANCODE_END},
    {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
    {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
    {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
    {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
    {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
};

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Renderer* renderer, const std::filesystem::path& font, float pixelSize)
    : renderer_(renderer) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the layer is written to the working directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // KeyMap holds indexes into KeysDown, which handleEvent fills by scancode, so both must use
    // the same numbering.
    for (const auto& [key, scancode] : kKeys) io.KeyMap[key] = scancode;
    ImGui::StyleColorsDark();
    // A pixelSize of 26 doubles paddings and spacing along with the text.
    ImGui::GetStyle().ScaleAllSizes(pixelSize / 13.f);

    std::error_code ec;
    if (!font.empty() && std::filesystem::is_regular_file(font, ec)) {
        io.Fonts->AddFontFromFileTTF(font.string().c_str(), pixelSize);
    }
    // An empty path or a missing file leaves the atlas without a font, and ImGui's built-in one
    // steps in at the same size.
    if (io.Fonts->Fonts.empty()) {
        ImFontConfig config;
        config.SizePixels = pixelSize;
        io.Fonts->AddFontDefault(&config);
    }
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // This call also builds the atlas, which NewFrame requires, so it runs even without a
    // renderer.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    if (renderer_ && pixels) {
        fontTexture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (fontTexture_) {
            SDL_UpdateTexture(fontTexture_, nullptr, pixels, width * 4);
            SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
        } else {
            Log::warning(std::string("[ImGui] no font texture: ") + SDL_GetError());
        }
    }
    io.Fonts->SetTexID(static_cast<ImTextureID>(fontTexture_));
    // Puts back the context that was current before, if there was one.
    ImGui::SetCurrentContext(previous ? previous : context_);
}

ImGuiLayer::~ImGuiLayer() {
    if (framePending_) endFrame();
    ImGui::DestroyContext(context_);
    if (fontTexture_) SDL_DestroyTexture(fontTexture_);
}

void ImGuiLayer::makeCurrent() const {
    ImGui::SetCurrentContext(context_);
}

void ImGuiLayer::beginFrame(float deltaSeconds, int width, int height, const Pointer& pointer) {
    makeCurrent();
    // ImGui asserts on a second NewFrame while one is open, so a frame left open is closed first.
    if (framePending_) endFrame();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize =
        ImVec2(static_cast<float>(width > 0 ? width : 1), static_cast<float>(height > 0 ? height : 1));
    // ImGui asserts on a frame of no time (a paused game, the first frame).
    io.DeltaTime = deltaSeconds > 0.f ? deltaSeconds : 1.f / 60.f;
    // -FLT_MAX tells ImGui there is no mouse; the button below also counts as released once the
    // pointer is gone.
    io.MousePos =
        pointer.present ? ImVec2(pointer.position.x, pointer.position.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = pointer.present && pointer.down;
    const SDL_Keymod mods = SDL_GetModState();
    io.KeyCtrl = (mods & KMOD_CTRL) != 0;
    io.KeyShift = (mods & KMOD_SHIFT) != 0;
    io.KeyAlt = (mods & KMOD_ALT) != 0;
    ImGui::NewFrame();
    framePending_ = true;
}

void ImGuiLayer::endFrame() {
    makeCurrent();
    if (!framePending_) return;
    // Render produces the lists that draw() reads; they stay valid until the next NewFrame.
    ImGui::Render();
    framePending_ = false;
}

void ImGuiLayer::draw() {
    makeCurrent();
    const ImDrawData* data = ImGui::GetDrawData();
    if (!renderer_ || !data || !data->Valid) return;
    SDL_Rect savedClip;
    SDL_RenderGetClipRect(renderer_, &savedClip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) continue;  // the console adds none
            const ImVec4 r = cmd.ClipRect;
            if (r.z <= r.x || r.w <= r.y) continue;
            // ClipRect holds two corners, not a size: (10, 20, 110, 70) becomes x 10, y 20, 100
            // wide and 50 high.
            const SDL_Rect clip{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.z - r.x),
                                static_cast<int>(r.w - r.y)};
            SDL_RenderSetClipRect(renderer_, &clip);
            // Indices count from VtxOffset, so the base pointer moves and the vertex count shrinks
            // with it: offset 100 of 250 leaves 150. The strides let SDL read positions, colours
            // and UVs in place from the interleaved vertices.
            const ImDrawVert* first = vertices + cmd.VtxOffset;
            SDL_RenderGeometryRaw(
                renderer_, static_cast<SDL_Texture*>(cmd.TextureId), &first->pos.x, sizeof(ImDrawVert),
                reinterpret_cast<const SDL_Color*>(&first->col), sizeof(ImDrawVert), &first->uv.x,
                sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // Gives the renderer its earlier clip back; nullptr turns clipping off if it was off before.
    SDL_RenderSetClipRect(renderer_, clipped ? &savedClip : nullptr);
}

void ImGuiLayer::handleEvent(const SDL_Event& event) {
    makeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_TEXTINPUT:
            io.AddInputCharactersUTF8(event.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int scancode = event.key.keysym.scancode;
            // Keys outside kKeys are stored too; the bound keeps the write inside the array.
            if (scancode >= 0 && scancode < IM_ARRAYSIZE(io.KeysDown))
                io.KeysDown[scancode] = event.type == SDL_KEYDOWN;
            break;
        }
        default:
            break;
    }
}

bool ImGuiLayer::isToggleKey(const SDL_Event& event) {
    // Key repeats are ignored, so holding the key down counts once.
    return event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F1;
}

bool ImGuiLayer::wantsPointer() const {
    makeCurrent();
    // NewFrame works this flag out, so the answer dates from the last beginFrame.
    return ImGui::GetIO().WantCaptureMouse;
}

}  // namespace engine
