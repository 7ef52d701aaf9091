// The station's sting: a rising vibraphone figure into a brass hit, under the idents.
#pragma once

#include "Midi.h"

namespace radio {

MidiScore Jingle();

}  // namespace radio
