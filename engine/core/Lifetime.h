#pragma once
#include <memory>

namespace engine {

// A token whose weak side tells whether its owner still exists. Objects, components and
// anything that hands out weak references carry one; listeners and routines keep the weak
// side so they never call into something that has gone.
using Lifetime = std::weak_ptr<const void>;

class LifeToken {
  public:
    LifeToken() : token_(std::make_shared<char>(0)) {}
    // Copies get a token of their own: a copy is a different thing with its own life.
    LifeToken(const LifeToken&) : LifeToken() {}
    LifeToken& operator=(const LifeToken&) { return *this; }

    Lifetime lifetime() const { return token_; }
    bool alive() const { return token_ != nullptr; }
    void end() { token_.reset(); }

  private:
    std::shared_ptr<const void> token_;
};

}  // namespace engine
