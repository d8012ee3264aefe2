/*
 * Draws a debug window with ImGui, holding a tab for each registered page plus one of its own, and
 * a small opener at the left edge while closed. Update builds the frame from the captured touch,
 * and Render draws it later from an overlay pass. Building also records the window, popup and
 * widget rectangles; Claims tests touches against the window and popups, so a touch is judged by
 * the last layout built. Rectangles here are measured from the top left, while touches arrive
 * measured from the bottom left and are flipped.
 */
#include "debug/DebugConsole.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "debug/DebugPage.h"
#include "debug/DebugRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/debug/ImGuiLayer.h"
#include "engine/input/TouchInput.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace BrannicTools::Debug {
namespace {

constexpr std::size_t kFrameHistory = 120;

// Sizes are for a 960-pixel-high screen and follow the screen's height, so the console reads the same on a
// phone and in a small test window.
float Scale(engine::Engine& engine) {
    // The factor is 1 at 960 pixels and 2 at 1920; from 480 down it stays at 0.5.
    return std::max(0.5f, static_cast<float>(engine.screen().height) / 960.f);
}

// Widgets and tabs share the _rects map: a widget is stored as page/label, a tab under its bare
// title.
std::string Key(const std::string& page, const std::string& label) {
    return page + "/" + label;
}

}  // namespace

// Only the opener setting is copied. The open state, the recorded rectangles and the ImGui layer
// belong to one console and are not carried over.
DebugConsole::DebugConsole(const DebugConsole& other)
    : engine::Cloneable<DebugConsole>(other), _openerEnabled(other._openerEnabled) {}

DebugConsole::DebugConsole() = default;
// Destroying _layer needs the complete ImGuiLayer type, which this file includes.
DebugConsole::~DebugConsole() = default;

void DebugConsole::Awake() {
    object().dontDestroyOnLoad();
    if (auto* render = engine().services().get<engine::RenderSystem>())
        render->addOverlayPass(kOverlayOrder, lifetime(),
                               [this](engine::RenderContext& context) { Render(context); });
    if (auto* touch = engine().services().get<engine::TouchInput>()) {
        // The query is held by the touch service, not by the console, so it captures a Ref and
        // claims nothing once that is empty.
        touch->setCaptureQuery([self = engine::Ref<DebugConsole>(this)](glm::vec2 position) {
            return self && self->Claims(position);
        });
    }
}

void DebugConsole::OnDestroy() {
    if (auto* touch = engine().services().get<engine::TouchInput>()) touch->setCaptureQuery(nullptr);
    _layer.reset();
}

// Creates the layer on first use. Null means the render device is absent or not ready, and the
// next call tries again. The font size is set from the screen height at creation: 18 pixels at
// 960, 36 at 1920.
engine::ImGuiLayer* DebugConsole::Layer() {
    if (!_layer) {
        auto* device = engine().services().get<engine::RenderDevice>();
        if (!device || !device->ok()) return nullptr;
        auto* fonts = engine().services().get<engine::FontCache>();
        const auto font = fonts ? fonts->fontFile(engine::FontStyle::Regular) : std::filesystem::path();
        _layer =
            std::make_unique<engine::ImGuiLayer>(device->sdl(), font, std::round(18.f * Scale(engine())));
    }
    return _layer.get();
}

void DebugConsole::Open() {
    _open = true;
}

// The rectangles go too, so TabRect and WidgetRect answer nothing while closed, and a reopened
// console does not claim its old area before a new frame is built.
void DebugConsole::Close() {
    _open = false;
    _rects.clear();
    _popupRects.clear();
    _windowRect = {};
}

void DebugConsole::Toggle() {
    if (_open) {
        Close();
    } else {
        Open();
    }
}

// Only a request: the next frame built applies it as a tab flag and then clears it, so it may be
// made while the console is closed. A title that matches no tab is dropped at that point.
void DebugConsole::SelectPage(const std::string& title) {
    _requestedPage = title;
}

// Shared by Claims, Update and DrawOpener, so the touch area matches the picture. On a
// 960-pixel-high screen it starts at y 422 and is 46 wide and 62 high.
engine::Rect DebugConsole::OpenerRect() const {
    const float scale = Scale(engine());
    const float height = static_cast<float>(engine().screen().height);
    return {0.f, std::round(height * 0.44f), std::round(46.f * scale), std::round(62.f * scale)};
}

std::optional<engine::Rect> DebugConsole::TabRect(const std::string& page) const {
    const auto found = _rects.find(page);
    if (found == _rects.end()) return std::nullopt;
    return found->second;
}

// Also empty when the page is not the selected tab, since only the selected tab draws its widgets.
std::optional<engine::Rect> DebugConsole::WidgetRect(const std::string& page,
                                                     const std::string& label) const {
    const auto found = _rects.find(Key(page, label));
    if (found == _rects.end()) return std::nullopt;
    return found->second;
}

bool DebugConsole::Claims(glm::vec2 bottomLeftPosition) const {
    // On a 960-pixel-high screen a touch at y 500 from the bottom becomes 460 from the top, which
    // is inside the opener's span of 422 to 484.
    const glm::vec2 p{bottomLeftPosition.x,
                      static_cast<float>(engine().screen().height) - bottomLeftPosition.y};
    if (!_open) return _openerEnabled && OpenerRect().contains(p.x, p.y);
    if (_windowRect.contains(p.x, p.y)) return true;
    // An open choice list is a window of its own and can reach past the console's edge, so it is
    // tested separately.
    return std::any_of(_popupRects.begin(), _popupRects.end(),
                       [&](const engine::Rect& r) { return r.contains(p.x, p.y); });
}

// The first captured touch alone acts as ImGui's single mouse pointer. In the frame where it ends
// it is still present but no longer down, so ImGui sees the release at the place where the finger
// was and can complete a click.
DebugConsole::Pointer DebugConsole::CapturedPointer() const {
    Pointer pointer;
    const auto* touch = engine().services().get<engine::TouchInput>();
    if (!touch || touch->capturedTouches().empty()) return pointer;
    const engine::Touch& first = touch->capturedTouches().front();
    pointer.present = true;
    pointer.position = {first.position.x, static_cast<float>(engine().screen().height) - first.position.y};
    pointer.ended = first.phase == engine::TouchPhase::Ended || first.phase == engine::TouchPhase::Canceled;
    pointer.down = !pointer.ended;
    return pointer;
}

void DebugConsole::HandlePlatformEvent(const SDL_Event& event) {
    // The toggle key is handled first and never reaches ImGui. Other events are passed on only
    // while the console is open and once a frame has created the layer.
    if (engine::ImGuiLayer::isToggleKey(event)) {
        Toggle();
        return;
    }
    if (_open && _layer) _layer->handleEvent(event);
}

void DebugConsole::Update() {
    if (!_open) {
        // Closed, the console only watches its opener.
        if (!_openerEnabled) return;
        const Pointer pointer = CapturedPointer();
        const engine::Rect opener = OpenerRect();
        // Opens when the touch ends over the opener; sliding off it first leaves the console
        // closed.
        if (pointer.ended && opener.contains(pointer.position.x, pointer.position.y)) Open();
        return;
    }
    // Times are in milliseconds, oldest first, and are gathered only while the console is open.
    // Past 120 entries the oldest is dropped.
    _frameTimes.push_back(engine().time().unscaledDeltaTime() * 1000.f);
    if (_frameTimes.size() > kFrameHistory) _frameTimes.erase(_frameTimes.begin());
    BuildFrame(CapturedPointer());
}

// Reads the rectangle of the last ImGui item, so it must be called directly after the item it is
// meant for. An empty label marks a tab. If a page repeats a label, the last one drawn wins.
void DebugConsole::Remember(const std::string& page, const std::string& label) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    // A tab bar lays its tabs out one frame late: a tab not placed yet cannot be pressed.
    if (max.x <= min.x || max.y <= min.y) return;
    _rects[label.empty() ? page : Key(page, label)] = {min.x, min.y, max.x - min.x, max.y - min.y};
}

void DebugConsole::BuildFrame(const Pointer& pointer) {
    engine::ImGuiLayer* layer = Layer();
    // Without a layer the frame is skipped whole, and a requested page stays pending.
    if (!layer) return;
    const float width = static_cast<float>(engine().screen().width);
    const float height = static_cast<float>(engine().screen().height);
    layer->beginFrame(engine().time().unscaledDeltaTime(), engine().screen().width, engine().screen().height,
                      {pointer.position, pointer.present, pointer.down});
    // Starts empty so that widgets of a tab that is no longer shown do not keep their old places.
    _rects.clear();
    _popupRects.clear();

    const float margin = std::round(8.f * Scale(engine()));
    // FirstUseEver applies only while ImGui has no stored state for the window, so a position or
    // size the user has chosen is kept.
    ImGui::SetNextWindowPos(ImVec2(margin, margin), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(width - 2.f * margin, std::round(height * 0.62f)),
                             ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.92f);
    bool keepOpen = true;
    if (ImGui::Begin(WINDOW_TITLE, &keepOpen, ImGuiWindowFlags_NoCollapse)) {
        if (ImGui::BeginTabBar("Pages", ImGuiTabBarFlags_FittingPolicyScroll)) {
            // Holding shared pointers in a local list keeps the pages alive while they are drawn,
            // even if a widget's action changes the registry.
            std::vector<std::shared_ptr<DebugPage>> pages;
            if (DebugRegistry* registry = DebugRegistry::Current()) pages = registry->Pages();
            const auto tab = [&](const std::string& title, const std::function<void()>& draw) {
                const ImGuiTabItemFlags flags = title == _requestedPage ? ImGuiTabItemFlags_SetSelected : 0;
                const bool shown = ImGui::BeginTabItem(title.c_str(), nullptr, flags);
                // Must precede draw, whose widgets would become the last item. It also runs for
                // tabs that are not shown, so TabRect can find them.
                Remember(title, "");
                if (!shown) return;
                _selectedPage = title;
                draw();
                ImGui::EndTabItem();
            };
            for (const auto& page : pages) tab(page->Title(), [&] { DrawPage(*page); });
            // Added even when there is no registry, so the tab bar is never empty.
            tab(OWN_PAGE, [&] { DrawOwnPage(); });
            ImGui::EndTabBar();
        }
    }
    // Has to be read before End, while the console is still ImGui's current window.
    const ImVec2 position = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    _windowRect = {position.x, position.y, size.x, size.y};
    // End is required even when Begin returned false, unlike EndTabBar and EndTabItem, which
    // follow only a true result.
    ImGui::End();
    layer->endFrame();
    _requestedPage.clear();
    // Closing waits until here because the window rectangle stored above would otherwise undo the
    // clearing in Close.
    if (!keepOpen) Close();
}

void DebugConsole::DrawPage(DebugPage& page) {
    // The child region scrolls by itself, so the tab bar stays in view above a long page. EndChild
    // is due whatever BeginChild returns.
    ImGui::BeginChild("Widgets");
    int index = 0;
    for (DebugWidget& widget : page.Widgets()) DrawWidget(page.Title(), widget, index++);
    ImGui::EndChild();
}

void DebugConsole::DrawWidget(const std::string& page, DebugWidget& widget, int index) {
    // The index sets apart the IDs of widgets that share a label or the fixed "##number" and
    // "##choice" names; without it they would collide within a page.
    ImGui::PushID(index);
    const float fieldWidth = ImGui::GetContentRegionAvail().x * 0.42f;
    switch (widget.kind) {
        case DebugWidget::Kind::Button:
            // A width of -FLT_MIN stretches the button to the right edge of the space left.
            if (ImGui::Button(widget.label.c_str(), ImVec2(-FLT_MIN, 0.f))) widget.Press();
            Remember(page, widget.label);
            break;
        case DebugWidget::Kind::Number:
            ImGui::SetNextItemWidth(fieldWidth);
            ImGui::InputInt("##number", &widget.number);
            // Clamped before the button is handled, so Press finds a number within the limits:
            // with 1 to 10, a typed 50 becomes 10. std::clamp requires minNumber not to exceed
            // maxNumber.
            widget.number = std::clamp(widget.number, widget.minNumber, widget.maxNumber);
            ImGui::SameLine();
            if (ImGui::Button(widget.label.c_str(), ImVec2(-FLT_MIN, 0.f))) widget.Press();
            Remember(page, widget.label);
            break;
        case DebugWidget::Kind::Choice: {
            ImGui::SetNextItemWidth(fieldWidth);
            // Keeps the index within the list: with three choices, 5 becomes 2. For an empty list
            // the inner max turns the upper bound of -1 into 0, and the preview below then avoids
            // indexing at all.
            const int picked =
                std::clamp(widget.picked, 0, std::max(0, static_cast<int>(widget.choices.size()) - 1));
            const char* preview =
                widget.choices.empty() ? "" : widget.choices[static_cast<std::size_t>(picked)].c_str();
            if (ImGui::BeginCombo("##choice", preview)) {
                for (int i = 0; i < static_cast<int>(widget.choices.size()); ++i)
                    if (ImGui::Selectable(widget.choices[static_cast<std::size_t>(i)].c_str(), i == picked))
                        widget.picked = i;
                // Between BeginCombo and EndCombo the current window is the dropped-down list, so
                // these are its bounds, kept for Claims.
                const ImVec2 at = ImGui::GetWindowPos();
                const ImVec2 size = ImGui::GetWindowSize();
                _popupRects.push_back({at.x, at.y, size.x, size.y});
                ImGui::EndCombo();
            }
            ImGui::SameLine();
            ImGui::SetNextItemWidth(fieldWidth * 0.8f);
            ImGui::InputInt("##number", &widget.number);
            widget.number = std::clamp(widget.number, widget.minNumber, widget.maxNumber);
            ImGui::SameLine();
            if (ImGui::Button(widget.label.c_str(), ImVec2(-FLT_MIN, 0.f))) widget.Press();
            Remember(page, widget.label);
            break;
        }
        case DebugWidget::Kind::Toggle: {
            // Asked anew each frame, so a change made elsewhere shows at once. Without a getter
            // the box reads as off; without a setter a click has no effect.
            bool on = widget.get && widget.get();
            if (ImGui::Checkbox(widget.label.c_str(), &on) && widget.set) widget.set(on);
            Remember(page, widget.label);
            break;
        }
        case DebugWidget::Kind::Text: {
            const std::string text = widget.text ? widget.text() : std::string();
            // The text is passed as an argument, not as the format, so a percent sign in it prints
            // as it is.
            ImGui::TextWrapped("%s: %s", widget.label.c_str(), text.c_str());
            Remember(page, widget.label);
            break;
        }
        case DebugWidget::Kind::Table:
            if (ImGui::TreeNode(widget.label.c_str())) {
                // Recorded before the table is drawn, while the tree's header is still the last
                // item; the folded case records it below.
                Remember(page, widget.label);
                const int columns = static_cast<int>(widget.columns.size());
                if (columns > 0 &&
                    ImGui::BeginTable("##table", columns, ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg)) {
                    for (const std::string& column : widget.columns) ImGui::TableSetupColumn(column.c_str());
                    ImGui::TableHeadersRow();
                    // The rows are requested only while the table is unfolded, so a folded one
                    // costs no row building.
                    for (const auto& row :
                         widget.rows ? widget.rows() : std::vector<std::vector<std::string>>{}) {
                        ImGui::TableNextRow();
                        // Rows need not match the headers: with three columns, a row of five cells
                        // shows its first three, and a row of two leaves the last cell blank.
                        for (int c = 0; c < columns && c < static_cast<int>(row.size()); ++c) {
                            ImGui::TableSetColumnIndex(c);
                            ImGui::TextUnformatted(row[static_cast<std::size_t>(c)].c_str());
                        }
                    }
                    ImGui::EndTable();
                }
                ImGui::TreePop();
            } else {
                Remember(page, widget.label);
            }
            break;
    }
    ImGui::PopID();
}

void DebugConsole::DrawOwnPage() {
    const ImGuiIO& io = ImGui::GetIO();
    // ImGui's rate is a running average, so 50 frames per second reads as 20.00 ms. The test
    // avoids dividing by zero while there is no rate yet.
    ImGui::Text("%.1f frames per second (%.2f ms)", io.Framerate,
                io.Framerate > 0.f ? 1000.f / io.Framerate : 0.f);
    ImGui::Text("game time %.1f s, time scale %.2f", engine().time().time(), engine().time().timeScale());
    if (!_frameTimes.empty()) {
        // The plot runs from 0 to the slowest frame held, but at least to 1 ms, so its range is
        // never empty.
        const float worst = *std::max_element(_frameTimes.begin(), _frameTimes.end());
        ImGui::PlotLines("##frames", _frameTimes.data(), static_cast<int>(_frameTimes.size()), 0, "frame ms",
                         0.f, std::max(worst, 1.f), ImVec2(-FLT_MIN, std::round(90.f * Scale(engine()))));
    }
    ImGui::TextWrapped("F1 or the close box hides the console.");
}

void DebugConsole::Render(engine::RenderContext& context) {
    // An open console may still have no layer, when no device was ready; then nothing is drawn,
    // not even the opener.
    if (_open && _layer) {
        _layer->draw();
    } else if (!_open && _openerEnabled) {
        DrawOpener(context);
    }
}

void DebugConsole::DrawOpener(engine::RenderContext& context) const {
    const engine::Rect r = OpenerRect();
    context.fillRoundedRect(r, r.width * 0.3f, engine::Color(0.08f, 0.06f, 0.2f, 0.72f));
    // Three bars: a menu.
    const float barWidth = r.width * 0.5f;
    const float barHeight = std::max(2.f, std::round(r.height * 0.07f));
    for (int i = 0; i < 3; ++i) {
        // The bars' tops lie at 32, 50 and 68 percent of the height: about 20, 31 and 42 pixels
        // down an opener 62 high.
        const float y = r.y + r.height * (0.32f + 0.18f * static_cast<float>(i));
        context.fillRect({r.x + (r.width - barWidth) * 0.5f, y, barWidth, barHeight}, engine::Color::white());
    }
}

}  // namespace BrannicTools::Debug
