#pragma once
#include <optional>
#include <string_view>

#include "core/Haptics.h"
#include "game/data/BlobFamily.h"
#include "game/data/Face.h"
#include "game/data/PatternEasing.h"
#include "game/data/PatternsExecution.h"
#include "game/data/Rarity.h"
#include "game/data/Rotation.h"

namespace Game {

// The names of the data enumerations as authored data spells them ("Fire", "EaseInOut"). Data files use names
// rather than numbers so a reviewer can read them; the numbers stay what saves and analytics store.
class DataEnumNames {
  public:
    static std::string_view Name(BlobFamily value);
    static std::string_view Name(Rarity value);
    static std::string_view Name(Face value);
    static std::string_view Name(Rotation value);
    static std::string_view Name(PatternEasing value);
    static std::string_view Name(PatternsExecution value);
    static std::string_view Name(BrannicTools::Core::Haptics::HapticsType value);

    // Exact, case-sensitive matches; nothing for an unknown name.
    static std::optional<BlobFamily> ParseBlobFamily(std::string_view name);
    static std::optional<Rarity> ParseRarity(std::string_view name);
    static std::optional<Face> ParseFace(std::string_view name);
    static std::optional<Rotation> ParseRotation(std::string_view name);
    static std::optional<PatternEasing> ParsePatternEasing(std::string_view name);
    static std::optional<PatternsExecution> ParsePatternsExecution(std::string_view name);
    static std::optional<BrannicTools::Core::Haptics::HapticsType> ParseHapticsType(std::string_view name);
};

}  // namespace Game
