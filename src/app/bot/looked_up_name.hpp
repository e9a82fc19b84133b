#pragma once

#include <string>

// A name the bot's rules look for in a scene: an object's name, or a tag of objects or of the
// templates copied into the scene. Each rules file takes its names from one list, and a test
// checks every name of the list against the real scenes, so a renamed object in a scene
// builder cannot leave the bot looking for something that is gone.
struct LookedUpName {
    enum class Kind { Object, Tag };
    Kind kind;
    std::string name;
};
