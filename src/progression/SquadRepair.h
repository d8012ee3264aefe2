#pragma once

namespace BrannicTools::Core::Save {
class PlayerSave;
}

namespace Game {

// Keeps the saved squad playable: exactly three places, each holding an owned family. A squad read from an
// older or damaged file may name a family the player does not own or too few families; the thrower and the
// squad screen index three places, so such a squad is mended as it is read rather than trusted. Families put
// in by the repair are never ones the squad already has.
class SquadRepair {
  public:
    using PlayerSave = BrannicTools::Core::Save::PlayerSave;

    SquadRepair() = delete;

    // Places holding an owned family keep it; the other places, and missing places, take owned families in
    // enumeration order that the squad lacks. With fewer than three owned
    // families the starting families are given back first (a save without them is damaged: every player
    // starts with them). Returns whether the save changed; the caller saves.
    static bool Repair(PlayerSave& save);
    // Repairs the registered player save and writes it when something changed (logged).
    static void RepairSaved();
};

}  // namespace Game
