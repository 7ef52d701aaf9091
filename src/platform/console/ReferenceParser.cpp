// The reference grammar: a start, then `#Type`, `.member`, `.Operation(ARGS)` and `[index]` steps;
// object names may be written between double quotes to hold spaces, dots or slashes.
#include "platform/console/ReferenceParser.h"

#include <cctype>

namespace platform {
namespace {

// Turns reference text into a start and a list of steps by a single left-to-right pass, without
// checking that any type, member or object exists. The parser keeps one position that its readers
// share: each begins there and, on success, leaves it on the first character it did not use. The
// first character picks the kind of start, and after that each step is recognised by its leading
// '#', '.' or '['. The first error ends the parse and its text goes to the caller's string.
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Made for one parse: the position is never reset. It holds a view of the text and a reference to
// the error string, so both must live as long as it does.
class Parser {
public:
    Parser(std::string_view text, std::string& error) : text_(text), error_(error) {}

    // Example: `/Root/"My Lamp"#Light.color[2]` gives a Path start named "/Root/My Lamp", then the
    // steps Component "Light", Member "color" and Index 2.
    bool Parse(ParsedReference& out) {
        if (text_.empty()) return Fail("empty reference");
        if (text_[0] == '/') {
            out.start = ParsedReference::Start::Path;
            // The leading '/' is not skipped here, since ReadPath consumes the slash in front of
            // each segment itself.
            if (!ReadPath(out.name)) return false;
        } else if (text_[0] == '@') {
            out.start = ParsedReference::Start::Name;
            ++pos_;
            // '/' is no stop for a plain name, so `@A/B` asks for an object called "A/B".
            if (!ReadName("#.[", out.name)) return false;
        } else if (text_[0] == '#') {
            out.start = ParsedReference::Start::Type;
            ++pos_;
            out.name = ReadRaw(".[#");
        } else {
            out.start = ParsedReference::Start::Static;
            // Only '.' ends a static start: `Game.score` gives the name "Game" and leaves ".score"
            // to the step loop.
            out.name = ReadRaw(".");
        }
        while (pos_ < text_.size()) {
            ReferenceStep step;
            if (!ReadStep(step)) return false;
            out.steps.push_back(std::move(step));
        }
        return true;
    }

private:
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    // Stops in front of the stop character without consuming it, and may return an empty string.
    std::string ReadRaw(std::string_view stops) {
        std::size_t start = pos_;
        while (pos_ < text_.size() && stops.find(text_[pos_]) == std::string_view::npos) ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    // A name as written, or between double quotes (`\"` and `\\` inside stand for themselves).
    bool ReadName(std::string_view stops, std::string& name) {
        // A quote counts only as the first character of a name; further in, it is an ordinary
        // character.
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            name = ReadRaw(stops);
            return true;
        }
        std::size_t open = pos_++;
        name.clear();
        for (; pos_ < text_.size(); ++pos_) {
            char ch = text_[pos_];
            // The character after a backslash is taken as it is, so an escaped quote does not end
            // the name.
            if (ch == '\\' && pos_ + 1 < text_.size()) {
                name += text_[++pos_];
            } else if (ch == '"') {
                ++pos_;
                // After the closing quote comes the end of the text or a stop character; `"My
                // Lamp"x` is refused rather than read as a longer name.
                if (pos_ < text_.size() && stops.find(text_[pos_]) == std::string_view::npos) {
                    return Fail("unexpected '" + std::string(1, text_[pos_]) +
                                "' after the quoted name " +
                                std::string(text_.substr(open, pos_ - open)));
                }
                return true;
            } else {
                name += ch;
            }
        }
        return Fail("unterminated quote in " + std::string(text_.substr(open)));
    }

    // Rebuilds the path with the quotes removed, one segment per '/', until a character other than
    // '/' follows a segment.
    bool ReadPath(std::string& path) {
        while (pos_ < text_.size() && text_[pos_] == '/') {
            ++pos_;
            std::string segment;
            if (!ReadName("/#.[", segment)) return false;
            path += "/" + segment;
        }
        return true;
    }

    bool ReadStep(ReferenceStep& step) {
        char ch = text_[pos_];
        if (ch == '#') {
            ++pos_;
            step.kind = ReferenceStep::Kind::Component;
            step.name = ReadRaw(".[#");
            return true;
        }
        if (ch == '.') {
            ++pos_;
            std::size_t start = pos_;
            while (pos_ < text_.size() && IsIdentChar(text_[pos_])) ++pos_;
            step.name = std::string(text_.substr(start, pos_ - start));
            if (step.name.empty()) return Fail("a name must follow '.'");
            // A '(' directly after the name is what separates a call from a member. It is left
            // unread because ReadArgs counts it as its first open bracket.
            if (pos_ < text_.size() && text_[pos_] == '(') {
                step.kind = ReferenceStep::Kind::Call;
                return ReadArgs(step.args);
            }
            step.kind = ReferenceStep::Kind::Member;
            return true;
        }
        if (ch == '[') {
            std::size_t close = text_.find(']', pos_);
            if (close == std::string_view::npos) return Fail("unclosed '['");
            std::string indexText(text_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            // The digits test comes before the conversion, so `[]`, `[-1]` and `[ 2]` get this
            // message instead of an exception from stoul.
            if (indexText.empty() ||
                indexText.find_first_not_of("0123456789") != std::string::npos) {
                return Fail("index must be a number: [" + indexText + "]");
            }
            step.kind = ReferenceStep::Kind::Index;
            step.index = std::stoul(indexText);
            return true;
        }
        return Fail("unexpected '" + std::string(1, ch) + "' in reference");
    }

    // The text between the brackets of `Operation(ARGS)`, as a JSON array.
    bool ReadArgs(Json& args) {
        // Finds the bracket that closes the call by counting depth, ignoring brackets inside
        // strings. For `("a)",[1,2])` the depth goes 1, 2, 1, 0, and the ')' in the string is
        // passed over, leaving `"a)",[1,2]` as the inner text.
        int depth = 0;
        bool inString = false;
        std::size_t start = pos_ + 1;
        for (std::size_t i = pos_; i < text_.size(); ++i) {
            char ch = text_[i];
            if (inString) {
                // Skips the escaped character, so `\"` does not end the string.
                if (ch == '\\') ++i;
                else if (ch == '"') inString = false;
                continue;
            }
            if (ch == '"') inString = true;
            else if (ch == '(' || ch == '[' || ch == '{') ++depth;
            else if ((ch == ')' || ch == ']' || ch == '}') && --depth == 0) {
                std::string inner(text_.substr(start, i - start));
                // The added brackets make the list a JSON array, so `()` becomes an empty one. The
                // last argument turns exceptions off; bad text yields a discarded value instead.
                args = Json::parse("[" + inner + "]", nullptr, false);
                if (args.is_discarded()) return Fail("arguments are not JSON values: " + inner);
                pos_ = i + 1;
                return true;
            }
        }
        return Fail("unclosed '('");
    }

    std::string_view text_;
    std::string& error_;
    std::size_t pos_ = 0;
};

}  // namespace

// Clears `out` first because the parser appends steps, and a reused result would keep its old
// ones. After a failure `out` may be partly filled.
bool ParseReference(std::string_view text, ParsedReference& out, std::string& error) {
    out = ParsedReference{};
    return Parser(text, error).Parse(out);
}

}  // namespace platform
