#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"

namespace BrannicTools::Debug {

class DebugPage;

// The subsystems that show themselves in the debug console, each with one page of actions and readings. The
// running game provides one as an engine service; a subsystem registers with it when it starts and its page
// goes away with it (the owner's lifetime), so the console never calls into something destroyed. Without a
// registry (tests, tools) registering does nothing.
class DebugRegistry {
  public:
    // The running engine's registry, or null.
    static DebugRegistry* Current();
    // Registers with the running engine's registry; null when there is none. A page of the same title
    // registered before is replaced (a subsystem that starts again shows one page).
    static std::shared_ptr<DebugPage> Register(std::string title, engine::Lifetime owner);

    std::shared_ptr<DebugPage> Add(std::string title, engine::Lifetime owner);
    // The pages of living owners, in the order they registered.
    std::vector<std::shared_ptr<DebugPage>> Pages();
    std::shared_ptr<DebugPage> Find(std::string_view title);

  private:
    struct Entry {
        std::shared_ptr<DebugPage> page;
        engine::Lifetime owner;
    };
    void Prune();

    std::vector<Entry> _entries;
};

}  // namespace BrannicTools::Debug
