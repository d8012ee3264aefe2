/*
 * Builds the paths of family and face art as plain strings; no file is opened and no level is
 * range-checked here. Family names come from DataEnumNames, so renaming a family there means
 * renaming its body and crater files too.
 */
#include "game/data/ArtCatalog.h"

#include "game/data/DataEnumNames.h"

namespace Game {

std::string ArtCatalog::BlobBody(BlobFamily family, int level) {
    return "art/blobs/" + std::string(DataEnumNames::Name(family)) + std::to_string(level) + ".svg";
}

std::string ArtCatalog::BlobFace(Face face) {
    switch (face) {
        case Face::Idle:
            return "art/blobs/faces/FaceIdle.svg";
        case Face::Blinking:
            return "art/blobs/faces/FaceBlink.svg";
        case Face::Happy:
            return "art/blobs/faces/FaceHappy.svg";
        case Face::Sad:
            return "art/blobs/faces/FaceSad.svg";
        // A hurt blob shows its stress face.
        case Face::Hurt:
            return "art/blobs/faces/FaceStress.svg";
        // Listed by name with no default, so a compiler that checks enum switches can point out a
        // newly added face.
        case Face::Angry:
        case Face::Dead:
            break;
    }
    return {};
}

std::string ArtCatalog::Crater(BlobFamily family, int level) {
    return "art/craters/" + std::string(DataEnumNames::Name(family)) + std::to_string(level) + ".svg";
}

}  // namespace Game
