// Colour mark-up in two passes: tokens first, then pairing opening and closing tags so that
// only balanced tags take effect.
#include "TextMarkup.h"

#include <optional>

namespace platform {
namespace {

// Splits text with colour tags into runs of a single colour. Tokenise cuts the string, asking
// TagAt at each '<'; PairTags marks the tags that have a partner; Parse then walks the tokens with
// a stack of colours and emits runs through Append. Malformed or unpaired tags stay in the output
// as ordinary text. Tokens are views into the input, which must outlive them, while runs own their
// text.
constexpr std::string_view kOpenPrefix = "<color=#";
constexpr std::string_view kClose = "</color>";

struct Token {
    enum class Kind { Literal, Open, Close } kind;
    std::string_view raw;
    Color color;
    bool paired = false;
};

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// "RRGGBB" or "RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour: FF8000 becomes 1, 128/255, 0, 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        auto hi = HexDigit(hex[i]);
        auto lo = HexDigit(hex[i + 1]);
        if (!hi || !lo) return std::nullopt;
        channels[i / 2] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The tag starting at `at` ('<'), if it is one, with its length.
std::optional<Token> TagAt(std::string_view text, std::size_t at) {
    std::string_view rest = text.substr(at);
    if (rest.starts_with(kClose))
        return Token{Token::Kind::Close, rest.substr(0, kClose.size()), {}};
    if (!rest.starts_with(kOpenPrefix)) return std::nullopt;
    std::size_t end = rest.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    // In <color=#FF0000> the prefix takes 8 characters and '>' is at index 14, leaving the 6
    // digits.
    auto color = ParseHexColor(rest.substr(kOpenPrefix.size(), end - kOpenPrefix.size()));
    if (!color) return std::nullopt;
    return Token{Token::Kind::Open, rest.substr(0, end + 1), *color};
}

std::vector<Token> Tokenise(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::optional<Token> tag = text[i] == '<' ? TagAt(text, i) : std::nullopt;
        if (!tag) {
            // literalStart stays where it is, so a '<' that opens no tag remains part of the
            // surrounding literal.
            ++i;
            continue;
        }
        if (i > literalStart)
            tokens.push_back(
                {Token::Kind::Literal, text.substr(literalStart, i - literalStart), {}});
        i += tag->raw.size();
        literalStart = i;
        tokens.push_back(*tag);
    }
    if (literalStart < text.size())
        tokens.push_back({Token::Kind::Literal, text.substr(literalStart), {}});
    return tokens;
}

// A closing tag takes the latest opening tag still waiting, so pairs nest. A close with nothing
// open, or an open never closed, keeps paired false.
void PairTags(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
            tokens[open.back()].paired = true;
            tokens[i].paired = true;
            open.pop_back();
        }
    }
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    // Joining equal colours stops an unpaired tag from splitting the text around it into extra
    // runs.
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), color});
    }
}

}  // namespace

std::vector<TextRun> TextMarkup::Parse(std::string_view text, Color base) {
    std::vector<Token> tokens = Tokenise(text);
    PairTags(tokens);
    std::vector<TextRun> runs;
    // The base colour is never popped: only paired closes pop, and each follows the paired open
    // that pushed, so back() is valid throughout.
    std::vector<Color> colors{base};
    for (const Token& t : tokens) {
        if (t.kind == Token::Kind::Literal || !t.paired) {
            Append(runs, t.raw, colors.back());
        } else if (t.kind == Token::Kind::Open) {
            // The tag replaces red, green and blue but scales the label's alpha: 0.5 in a label at
            // 0.5 gives 0.25. An enclosing tag's alpha does not count.
            colors.push_back({t.color.r, t.color.g, t.color.b, t.color.a * base.a});
        } else {
            colors.pop_back();
        }
    }
    return runs;
}

std::string TextMarkup::PlainText(std::string_view text) {
    std::string plain;
    // The colour passed is irrelevant, as only the text of the runs is kept.
    for (const TextRun& run : Parse(text, Color{})) plain += run.text;
    return plain;
}

}  // namespace platform
