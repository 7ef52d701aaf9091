// The fade-in request at scene start.
#include "SceneFadeIn.h"

#include "ScreenFader.h"
#include "platform/core/Reflection.h"

namespace game {

void SceneFadeIn::Start() { ScreenFader::Execute(ScreenFader::Action::fadeIn); }

LONGHAUL_REGISTER_TYPE(SceneFadeIn) { type.Base<platform::Behaviour>(); }

}  // namespace game
