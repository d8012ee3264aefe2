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

namespace detail {
// What a scoped connection needs of an event's listener list, whatever the event's arguments.
class ListenerList {
  public:
    virtual ~ListenerList() = default;
    virtual void remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Owns one listener of an event and removes it when it goes (or on release()), like a member that
// disconnects itself: a component holding one never has to remember to remove its listener, and a
// listener never outlives the component whose member it is. Safe in any order: once the event is gone,
// releasing does nothing. A copy holds nothing (as a copied event has no listeners): a cloned component
// makes its own connections.
class ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(std::weak_ptr<detail::ListenerList> list, Connection connection)
        : list_(std::move(list)), connection_(connection) {}
    ScopedConnection(const ScopedConnection&) {}
    ScopedConnection& operator=(const ScopedConnection& other) {
        if (this != &other) release();
        return *this;
    }
    ScopedConnection(ScopedConnection&& other) noexcept
        : list_(std::move(other.list_)), connection_(std::exchange(other.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            release();
            list_ = std::move(other.list_);
            connection_ = std::exchange(other.connection_, {});
        }
        return *this;
    }
    ~ScopedConnection() { release(); }

    // Removes the listener now; later calls do nothing.
    void release() {
        if (auto list = list_.lock(); list && connection_) list->remove(connection_.id);
        list_.reset();
        connection_ = {};
    }
    // Whether this still holds a listener of a live event.
    explicit operator bool() const { return connection_ && !list_.expired(); }

  private:
    std::weak_ptr<detail::ListenerList> list_;
    Connection connection_;
};

// A multicast event. Listeners are called in the order they were added. Adding during a
// raise takes effect from the next raise; removing during a raise takes effect at once (a
// removed listener is not called later in the same raise). Every listener has an owner: a
// lifetime (it is skipped and dropped once that lifetime has ended, so an event never calls into
// an owner that has been destroyed) or a ScopedConnection (connect) that removes it when it goes.
// The event itself may be destroyed while it raises, or before the connections to it.
template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Listeners belong to the event they were added to; copying an owner must not duplicate them.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    // Moving hands the listeners over (one-shot events take their list this way); scoped connections
    // follow them.
    Event(Event&& other) noexcept : list_(std::move(other.list_)), nextId_(other.nextId_) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            list_ = std::move(other.list_);
            // Ids stay unique across the hand-over, so an old Connection never removes a newcomer.
            nextId_ = std::max(nextId_, other.nextId_);
            if (list_) list_->nextId = std::max(list_->nextId, nextId_);
        }
        return *this;
    }
    // Removes every listener and returns them as an event of their own.
    Event take() {
        if (list_) nextId_ = list_->nextId;
        Event taken(std::move(*this));
        return taken;
    }

    // The listener lives as long as the returned connection (and no longer than the owner, if given).
    [[nodiscard]] ScopedConnection connect(Handler handler) {
        const Connection c = add(Lifetime{}, false, std::move(handler));
        return c ? ScopedConnection(list_, c) : ScopedConnection();
    }
    [[nodiscard]] ScopedConnection connect(Lifetime owner, Handler handler) {
        const Connection c = add(std::move(owner), true, std::move(handler));
        return c ? ScopedConnection(list_, c) : ScopedConnection();
    }
    // A listener that lives as long as its owner's lifetime (or until removed).
    Connection add(Lifetime owner, Handler handler) {
        return add(std::move(owner), true, std::move(handler));
    }

    void remove(Connection connection) {
        if (list_) list_->remove(connection.id);
    }
    void clear() {
        if (!list_) return;
        for (auto& l : list_->listeners) l.removed = true;
        list_->compact();
    }

    void invoke(Args... args) {
        if (!list_) return;
        // Held for the raise: a listener may destroy the event's owner, and with it the event.
        const std::shared_ptr<List> list = list_;
        ++list->raising;
        const std::size_t count = list->listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            Listener& l = list->listeners[i];
            if (l.removed) continue;
            if (l.owned && l.owner.expired()) {
                l.removed = true;
                continue;
            }
            // Copy: the handler may remove itself (and the vector may grow) while it runs.
            Handler handler = l.handler;
            handler(args...);
        }
        --list->raising;
        list->compact();
    }
    void operator()(Args... args) { invoke(args...); }

    bool empty() const { return size() == 0; }
    std::size_t size() const {
        if (!list_) return 0;
        std::size_t n = 0;
        for (const auto& l : list_->listeners)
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

    // Shared with the scoped connections (weakly), so they can remove their listener while the event lives
    // and know when it is gone.
    struct List : detail::ListenerList {
        std::vector<Listener> listeners;
        std::uint64_t nextId = 0;
        int raising = 0;

        void remove(std::uint64_t id) override {
            for (auto& l : listeners)
                if (l.id == id) l.removed = true;
            compact();
        }
        void compact() {
            if (raising > 0) return;
            std::erase_if(listeners, [](const Listener& l) { return l.removed; });
        }
    };

    Connection add(Lifetime owner, bool owned, Handler handler) {
        if (!handler) return {};
        if (!list_) {
            list_ = std::make_shared<List>();
            list_->nextId = nextId_;
        }
        const std::uint64_t id = ++list_->nextId;
        nextId_ = list_->nextId;
        list_->listeners.push_back({id, std::move(handler), std::move(owner), owned, false});
        return {id};
    }

    std::shared_ptr<List> list_;
    std::uint64_t nextId_ = 0;  // the last id handed out, kept across take() and moves
};

}  // namespace engine
