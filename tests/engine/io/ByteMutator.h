#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace engine::test {

// Seeded mutations of a text file for fuzz tests: byte flips, insertions, deletions, truncation, repeated
// spans, and numbers or values swapped for hostile ones (huge, negative, fractional, strings, deep nesting),
// so that both the JSON parser and the checks of the values behind it are reached.
class ByteMutator {
  public:
    explicit ByteMutator(std::uint32_t seed) : _random(seed) {}

    std::string Mutate(std::string text) {
        const int rounds = 1 + Pick(3);
        for (int i = 0; i < rounds; ++i) MutateOnce(text);
        return text;
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }

  private:
    static constexpr std::string_view kHostileValues[] = {
        "2147483647",
        "-2147483648",
        "238609295",
        "1e300",
        "-1",
        "0.5",
        "1e-320",
        "NaN",
        "\"x\"",
        "null",
        "true",
        "[]",
        "{}",
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
        "99999999999999999999999",
        "\"\\u0000\"",
        "\"\\ud800\"",
    };

    std::size_t Position(const std::string& text) {
        return text.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(_random);
    }

    void MutateOnce(std::string& text) {
        switch (Pick(7)) {
            case 0:  // flip a byte
                if (!text.empty()) text[Position(text)] ^= static_cast<char>(1 << Pick(8));
                break;
            case 1:  // insert a byte
                text.insert(text.begin() + static_cast<std::ptrdiff_t>(Position(text)),
                            static_cast<char>(Pick(256)));
                break;
            case 2: {  // delete a span
                const std::size_t at = Position(text);
                text.erase(at, static_cast<std::size_t>(1 + Pick(16)));
                break;
            }
            case 3:  // truncate
                text.resize(Position(text));
                break;
            case 4: {  // repeat a span
                const std::size_t at = Position(text);
                const std::string span = text.substr(at, static_cast<std::size_t>(1 + Pick(64)));
                text.insert(at, span);
                break;
            }
            default:  // replace a number (or any value after a colon) with a hostile one
                ReplaceValue(text);
                break;
        }
    }

    void ReplaceValue(std::string& text) {
        const std::size_t from = Position(text);
        std::size_t at = text.find(':', from);
        if (at == std::string::npos) at = text.find(':');
        if (at == std::string::npos) return;
        ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != ']') ++end;
        const std::string_view value =
            kHostileValues[static_cast<std::size_t>(Pick(static_cast<int>(std::size(kHostileValues))))];
        text.replace(at, end - at, value);
    }

    std::mt19937 _random;
};

}  // namespace engine::test
