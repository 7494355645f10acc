// Damages a text the way a broken disk, a bad server or a careless edit would: flipped and lost bytes,
// repeated or cut pieces, and words that parsers stumble on. The same seed damages the same way.
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace torture {

class Mutator {
 public:
  explicit Mutator(unsigned seed) : chance_(seed) {}

  std::string operator()(std::string_view original) {
    std::string text(original);
    const int changes = 1 + Roll(4);
    for (int i = 0; i < changes; ++i) Change(text);
    return text;
  }

  int Roll(int sides) { return static_cast<int>(chance_() % static_cast<unsigned>(sides)); }

 private:
  void Change(std::string& text) {
    static constexpr std::string_view kWords[] = {
        "\"",
        "{",
        "}",
        "[",
        "]",
        ",",
        ":",
        "null",
        "-1",
        "0",
        "2147483648",
        "-9223372036854775809",
        "1e309",
        "NaN",
        "\"\"",
        "{}",
        "[]",
        "true",
        "A",
        "Z",
        "Z99",
        "|",
        "\\u0000",
        "\\ud800",
        "\xff\xfe",
        "\xe4\xb8",
        std::string_view("\0", 1),
        "\n",
        "99999999999999999999",
        "(",
        ")",
        "marlo_(",
        "%00",
        "/",
        "..",
    };
    const std::size_t at = text.empty() ? 0 : chance_() % (text.size() + 1);
    const std::size_t span = text.empty() ? 0 : 1 + chance_() % std::min<std::size_t>(text.size(), 64);
    switch (Roll(7)) {
      case 0:
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << Roll(8)));
        break;
      case 1:
        text.erase(std::min(at, text.size()), span);
        break;
      case 2:
        text.insert(std::min(at, text.size()), text.substr(std::min(at, text.size()), span));
        break;
      case 3:
        text.insert(std::min(at, text.size()), kWords[Roll(std::size(kWords))]);
        break;
      case 4:
        text.resize(std::min(at, text.size()));
        break;
      case 5:
        // A number made much larger, smaller or negative.
        for (std::size_t i = at; i < text.size(); ++i) {
          if (text[i] >= '0' && text[i] <= '9') {
            text.insert(i, Roll(2) == 0 ? "-" : "9999999");
            break;
          }
        }
        break;
      default:
        if (at < text.size()) text[at] = static_cast<char>(chance_());
        break;
    }
  }

  std::mt19937 chance_;
};

}  // namespace torture
