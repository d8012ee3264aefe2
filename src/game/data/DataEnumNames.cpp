/*
 * Translates the enumerations of the data files to and from their text names. Each enumeration has
 * one constant table that serves both directions, so what Name gives for a listed value is what
 * the matching Parse function accepts. The public functions only pick the table; NameIn and
 * ParseIn do the search. There is no mutable state.
 */
#include "game/data/DataEnumNames.h"

#include <array>
#include <utility>

namespace Game {
namespace {

using HapticsType = BrannicTools::Core::Haptics::HapticsType;

// The size is part of the type and must match the number of rows. Too many rows do not compile,
// but too few leave value-initialised ones at the end: a ninth row in kFamilies would pair Fire
// with an empty name, and parsing "" would then give Fire.
template <class E, std::size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

// These strings are what blob files write in "_family", so changing one makes existing files fail
// to parse. A family added to the enumeration needs a row here and a larger size.
constexpr NameTable<BlobFamily, 8> kFamilies{{{BlobFamily::Fire, "Fire"},
                                              {BlobFamily::Water, "Water"},
                                              {BlobFamily::Ice, "Ice"},
                                              {BlobFamily::Plant, "Plant"},
                                              {BlobFamily::Electric, "Electric"},
                                              {BlobFamily::Spectral, "Spectral"},
                                              {BlobFamily::Rock, "Rock"},
                                              {BlobFamily::Bomb, "Bomb"}}};
constexpr NameTable<Rarity, 3> kRarities{
    {{Rarity::Classical, "Classical"}, {Rarity::Epic, "Epic"}, {Rarity::Legendary, "Legendary"}}};
constexpr NameTable<Face, 7> kFaces{{{Face::Idle, "Idle"},
                                     {Face::Blinking, "Blinking"},
                                     {Face::Happy, "Happy"},
                                     {Face::Sad, "Sad"},
                                     {Face::Hurt, "Hurt"},
                                     {Face::Angry, "Angry"},
                                     {Face::Dead, "Dead"}}};
constexpr NameTable<Rotation, 3> kRotations{
    {{Rotation::Pause, "Pause"}, {Rotation::Left, "Left"}, {Rotation::Right, "Right"}}};
constexpr NameTable<PatternEasing, 4> kEasings{{{PatternEasing::Linear, "Linear"},
                                                {PatternEasing::EaseIn, "EaseIn"},
                                                {PatternEasing::EaseOut, "EaseOut"},
                                                {PatternEasing::EaseInOut, "EaseInOut"}}};
// Mind the inner capital of "YoYo": "Yoyo" is not found.
constexpr NameTable<PatternsExecution, 3> kExecutions{{{PatternsExecution::Repeat, "Repeat"},
                                                       {PatternsExecution::YoYo, "YoYo"},
                                                       {PatternsExecution::Random, "Random"}}};
// "None" is an ordinary row, so a file may write it out to ask for no haptics.
constexpr NameTable<HapticsType, 10> kHaptics{{{HapticsType::None, "None"},
                                               {HapticsType::Selection, "Selection"},
                                               {HapticsType::Success, "Success"},
                                               {HapticsType::Warning, "Warning"},
                                               {HapticsType::Failure, "Failure"},
                                               {HapticsType::LightImpact, "LightImpact"},
                                               {HapticsType::MediumImpact, "MediumImpact"},
                                               {HapticsType::HeavyImpact, "HeavyImpact"},
                                               {HapticsType::RigidImpact, "RigidImpact"},
                                               {HapticsType::SoftImpact, "SoftImpact"}}};

// Walks the table from the top, which is cheap at ten rows or fewer. The returned view points at a
// string literal, so it stays valid for the whole run and the caller need not copy it.
template <class E, std::size_t N>
std::string_view NameIn(const NameTable<E, N>& table, E value) {
    for (const auto& [entry, name] : table) {
        if (entry == value) return name;
    }
    return "?";  // only reachable through a cast of an out-of-range number
}

// The match is exact, including case: "Fire" gives BlobFamily::Fire, while "fire", "Fire " and ""
// give nullopt. Callers must test the result, since an unknown name is reported in no other way.
template <class E, std::size_t N>
std::optional<E> ParseIn(const NameTable<E, N>& table, std::string_view name) {
    for (const auto& [entry, entryName] : table) {
        if (entryName == name) return entry;
    }
    return std::nullopt;
}

}  // namespace

// The Name overloads are told apart by the enumeration type of the argument, which selects the
// table.
std::string_view DataEnumNames::Name(BlobFamily value) {
    return NameIn(kFamilies, value);
}
std::string_view DataEnumNames::Name(Rarity value) {
    return NameIn(kRarities, value);
}
std::string_view DataEnumNames::Name(Face value) {
    return NameIn(kFaces, value);
}
std::string_view DataEnumNames::Name(Rotation value) {
    return NameIn(kRotations, value);
}
std::string_view DataEnumNames::Name(PatternEasing value) {
    return NameIn(kEasings, value);
}
std::string_view DataEnumNames::Name(PatternsExecution value) {
    return NameIn(kExecutions, value);
}
std::string_view DataEnumNames::Name(HapticsType value) {
    return NameIn(kHaptics, value);
}

// The parsers take the same argument type, and overloads cannot differ by return type alone, so
// each has its own name. That also lets BlobDataReader pass this one to ReadName as a plain
// function.
std::optional<BlobFamily> DataEnumNames::ParseBlobFamily(std::string_view name) {
    return ParseIn(kFamilies, name);
}
std::optional<Rarity> DataEnumNames::ParseRarity(std::string_view name) {
    return ParseIn(kRarities, name);
}
std::optional<Face> DataEnumNames::ParseFace(std::string_view name) {
    return ParseIn(kFaces, name);
}
std::optional<Rotation> DataEnumNames::ParseRotation(std::string_view name) {
    return ParseIn(kRotations, name);
}
std::optional<PatternEasing> DataEnumNames::ParsePatternEasing(std::string_view name) {
    return ParseIn(kEasings, name);
}
std::optional<PatternsExecution> DataEnumNames::ParsePatternsExecution(std::string_view name) {
    return ParseIn(kExecutions, name);
}
// The name "None" gives an optional that holds HapticsType::None, which is not the same as the
// empty optional for an unknown name. Test has_value(), not the value.
std::optional<HapticsType> DataEnumNames::ParseHapticsType(std::string_view name) {
    return ParseIn(kHaptics, name);
}

}  // namespace Game
