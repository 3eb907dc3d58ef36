// The exports of survimport.so.

#include "addins/frame/addinframe.h"
#include "addins/survimport/surveydataexchangecommand.h"
#include "addins/survimport/survimport.h"
#include "addins/survimport/survimportids.h"

namespace veltro {
class Subject;
}

extern "C" {

brisco::IAddIn* getAddIn()
{
    return survimport::survimport::getInstance();
}

veltro::ICommand* createExtentionCommand(unsigned commandId)
{
    // Another id gets null instead of a command, so the result needs a test before use.
    if (commandId != survimport::IMPORT_COMMAND)
        return nullptr;
    // Nothing here keeps or frees the new command, so it belongs to whoever receives it. Its type
    // joins the product ID of the add-in instance with the id just checked.
    return new survimport::SurveyDataExchangeCommand(
        {survimport::survimport::getInstance()->getProductID(), commandId, 0});
}

bool registerMenuTemplate(survimport::survimport* addIn)
{
    return survimport::registerMenuTemplate(addIn);
}

// Asked by the resource manager for the bar registerMenuTemplate registered.
CWnd* createToolBar(unsigned, unsigned, CWnd* parent, veltro::Subject*)
{
    return survimport::createImportToolBar(parent);
}

int runtest()
{
    return addinframe::forwardRuntest("xmlshim.so");
}

}  // extern "C"
