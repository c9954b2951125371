#pragma once
// The engine's one-argument events fixed to a truth value, an integer and a text, as the
// registry holds them.

#include <string>

#include "engine/core/engine_event.h"

namespace bm {

class KorvelBoolEvent : public EngineEvent<bool> {};
class KorvelIntEvent : public EngineEvent<int> {};
class KorvelStringEvent : public EngineEvent<std::string> {};

}  // namespace bm
