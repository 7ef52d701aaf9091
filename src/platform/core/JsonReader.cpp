// A SAX handler that builds the value, counts depth and keeps the path to the value being read.
#include "JsonReader.h"

#include <vector>

namespace platform {
namespace {

using DomBuilder = nlohmann::detail::json_sax_dom_parser<Json>;

// nlohmann's messages start with "[json.exception.<kind>.<id>] " and, for syntax errors,
// "parse error at line L, column C: "; the position is told separately here.
std::string Reason(const nlohmann::detail::exception& fault) {
    std::string_view text = fault.what();
    if (auto bracket = text.find("] "); bracket != std::string_view::npos)
        text.remove_prefix(bracket + 2);
    // Only syntax errors carry a position to cut; other messages keep their text after the bracket
    // whole.
    if (text.starts_with("parse error")) {
        if (auto colon = text.find(": "); colon != std::string_view::npos)
            text.remove_prefix(colon + 2);
    }
    return std::string(text);
}

std::string LineAndColumn(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Stands between nlohmann's SAX parser and its DOM builder: events that build the value go on to
// dom_, while frames_ mirrors the open containers so that a fault can name its path. Returning
// false from an event stops the parse.
class CheckedBuilder {
public:
    CheckedBuilder(Json& root, std::string_view text) : dom_(root, false), text_(text) {}

    const std::string& Error() const { return error_; }

    bool null() { return Value(dom_.null()); }
    bool boolean(bool v) { return Value(dom_.boolean(v)); }
    bool number_integer(Json::number_integer_t v) { return Value(dom_.number_integer(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value(dom_.number_unsigned(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) {
        return Value(dom_.number_float(v, s));
    }
    bool string(Json::string_t& v) { return Value(dom_.string(v)); }
    bool binary(Json::binary_t& v) { return Value(dom_.binary(v)); }
    // Open comes first, so a container beyond the depth limit never reaches the DOM builder.
    bool start_object(std::size_t n) { return Open(false) && dom_.start_object(n); }
    bool key(Json::string_t& k) {
        // A key comes only inside an object, whose start_object has pushed a frame. The name stays
        // until the next key, so a fault in the value is reported under it.
        frames_.back().key = k;
        return dom_.key(k);
    }
    bool end_object() { return Close(dom_.end_object()); }
    bool start_array(std::size_t n) { return Open(true) && dom_.start_array(n); }
    bool end_array() { return Close(dom_.end_array()); }
    bool parse_error(std::size_t offset, const std::string&,
                     const nlohmann::detail::exception& fault) {
        error_ = Where(offset) + ": " + Reason(fault);
        return false;
    }

private:
    struct Frame {
        bool array;
        std::size_t index = 0;
        std::string key;
    };

    bool Open(bool array) {
        // Tested before the push: 1000 open containers are accepted and the next one is refused.
        if (frames_.size() >= static_cast<std::size_t>(JsonReader::kMaxDepth)) {
            error_ = Path() + ": nested deeper than " + std::to_string(JsonReader::kMaxDepth) +
                     " levels";
            return false;
        }
        frames_.push_back({array});
        return true;
    }
    bool Close(bool ok) {
        // The pop must come before Value, which then advances the parent and not the closed
        // container. In [[1], x] closing the inner array moves the outer index from 0 to 1, so the
        // fault at x is reported at [1].
        frames_.pop_back();
        return Value(ok);
    }
    // A finished value moves its array on to the next element.
    bool Value(bool ok) {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
        return ok;
    }
    // Only the outer levels: a message about a value nested a thousand deep stays one line.
    std::string Path() const {
        constexpr std::size_t kShownLevels = 12;
        std::string path;
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            if (i == kShownLevels) return path + "...";
            const Frame& f = frames_[i];
            if (f.array) {
                path += "[" + std::to_string(f.index) + "]";
            } else if (!f.key.empty()) {
                // A dot goes only between parts, so the path does not start with one. An object
                // whose first key is still unread adds nothing.
                path += (path.empty() ? "" : ".") + f.key;
            }
        }
        return path;
    }
    std::string Where(std::size_t offset) const {
        std::string path = Path();
        return LineAndColumn(text_, offset) + (path.empty() ? "" : " (" + path + ")");
    }

    DomBuilder dom_;
    std::string_view text_;
    std::vector<Frame> frames_;
    std::string error_;
};

}  // namespace

std::optional<Json> JsonReader::Parse(std::string_view text, std::string& error) {
    Json root;
    CheckedBuilder builder(root, text);
    // The parse is strict by default, so text after the first complete value is a fault too. On
    // failure the partly built root is dropped.
    if (!Json::sax_parse(text, &builder)) {
        error = builder.Error();
        return std::nullopt;
    }
    return root;
}

}  // namespace platform
