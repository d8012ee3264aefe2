/*
 * Overwrites the defaults of a BombSettings with the values found in its JSON object. No field is
 * required, so an empty object is valid and leaves, for example, the throw force at 35.
 */
#include "game/data/BombSettingsReader.h"

#include "engine/io/JsonObjectReader.h"
#include "game/data/BombSettings.h"
#include "game/data/DataFieldReader.h"

namespace Game {

void BombSettingsReader::Read(engine::JsonObjectReader& root, BombSettings& settings) {
    DataFieldReader::ReadPositive(root, "_throwForce", settings._throwForce);
    DataFieldReader::ReadNonNegative(root, "_dampingFactor", settings._dampingFactor);
    DataFieldReader::ReadNonNegative(root, "_collisionBounce", settings._collisionBounce);
    DataFieldReader::ReadNonNegative(root, "_bombCollisionBounce", settings._bombCollisionBounce);
    // The key has a capital E, unlike the member it fills; the files must spell it this way.
    DataFieldReader::ReadNonNegative(root, "_ExpCenterDirectionFactor", settings._expCenterDirectionFactor);
}

}  // namespace Game
