// Everything that a game uses of the engine.
#pragma once

#include "engine/assets/Assets.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessLocal.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/TimedCalls.h"

#include "engine/os/Clock.h"
#include "engine/os/Crypto.h"
#include "engine/os/Encoding.h"
#include "engine/os/Files.h"
#include "engine/os/Http.h"
#include "engine/os/Input.h"
#include "engine/os/NativeBridge.h"
#include "engine/os/Platform.h"
#include "engine/os/Store.h"
#include "engine/os/Xml.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
