#pragma once
// The controllers a rule registers with the controller manager while its module is loaded: all of
// them or none, and every one taken off the manager before it is deleted.

#include <vector>

#include "framework/kernel/controller.h"
#include "framework/kernel/controllermanager.h"

namespace rules_skeleton {

// Appends `made` in order; when the manager refuses one, takes back those appended, deletes all
// and answers false. Otherwise `kept` owns them.
inline bool appendControllers(veltro::ControllerManager& manager, std::vector<veltro::Controller*> made,
                              std::vector<veltro::Controller*>& kept)
{
    std::vector<veltro::Controller*> appended;
    for (veltro::Controller* controller : made) {
        if (!manager.appendController(controller)) {
            for (veltro::Controller* done : appended)
                manager.removeController(done);
            for (veltro::Controller* each : made)
                delete each;
            return false;
        }
        appended.push_back(controller);
    }
    kept = std::move(made);
    return true;
}

inline void removeControllers(veltro::ControllerManager& manager, std::vector<veltro::Controller*>& kept)
{
    for (veltro::Controller* controller : kept) {
        manager.removeController(controller);
        delete controller;
    }
    kept.clear();
}

}  // namespace rules_skeleton
