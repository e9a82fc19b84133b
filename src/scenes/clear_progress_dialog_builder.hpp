#pragma once

#include <string>

#include "platform/game_object.hpp"
#include "platform/scene.hpp"

// The hidden "clear all progress of ...?" dialog; its tick sends message to target.
platform::GameObject& BuildClearProgressDialog(platform::Scene& scene, platform::GameObject& target,
                                               std::string message);

// The names of a dialog of that look asking another question about a child.
struct ChildQuestionNames {
    std::string dialog{};
    std::string question{};
    std::string confirm{};
    std::string cancel{};
    std::string questionKey{};
};
platform::GameObject& BuildChildQuestionDialog(platform::Scene& scene, platform::GameObject& target,
                                               std::string message,
                                               const ChildQuestionNames& names);
