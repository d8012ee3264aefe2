#pragma once

#include "engine/core/Lifetime.h"

namespace test {

// The owner of listeners a test adds for its whole run: they go with the event they listen to, which the
// test's objects own. A test that needs a listener to end earlier holds a ScopedConnection instead.
inline engine::Lifetime TestLifetime() {
    static const engine::LifeToken token;
    return token.lifetime();
}

}  // namespace test
