// The exports of workguide.so.

#include "addins/frame/addinframe.h"
#include "addins/workguide/workguide.h"
#include "addins/workguide/workguideids.h"

namespace veltro {
class Subject;
}

extern "C" {

brisco::IAddIn* getAddIn()
{
    return workguide::workguide::getInstance();
}

veltro::ICommand* createExtentionCommand(unsigned commandId)
{
    if (commandId != workguide::GUIDE_COMMAND)
        return nullptr;
    return new workguide::GuideViewCommand({workguide::workguide::getInstance()->getProductID(), commandId, 0});
}

bool registerMenuTemplate()
{
    return workguide::registerMenuTemplate();
}

// Asked by the resource manager for the bar registerMenuTemplate registered.
CWnd* createToolBar(unsigned, unsigned, CWnd* parent, veltro::Subject*)
{
    return workguide::createGuideToolBar(parent);
}

int runtest()
{
    return addinframe::forwardRuntest("xmlshim.so");
}

}  // extern "C"
