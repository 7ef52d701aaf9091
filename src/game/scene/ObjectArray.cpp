// Registration of the dump tool's records.
#include "ObjectArray.h"

#include "platform/core/Reflection.h"

namespace game {

// Registers the fields of both records under string names; the list's one field holds records of
// the first type, which is registered before it.
LONGHAUL_REGISTER_RECORD(ObjectToSave) {
    type.Field("modelName", &ObjectToSave::modelName)
        .Field("position", &ObjectToSave::position)
        .Field("eulerAngles", &ObjectToSave::eulerAngles);
}

LONGHAUL_REGISTER_RECORD(ObjectArray) {
    type.Field("arrayOfObjects", &ObjectArray::arrayOfObjects);
}

}  // namespace game
