/*
 * Looks for art problems in two passes and adds them to the caller's ContentErrors without
 * stopping at the first. One pass asks Resources for the names built from ArtCatalog; the other
 * walks the art folder on disk and test-loads the SVG files found there, including ones the
 * catalog does not name.
 */
#include "game/data/ArtCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/SvgSource.h"
#include "game/data/ArtCatalog.h"
#include "game/data/ContentErrors.h"

namespace Game {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> CatalogNames() {
    std::vector<std::string> names = {ArtCatalog::ENEMY_FACE_ATLAS};
    names.insert(names.end(), ArtCatalog::EFFECTS.begin(), ArtCatalog::EFFECTS.end());
    names.insert(names.end(), ArtCatalog::ENEMY_SKINS.begin(), ArtCatalog::ENEMY_SKINS.end());
    names.insert(names.end(), ArtCatalog::BACKDROPS.begin(), ArtCatalog::BACKDROPS.end());
    for (const Face face : ArtCatalog::BLOB_FACES) names.push_back(ArtCatalog::BlobFace(face));
    for (int family = 0; family < kBlobFamilyCount; ++family) {
        for (int level = 1; level <= kMaxBlobLevel; ++level) {
            names.push_back(ArtCatalog::BlobBody(static_cast<BlobFamily>(family), level));
            names.push_back(ArtCatalog::Crater(static_cast<BlobFamily>(family), level));
        }
    }
    return names;
}

bool IsSvg(const fs::path& path) {
    std::string extension = path.extension().string();
    // tolower needs an unsigned char value; passing a negative char would be undefined behaviour.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".svg";
}

}  // namespace

void ArtCheck::Check(const engine::Resources& resources, ContentErrors& errors) {
    for (const std::string& name : CatalogNames())
        if (!resources.find(name)) errors.Add(name, "", "the file is missing");

    const fs::path root = resources.root();
    std::vector<fs::path> pictures;
    // With an error_code the walk does not throw: a missing or unreadable art folder just ends the
    // loop.
    std::error_code error;
    for (fs::recursive_directory_iterator it(root / "art", error), end; !error && it != end;
         it.increment(error)) {
        // Kept apart from the walk's error, so an entry whose type cannot be read does not end the
        // walk; it stays in the list and Load judges it.
        std::error_code typeError;
        if (IsSvg(it->path()) && !it->is_directory(typeError)) pictures.push_back(it->path());
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(pictures.begin(), pictures.end());
    for (const fs::path& picture : pictures) {
        const engine::SvgSource::Loaded loaded = engine::SvgSource::Load(picture);
        if (!loaded.ok()) errors.Add(picture.lexically_relative(root).generic_string(), "", loaded.problem);
    }
}

}  // namespace Game
