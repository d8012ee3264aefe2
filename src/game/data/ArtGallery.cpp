/*
 * Draws the catalog's art on one labelled sheet and saves it as a picture. Run finds the assets
 * root and turns the result into an exit code, Render sets up a headless device with its caches,
 * and Draw lays out the sections through the Sheet helper. DrawBlobs and DrawEnemyFaces return a y
 * from which the sections after them are placed, so changing a height moves what comes below.
 */
#include "game/data/ArtGallery.h"

#include <array>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "game/data/ArtCatalog.h"
#include "game/data/DataEnumNames.h"

namespace Game {
namespace {

constexpr engine::Color kBackdrop = engine::Color::fromHex(0x1b1f3aff);
constexpr engine::Color kPanel = engine::Color::fromHex(0x2a3058ff);
constexpr engine::Color kCraterGround = engine::Color::fromHex(0xf2b8a0ff);
constexpr engine::Color kText = engine::Color::fromHex(0xf4f1ffff);
constexpr engine::Color kMuted = engine::Color::fromHex(0xa9a4c8ff);
constexpr engine::Color kMark = engine::Color::fromHex(0xffd43bff);

constexpr float kMargin = 24.f;
constexpr float kBlobCell = 80.f;
constexpr float kBlobArt = 72.f;
constexpr float kFamilyLabel = 120.f;
constexpr float kLevelGap = 24.f;

// The cells of the enemy's expression atlas it reads, as (u, v) offsets with v measured from the bottom.
struct AtlasCell {
    const char* name;
    float u;
    float v;
};
// Five of the nine cells of the three-by-three grid; the other four stay unframed on the sheet.
constexpr std::array<AtlasCell, 5> kAtlasCells = {{{"Angry", 0.f, 0.67f},
                                                   {"Hurt", 0.335f, 0.67f},
                                                   {"Happy", 0.67f, 0.67f},
                                                   {"Sad", 0.f, 0.335f},
                                                   {"Dead", 0.335f, 0.335f}}};
constexpr float kAtlasCellSize = 1.f / 3.f;

// Drawing helper over a render context it refers to but does not own; the context must outlive it.
class Sheet {
  public:
    explicit Sheet(engine::RenderContext& context) : _context(context) {}

    // The pivot says which point of the text lands on (x, y): {0.5, 0} centres it across x, {0,
    // 0.5} centres it on the height y.
    void Label(const std::string& text, float x, float y, int size = 18, const engine::Color& color = kText,
               glm::vec2 pivot = {0.f, 0.f}, engine::FontStyle font = engine::FontStyle::Regular) {
        engine::TextStyle style;
        style.size = size;
        style.color = color;
        style.font = font;
        _context.drawText(text, style, {x, y}, pivot);
    }

    // Draws nothing for an empty name, which BlobFace gives for faces blobs do not show, or when
    // the context has no texture cache.
    void Art(const std::string& name, const engine::Rect& dst) {
        if (!_context.textures() || name.empty()) return;
        // The texture is asked for at the box's longer side, the largest size the fitted picture
        // can reach.
        const int pixels = static_cast<int>(std::max(dst.width, dst.height));
        const auto texture = _context.textures()->get(name, pixels);
        // Keep the picture's proportions inside the box.
        const float aspect = texture->aspect();
        engine::Rect fit = dst;
        // A square picture in an 80 x 142 box: 1 > 0.563, so it takes the full width, its height
        // becomes 80 and y moves down by (142 - 80) / 2 = 31. A picture narrower than the box
        // takes the full height and is centred sideways instead.
        if (aspect > dst.width / dst.height) {
            fit.height = dst.width / aspect;
            fit.y += (dst.height - fit.height) / 2;
        } else {
            fit.width = dst.height * aspect;
            fit.x += (dst.width - fit.width) / 2;
        }
        _context.drawTexture(texture.get(), fit);
    }

    void Frame(const engine::Rect& r, const engine::Color& color, float width = 2.f) {
        _context.drawLine({r.x, r.y}, {r.xMax(), r.y}, width, color);
        _context.drawLine({r.xMax(), r.y}, {r.xMax(), r.yMax()}, width, color);
        _context.drawLine({r.xMax(), r.yMax()}, {r.x, r.yMax()}, width, color);
        _context.drawLine({r.x, r.yMax()}, {r.x, r.y}, width, color);
    }

    engine::RenderContext& context() { return _context; }

  private:
    engine::RenderContext& _context;
};

float DrawBlobs(Sheet& sheet, float top) {
    sheet.Label("Blobs: body per family and level, with the faces idle / blink / happy / sad / stress",
                kMargin, top, 22, kText, {0.f, 0.f}, engine::FontStyle::Bold);
    top += 40.f;
    // Five faces of 80 plus the gap of 24 give 424, so level 1 starts at x = 144 and level 2 at
    // 568.
    const float groupWidth = kBlobCell * static_cast<float>(ArtCatalog::BLOB_FACES.size()) + kLevelGap;
    for (int level = kMinBlobLevel; level <= kMaxBlobLevel; ++level) {
        // The face loop below repeats this x formula; the two must stay equal to keep the headings
        // over their columns.
        const float x = kMargin + kFamilyLabel + static_cast<float>(level - 1) * groupWidth;
        sheet.Label("level " + std::to_string(level), x, top, 16, kMuted);
    }
    top += 26.f;
    for (int f = 0; f < kBlobFamilyCount; ++f) {
        const auto family = static_cast<BlobFamily>(f);
        const float rowY = top + static_cast<float>(f) * (kBlobCell + 12.f);
        // Reaches 8 pixels past the margins and 4 above and below the row. Rows are 92 apart and
        // the panel is 88 high, so 4 pixels remain between panels.
        sheet.context().fillRoundedRect(
            {kMargin - 8, rowY - 4, ArtGallery::WIDTH - 2 * kMargin + 16, kBlobCell + 8}, 12.f, kPanel);
        sheet.Label(std::string(DataEnumNames::Name(family)), kMargin + 4, rowY + kBlobCell / 2, 20, kText,
                    {0.f, 0.5f}, engine::FontStyle::Bold);
        for (int level = kMinBlobLevel; level <= kMaxBlobLevel; ++level) {
            for (std::size_t i = 0; i < ArtCatalog::BLOB_FACES.size(); ++i) {
                const float x = kMargin + kFamilyLabel + static_cast<float>(level - 1) * groupWidth +
                                static_cast<float>(i) * kBlobCell;
                const engine::Rect box{x + (kBlobCell - kBlobArt) / 2, rowY + (kBlobCell - kBlobArt) / 2,
                                       kBlobArt, kBlobArt};
                // Body and face are fitted to the same box, so they line up as long as both
                // pictures have the same proportions. The body goes first to lie under the face.
                sheet.Art(ArtCatalog::BlobBody(family, level), box);
                sheet.Art(ArtCatalog::BlobFace(ArtCatalog::BLOB_FACES[i]), box);
            }
        }
    }
    return top + kBlobFamilyCount * (kBlobCell + 12.f) + 24.f;
}

// Returns the atlas's top edge, below its heading, not its bottom: Draw adds the height itself and
// places the right-hand sections from the same y.
float DrawEnemyFaces(Sheet& sheet, float top) {
    sheet.Label("Enemy face atlas", kMargin, top, 22, kText, {0.f, 0.f}, engine::FontStyle::Bold);
    top += 40.f;
    const engine::Rect atlas{kMargin, top, 420.f, 420.f};
    sheet.context().fillRoundedRect(atlas, 12.f, kCraterGround);
    sheet.Art(ArtCatalog::ENEMY_FACE_ATLAS, atlas);
    // For Sad, at v = 0.335, (1 - 0.335 - 0.333) * 420 puts the frame about 139 pixels below the
    // atlas's top, in the middle row.
    for (const AtlasCell& cell : kAtlasCells) {
        // Offsets count v from the bottom of the picture; the sheet counts pixels from the top.
        const engine::Rect r{atlas.x + cell.u * atlas.width,
                             atlas.y + (1.f - cell.v - kAtlasCellSize) * atlas.height,
                             kAtlasCellSize * atlas.width, kAtlasCellSize * atlas.height};
        sheet.Frame(r, kMark);
        sheet.Label(cell.name, r.x + 6, r.y + 4, 16, engine::Color::fromHex(0x1d1424ff), {0.f, 0.f},
                    engine::FontStyle::Bold);
    }
    return top;
}

void DrawEffects(Sheet& sheet, float left, float top) {
    sheet.Label("Effects", left, top, 22, kText, {0.f, 0.f}, engine::FontStyle::Bold);
    // Captions pair with ArtCatalog::EFFECTS by index, so order and count must match.
    const std::array<const char*, 3> names = {"spark", "smoke puff", "shard"};
    for (std::size_t i = 0; i < ArtCatalog::EFFECTS.size(); ++i) {
        const float x = left + static_cast<float>(i) * 140.f;
        sheet.context().fillRoundedRect({x, top + 40, 120, 120}, 12.f, kPanel);
        sheet.Art(ArtCatalog::EFFECTS[i], {x + 12, top + 52, 96, 96});
        sheet.Label(names[i], x + 60, top + 168, 15, kMuted, {0.5f, 0.f});
    }
}

void DrawMaterials(Sheet& sheet, float left, float top) {
    sheet.Label("Enemy skins and backdrops", left, top, 22, kText, {0.f, 0.f}, engine::FontStyle::Bold);
    float x = left;
    for (const char* skin : ArtCatalog::ENEMY_SKINS) {
        sheet.Art(skin, {x, top + 40, 90, 90});
        x += 100.f;
    }
    // The backdrops form a second row: the skins end at 40 + 90 = 130, leaving 16 pixels before
    // 146.
    x = left;
    for (const char* backdrop : ArtCatalog::BACKDROPS) {
        sheet.Art(backdrop, {x, top + 146, 80, 142});
        x += 92.f;
    }
}

float DrawCraters(Sheet& sheet, float top) {
    sheet.Label("Craters: one decal per family and level", kMargin, top, 22, kText, {0.f, 0.f},
                engine::FontStyle::Bold);
    top += 40.f;
    constexpr float cell = 150.f;
    constexpr float art = 120.f;
    for (int f = 0; f < kBlobFamilyCount; ++f) {
        const auto family = static_cast<BlobFamily>(f);
        const float x = kMargin + static_cast<float>(f) * (cell + 16.f);
        sheet.Label(std::string(DataEnumNames::Name(family)), x + cell / 2, top, 18, kText, {0.5f, 0.f},
                    engine::FontStyle::Bold);
        for (int level = kMinBlobLevel; level <= kMaxBlobLevel; ++level) {
            // Families run across and levels down: level 2 starts 28 + 158 = 186 below top, the 28
            // leaving room for the family name.
            const float y = top + 28.f + static_cast<float>(level - 1) * (cell + 8.f);
            sheet.context().fillRoundedRect({x, y, cell, cell}, 14.f, kCraterGround);
            sheet.Art(ArtCatalog::Crater(family, level),
                      {x + (cell - art) / 2, y + (cell - art) / 2, art, art});
            sheet.Label("L" + std::to_string(level), x + 8, y + 6, 14, engine::Color::fromHex(0x5a3a30ff));
        }
    }
    return top + 28.f + 3 * (cell + 8.f) + 16.f;
}

}  // namespace

void ArtGallery::Draw(engine::RenderContext& context) {
    Sheet sheet(context);
    sheet.Label("Blobsiege art review", kMargin, kMargin, 30, kText, {0.f, 0.f}, engine::FontStyle::Bold);
    float top = DrawBlobs(sheet, kMargin + 56.f);
    const float facesTop = DrawEnemyFaces(sheet, top);
    // Steps back up by the 40 under the atlas heading so both headings share a line; the offset of
    // 470 clears the 420-wide atlas by 50.
    DrawEffects(sheet, kMargin + 470.f, facesTop - 40.f);
    DrawMaterials(sheet, kMargin + 470.f, facesTop + 170.f);
    // Skips the atlas's height of 420 plus a gap of 32; the 420 has to follow the size used in
    // DrawEnemyFaces.
    top = facesTop + 420.f + 32.f;
    DrawCraters(sheet, top);
}

// Gives false when the device does not start or the screenshot is not written.
bool ArtGallery::Render(const engine::Resources& resources, const std::string& file) {
    engine::RenderDevice::Options options;
    options.headless = true;
    options.width = WIDTH;
    options.height = HEIGHT;
    engine::RenderDevice device(options);
    if (!device.ok()) return false;  // the device has said why
    bool written = false;
    {
        // The caches hold textures of the device's renderer: they go before it does.
        engine::TextureCache textures(device.sdl(), &resources);
        engine::FontCache fonts(textures);
        engine::RenderContext context(device.sdl(), &textures, &fonts, device.width(), device.height());
        device.beginFrame(kBackdrop);
        Draw(context);
        written = device.screenshot(file);
    }
    if (written) engine::Log::info("[Gallery] wrote " + file);
    return written;
}

int ArtGallery::Run(const std::string& assetsDir, const std::string& file) {
    std::optional<std::filesystem::path> assetsOverride;
    // Left unset for an empty directory, so locateRoot receives no override.
    if (!assetsDir.empty()) assetsOverride = assetsDir;
    const auto root = engine::Resources::locateRoot(assetsOverride);
    if (!root) return 1;  // locateRoot has said why
    // The temporary Resources lives until Render returns, which matters because the texture cache
    // is handed its address.
    return Render(engine::Resources(*root), file) ? 0 : 1;
}

}  // namespace Game
