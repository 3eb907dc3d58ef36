#include "core/runtime/ruleunloadlistener.h"

#include <algorithm>
#include <vector>

namespace brisco {

namespace {

// Not CoreMain's: a listener may end while the core's instance is being torn down.
std::vector<RuleUnloadListener*>& unloadListeners()
{
    static std::vector<RuleUnloadListener*> listeners;
    return listeners;
}

}  // namespace

RuleUnloadListener::RuleUnloadListener()
{
    unloadListeners().push_back(this);
}

RuleUnloadListener::~RuleUnloadListener()
{
    auto& listeners = unloadListeners();
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

void RuleUnloadListener::notifyUnloading(unsigned productId)
{
    // A listener told may end others (a cleared stack deletes commands): the walk goes over a copy
    // and skips those gone meanwhile.
    const std::vector<RuleUnloadListener*> told = unloadListeners();
    for (RuleUnloadListener* listener : told) {
        const auto& alive = unloadListeners();
        if (std::find(alive.begin(), alive.end(), listener) != alive.end())
            listener->ruleModuleUnloading(productId);
    }
}

}  // namespace brisco
