#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Object;

// Object templates by name: builders (code plus data) that make an object tree under a parent.
class Templates {
  public:
    using Builder = std::function<Object*(Object* parent)>;

    void add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    bool has(std::string_view name) const { return builders_.find(std::string(name)) != builders_.end(); }
    // Builds the template; nullptr (and an error line) when the name is unknown.
    Object* instantiate(std::string_view name, Object* parent = nullptr) const;
    void remove(std::string_view name) { builders_.erase(std::string(name)); }

  private:
    std::unordered_map<std::string, Builder> builders_;
};

}  // namespace engine
