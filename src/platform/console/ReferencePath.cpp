// Named values and stored settings first; everything else is parsed, then walked through the live
// game, then read or written where the walk ended.
#include "ReferencePath.h"

#include "platform/console/ReferenceAssign.h"
#include "platform/console/ReferenceParser.h"
#include "platform/console/ReferenceWalker.h"
#include "platform/console/SettingsReference.h"
#include "platform/core/Component.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

// Answers reads, writes and object lookups for a reference given as text. Get and Set try the
// named values, then the settings prefix, and hand the rest to Walk, which parses the text and
// follows it to a cursor. Get turns that cursor into Json, Set passes it to AssignAtCursor, and
// ObjectAt takes the object from it. Nothing is cached, so each call walks the current state of
// the game.
constexpr std::string_view kSettingPrefix = "pref:";

SettingsStore* StoreOf(Runtime& runtime, std::string& error) {
    SettingsStore* store = runtime.Settings();
    if (!store) error = "no settings store";
    return store;
}

// A parse failure skips the walk and keeps the parser's error. The original text goes along for
// use in the walker's messages.
bool Walk(Runtime& runtime, std::string_view ref, ReferenceCursor& cursor, std::string& error) {
    ParsedReference parsed;
    return ParseReference(ref, parsed, error) && WalkReference(runtime, parsed, ref, cursor, error);
}

}  // namespace

bool ReferencePath::Get(std::string_view ref, Json& out, std::string& error) {
    // The whole text is compared, and before any parsing: a name like "scene.name" also has the
    // shape of a static reference and would otherwise be taken for one.
    if (auto it = named_.find(ref); it != named_.end()) {
        out = it->second.get();
        return true;
    }
    if (ref.starts_with(kSettingPrefix)) {
        SettingsStore* store = StoreOf(runtime_, error);
        if (!store) return false;
        // The key is all that follows the prefix, dots and brackets included: `pref:a.b` reads
        // "a.b".
        out = ReadSetting(*store, std::string(ref.substr(kSettingPrefix.size())));
        return true;
    }
    ReferenceCursor cursor;
    if (!Walk(runtime_, ref, cursor, error)) return false;
    out = DescribeCursor(cursor);
    return true;
}

bool ReferencePath::Set(std::string_view ref, const Json& value, std::string& error) {
    if (auto it = named_.find(ref); it != named_.end()) {
        // An empty std::function throws when called, so read-only values are turned away here.
        if (!it->second.set) {
            error = std::string(ref) + " is read-only";
            return false;
        }
        return it->second.set(value, error);
    }
    if (ref.starts_with(kSettingPrefix)) {
        SettingsStore* store = StoreOf(runtime_, error);
        return store &&
               WriteSetting(*store, std::string(ref.substr(kSettingPrefix.size())), value, error);
    }
    ReferenceCursor cursor;
    if (!Walk(runtime_, ref, cursor, error)) return false;
    // A walk that meets a missing object succeeds with a Null cursor. Get reports that as null,
    // but a write has no target and must fail.
    if (cursor.kind == ReferenceCursor::Kind::Null) {
        error = "no such object: " + std::string(ref);
        return false;
    }
    return AssignAtCursor(runtime_, cursor, value, error);
}

// Named values and settings are not consulted here, as they never lead to an object.
SceneObject* ReferencePath::ObjectAt(std::string_view ref, std::string& error) {
    ReferenceCursor cursor;
    if (!Walk(runtime_, ref, cursor, error)) return nullptr;
    if (cursor.kind == ReferenceCursor::Kind::Object) return cursor.object;
    if (cursor.kind == ReferenceCursor::Kind::Component) return cursor.component->OwnerPtr();
    error = "no object at " + std::string(ref);
    return nullptr;
}

}  // namespace platform
