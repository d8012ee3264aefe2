#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace BrannicFramework {

// The custom fields of one analytics event, in the order they were added: the receiving service keeps
// that order, and so do the log line and the event file. Values travel typed.
class AnalyticsFields {
  public:
    using Value = std::variant<int, float, std::string>;
    using Entry = std::pair<std::string, Value>;

    AnalyticsFields& Add(std::string key, Value value) {
        _entries.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    const std::vector<Entry>& Entries() const { return _entries; }
    // Nothing for a key that is not there.
    const Value* Find(std::string_view key) const;
    std::size_t Size() const { return _entries.size(); }

    // A value as text the way the log shows it: integers in decimal, whole floats without decimals, other
    // floats in their shortest exact form, texts as they are.
    static std::string Format(const Value& value);

  private:
    std::vector<Entry> _entries;
};

}  // namespace BrannicFramework
