#pragma once

#include "salon_model/play_scene.h"

/// Puts on the character the top and the accessories that she arrives in. An item that the model
/// lacks is logged and left out.
void WearDefaultOutfit(const PlayScene& scene);
