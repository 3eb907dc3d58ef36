#pragma once
// An object that holds what a rule module's code made past the call that made it (the undo
// stack's commands and their records) is told before such a module is unloaded, and lets go of
// it then: its code leaves with the module, and what outlived it would crash when deleted or run.

namespace brisco {

class RuleUnloadListener {
public:
    RuleUnloadListener(const RuleUnloadListener&) = delete;
    RuleUnloadListener& operator=(const RuleUnloadListener&) = delete;

    // A rule module of the product is about to be unloaded.
    virtual void ruleModuleUnloading(unsigned productId) = 0;

    // Tells every listener alive, first registered first.
    static void notifyUnloading(unsigned productId);

protected:
    // Registers the listener for as long as it lives.
    RuleUnloadListener();
    virtual ~RuleUnloadListener();
};

}  // namespace brisco
