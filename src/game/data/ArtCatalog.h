#pragma once
#include <array>
#include <string>

#include "game/data/BlobFamily.h"
#include "game/data/Face.h"

namespace Game {

// Where the game's SVG art lives, by what it shows, so templates, data and the review gallery name the same
// files. Bodies and faces are separate pictures: a blob's face objects are drawn over its body and swapped.
class ArtCatalog {
  public:
    static constexpr const char* ENEMY_FACE_ATLAS = "art/enemies/EnemyFaces.svg";
    static constexpr std::array<const char*, 3> EFFECTS = {"art/fx/Spark.svg", "art/fx/Smoke.svg",
                                                           "art/fx/Shard.svg"};
    static constexpr std::array<const char*, 5> ENEMY_SKINS = {
        "art/enemies/SkinPlain.svg", "art/enemies/SkinSpots.svg", "art/enemies/SkinStripes.svg",
        "art/enemies/SkinDots.svg", "art/enemies/SkinScales.svg"};
    static constexpr std::array<const char*, 6> BACKDROPS = {
        "art/backgrounds/Meadow.svg", "art/backgrounds/Lagoon.svg", "art/backgrounds/Dusk.svg",
        "art/backgrounds/Cave.svg",   "art/backgrounds/Night.svg",  "art/backgrounds/Candy.svg"};
    // The five expressions a blob shows, in the order of its face objects.
    static constexpr std::array<Face, 5> BLOB_FACES = {Face::Idle, Face::Blinking, Face::Happy, Face::Sad,
                                                       Face::Hurt};

    // "art/blobs/Fire1.svg"
    static std::string BlobBody(BlobFamily family, int level);
    // "art/blobs/faces/FaceIdle.svg"; empty for the expressions blobs do not show (Angry, Dead).
    static std::string BlobFace(Face face);
    // "art/craters/Fire1.svg": the decal a merge of that family and level leaves on the enemy.
    static std::string Crater(BlobFamily family, int level);
};

}  // namespace Game
