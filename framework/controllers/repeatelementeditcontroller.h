#pragma once
// Command 32815 of a view that shows record data: the focused element's
// values edited in the element data dialog, or, for an element inside a
// repeating parent, every repetition of its outermost repeating parent in the
// repetition dialog; either result is one undo step, followed by the element
// check when the input options ask for it. A guideline whose rule module
// handles the edit itself is left to do so.

#include <string>

#include "framework/kernel/controller.h"

namespace brisco { class IPelna; }

namespace veltro {

class RepeatElementEditController : public Controller {
public:
    explicit RepeatElementEditController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual bool action();
    virtual bool onUpdate(CCmdUI* cmdUI);
    // Whether the guideline's rule module took the edit.
    virtual bool ruleVisitor(brisco::IPelna* object, std::string& elementName, int index);
    virtual bool actionParentComposite(brisco::IPelna* object, std::string& elementName, int index);
    virtual bool isDataCheckElement();
    virtual bool processCheckCommand(brisco::IPelna* object, const std::string& elementName);
};

}  // namespace veltro
