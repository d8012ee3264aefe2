#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

// Identifies one listener of an event, for removal.
struct Connection {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A multicast event. Listeners are called in the order they were added. Adding during a
// raise takes effect from the next raise; removing during a raise takes effect at once (a
// removed listener is not called later in the same raise). A listener added with a lifetime
// is skipped and dropped once that lifetime has ended, so an event never calls into an owner
// that has been destroyed.
template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Listeners belong to the event they were added to; copying an owner must not duplicate them.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    // Moving hands the listeners over (one-shot events take their list this way).
    Event(Event&& other) noexcept : listeners_(std::move(other.listeners_)), nextId_(other.nextId_) {
        other.listeners_.clear();
    }
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            listeners_ = std::move(other.listeners_);
            other.listeners_.clear();
            nextId_ = std::max(nextId_, other.nextId_);
        }
        return *this;
    }
    // Removes every listener and returns them as an event of their own.
    Event take() {
        Event taken(std::move(*this));
        nextId_ = taken.nextId_;
        return taken;
    }

    Connection add(Handler handler) { return add(Lifetime{}, false, std::move(handler)); }
    Connection add(Lifetime owner, Handler handler) {
        return add(std::move(owner), true, std::move(handler));
    }

    void remove(Connection connection) {
        for (auto& l : listeners_)
            if (l.id == connection.id) l.removed = true;
        compact();
    }
    void clear() {
        for (auto& l : listeners_) l.removed = true;
        compact();
    }

    void invoke(Args... args) {
        ++raising_;
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (listeners_[i].removed) continue;
            if (listeners_[i].owned && listeners_[i].owner.expired()) {
                listeners_[i].removed = true;
                continue;
            }
            // Copy: the handler may remove itself (and the vector may grow) while it runs.
            Handler handler = listeners_[i].handler;
            handler(args...);
        }
        --raising_;
        compact();
    }
    void operator()(Args... args) { invoke(args...); }

    bool empty() const {
        for (const auto& l : listeners_)
            if (!l.removed && !(l.owned && l.owner.expired())) return false;
        return true;
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& l : listeners_)
            if (!l.removed && !(l.owned && l.owner.expired())) ++n;
        return n;
    }

  private:
    struct Listener {
        std::uint64_t id;
        Handler handler;
        Lifetime owner;
        bool owned;
        bool removed;
    };

    Connection add(Lifetime owner, bool owned, Handler handler) {
        if (!handler) return {};
        const std::uint64_t id = ++nextId_;
        listeners_.push_back({id, std::move(handler), std::move(owner), owned, false});
        return {id};
    }

    void compact() {
        if (raising_ > 0) return;
        std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
    }

    std::vector<Listener> listeners_;
    std::uint64_t nextId_ = 0;
    int raising_ = 0;
};

}  // namespace engine
