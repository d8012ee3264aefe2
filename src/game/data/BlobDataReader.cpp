/*
 * Fills a BlobData from the top-level object of its JSON file, field by field. Plain values go
 * into the data's private members, which the reader reaches as a friend, while links to other
 * assets go into refs as names. Problems are left with the JSON reader behind root, so the caller
 * learns of them there.
 */
#include "game/data/BlobDataReader.h"

#include "engine/io/JsonObjectReader.h"
#include "game/data/BlobData.h"
#include "game/data/DataEnumNames.h"
#include "game/data/DataFieldReader.h"

namespace Game {

void BlobDataReader::Read(engine::JsonObjectReader& root, BlobData& data, BlobDataRefs& refs) {
    root.read("_sprite", data._sprite);
    // Required fields are read only once require has found them, so an absent one is not also
    // read.
    if (root.require("_family")) {
        DataFieldReader::ReadName(root, "_family", data._family, DataEnumNames::ParseBlobFamily, "family");
    }
    if (root.require("_level"))
        DataFieldReader::ReadInt(root, "_level", data._level, kMinBlobLevel, kMaxBlobLevel);
    // Kept as a name because the blob of the next level may not have been read yet.
    root.read("_nextEvolution", refs.nextEvolution);
    if (root.require("_mass")) DataFieldReader::ReadPositive(root, "_mass", data._mass);
    if (root.require("_explosionForce")) {
        DataFieldReader::ReadNonNegative(root, "_explosionForce", data._explosionForce);
    }
    if (root.require("_explosionRadius"))
        DataFieldReader::ReadPositive(root, "_explosionRadius", data._explosionRadius);
    // No require here: an absent delay keeps its default, 0.2 for merging and 0.05 for evolving.
    DataFieldReader::ReadNonNegative(root, "_mergeDelay", data._mergeDelay);
    DataFieldReader::ReadNonNegative(root, "_evolutionDelay", data._evolutionDelay);
    root.read("_explodeAnimationClip", data._explodeAnimationClip);
    DataFieldReader::ReadName(root, "_hapticType", data._hapticType, DataEnumNames::ParseHapticsType,
                              "haptic type");
    root.read("_impactSfx", refs.impactSfx);
    root.read("_explosionSfx", refs.explosionSfx);
}

}  // namespace Game
