/*
 * Turns the capsule file into an immutable list, or into null when reading reports an error. Load
 * collects problems in the caller's ContentErrors, LoadAndLog wraps it and writes them to the log,
 * and ReadCapsule handles one array element. Current does not load anything; it only looks up the
 * sequence registered with the running engine.
 */
#include "progression/CapsuleSequence.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/JsonObjectReader.h"
#include "game/data/AssetFolder.h"
#include "game/data/ContentErrors.h"
#include "game/data/DataEnumNames.h"
#include "game/data/DataFieldReader.h"
#include "game/data/GameDataLoader.h"

namespace Game {
namespace {

// The order matters: entry i fills slots[i], which goes to the constructor in the same position.
constexpr const char* kSlotKeys[CapsuleData::kSlots] = {"_bomb1", "_bomb2", "_bomb3"};

CapsuleData ReadCapsule(engine::JsonObjectReader& element) {
    // Fire is only a starting value here; a slot whose key is absent fails the require below.
    BlobFamily slots[CapsuleData::kSlots] = {BlobFamily::Fire, BlobFamily::Fire, BlobFamily::Fire};
    for (int slot = 0; slot < CapsuleData::kSlots; ++slot) {
        // A capsule with a slot left out would silently reward Fire: every slot must be authored.
        if (element.require(kSlotKeys[slot]))
            DataFieldReader::ReadName(element, kSlotKeys[slot], slots[slot], DataEnumNames::ParseBlobFamily,
                                      "family");
    }
    // The price is not a required key, unlike the slots, so it starts from the price of a
    // generated capsule.
    int price = CapsuleData::kGeneratedPrice;
    DataFieldReader::ReadInt(element, "_price", price, 0, CapsuleSequence::kMaxPrice);
    return CapsuleData(slots[0], slots[1], slots[2], price);
}

}  // namespace

// Also null when no engine is running, so callers must test the result.
const CapsuleSequence* CapsuleSequence::Current() {
    engine::Engine* engine = engine::Engine::currentOrNull();
    return engine ? engine->services().get<CapsuleSequence>() : nullptr;
}

std::unique_ptr<CapsuleSequence> CapsuleSequence::Load(const engine::Resources& resources,
                                                       ContentErrors& errors) {
    // Filled by the callback while the file is read. On failure it is dropped with whatever it
    // already holds, so no caller sees a partial sequence.
    std::vector<CapsuleData> capsules;
    const bool ok = AssetFolder::Read(resources, FILE, errors, [&](engine::JsonObjectReader& root) {
        if (!root.require("_capsulesData")) return;
        root.readObjects(
            "_capsulesData", capsules,
            [](engine::JsonObjectReader& element, CapsuleData& capsule) { capsule = ReadCapsule(element); });
        // Checked after reading, so the message can give the real count: 1000 capsules pass, 1001
        // fail.
        if (capsules.size() > kMaxCapsules)
            root.fail("_capsulesData", std::to_string(capsules.size()) + " capsules, more than " +
                                           std::to_string(kMaxCapsules));
    });
    if (!ok) return nullptr;
    return std::make_unique<CapsuleSequence>(std::move(capsules));
}

// The error lines are logged here, but the result can still be null and the caller has to handle
// that.
std::unique_ptr<CapsuleSequence> CapsuleSequence::LoadAndLog(const engine::Resources& resources) {
    ContentErrors errors(GameDataLoader::RootLabel(resources));
    auto sequence = Load(resources, errors);
    for (const std::string& line : errors.Lines()) engine::Log::error(line);
    return sequence;
}

}  // namespace Game
