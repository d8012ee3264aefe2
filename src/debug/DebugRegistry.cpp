/*
 * Keeps a list of pages, each paired with its owner's lifetime and unique by title. Entries whose
 * owner has ended are dropped when Add, Pages or Find next runs Prune, not at the moment the owner
 * ends.
 */
#include "debug/DebugRegistry.h"

#include <algorithm>

#include "debug/DebugPage.h"
#include "engine/core/Engine.h"

namespace BrannicTools::Debug {

DebugRegistry* DebugRegistry::Current() {
    engine::Engine* running = engine::Engine::currentOrNull();
    return running ? running->services().get<DebugRegistry>() : nullptr;
}

std::shared_ptr<DebugPage> DebugRegistry::Register(std::string title, engine::Lifetime owner) {
    DebugRegistry* registry = Current();
    return registry ? registry->Add(std::move(title), std::move(owner)) : nullptr;
}

void DebugRegistry::Prune() {
    std::erase_if(_entries, [](const Entry& entry) { return entry.owner.expired(); });
}

std::shared_ptr<DebugPage> DebugRegistry::Add(std::string title, engine::Lifetime owner) {
    Prune();
    // Must run before title is moved from below. A replaced page loses its place: registering A, B
    // and then A again leaves the order B, A.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.page->Title() == title; });
    auto page = std::make_shared<DebugPage>(std::move(title));
    _entries.push_back({page, std::move(owner)});
    return page;
}

std::vector<std::shared_ptr<DebugPage>> DebugRegistry::Pages() {
    Prune();
    // These pointers keep the pages alive but not their owners, so a list held for long may
    // outlast what its callbacks use.
    std::vector<std::shared_ptr<DebugPage>> pages;
    for (const Entry& entry : _entries) pages.push_back(entry.page);
    return pages;
}

std::shared_ptr<DebugPage> DebugRegistry::Find(std::string_view title) {
    Prune();
    for (const Entry& entry : _entries)
        if (entry.page->Title() == title) return entry.page;
    return nullptr;
}

}  // namespace BrannicTools::Debug
