#pragma once

#include <cstdint>
#include <map>

namespace backends {

// Gives each finger the platform reports (by its own 64-bit id) a small touch number for the
// pointer layer while it is down: 1, 2, ... (0 is the mouse). A number is free again once its
// finger lifts.
class TouchIds {
public:
    int Down(std::int64_t finger) {
        if (const auto it = ids_.find(finger); it != ids_.end()) return it->second;
        int id = 1;
        while (Taken(id)) ++id;
        ids_[finger] = id;
        return id;
    }
    // The finger's number, or -1 for a finger that is not down.
    int Of(std::int64_t finger) const {
        const auto it = ids_.find(finger);
        return it == ids_.end() ? -1 : it->second;
    }
    int Up(std::int64_t finger) {
        const int id = Of(finger);
        ids_.erase(finger);
        return id;
    }

private:
    bool Taken(int id) const {
        for (const auto& [finger, used] : ids_)
            if (used == id) return true;
        return false;
    }

    std::map<std::int64_t, int> ids_;
};

}  // namespace backends
