#pragma once
// Command 32819 of the file list: the serial-number element of the listed
// records renumbered 1, 2, 3 ... in the list's order, as one undo step; a
// number that no longer fits the element ends it with a warning in the log tab.

#include <string>

#include "framework/kernel/controller.h"

namespace veltro {

class ICommand;

class RenumberDataController : public Controller {
public:
    explicit RenumberDataController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual bool action(void* extra);
    virtual bool onUpdate(CCmdUI* cmdUI);
    // An update of one record's element, not run.
    virtual ICommand* createXMLUpdateCommand(unsigned objectId, const std::string& data, const std::string& elementName);
    // 1 when the listed type has a serial-number element, else 0.
    virtual int includeRenumberElement();

protected:
    // The list shows the numbers written: their column, which may stand far to the right, is
    // brought into view at the first file.
    void showNumbers(const std::string& element);

private:
    // The listed type's serial-number element and its length; false without one.
    bool renumberElement(std::string& name, long& length);

    int m_hasElement = -1;
};

}  // namespace veltro
