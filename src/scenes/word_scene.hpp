#pragma once

namespace platform {
class Engine;
}

// "MyScene": the word game. Three word tiles fly from below the screen to three places; each
// tap on a star sends the next word of a random order to where the star was.
void RegisterWordScene(platform::Engine& engine);
