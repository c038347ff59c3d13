#pragma once
// The active objects of a scene as JSON, for scripts that look before they tap.
#include <nlohmann/json_fwd.hpp>

class Scene;

/// {"screen": {...}, "top": state, "music": background clip or null, "objects": [{"name", "path", "world", "screen", "text"}...]};
/// rectangles are world units and window pixels (bottom-left origin), null without a widget
/// or collider.
nlohmann::json DumpScene(const Scene& scene);
