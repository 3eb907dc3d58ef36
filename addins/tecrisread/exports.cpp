// The exports of tecrisread.so.

#include "addins/frame/addinframe.h"
#include "addins/tecrisread/tecrisread.h"

class CWnd;

namespace veltro {
class ICommand;
class Subject;
}  // namespace veltro

extern "C" {

brisco::IAddIn* getAddIn()
{
    return Tecris::tecrisread::getInstance();
}

// The controller builds the import's commands itself.
veltro::ICommand* createExtentionCommand(unsigned)
{
    return nullptr;
}

// Asked by the resource manager for the toolbar this module registered.
CWnd* createToolBar(unsigned, unsigned, CWnd* parent, veltro::Subject*)
{
    return Tecris::createTecrisToolBar(parent);
}

bool createResouce(unsigned productId)
{
    return addinframe::forwardCreateResouce(productId);
}

int runtest()
{
    return addinframe::forwardRuntest("xmlshim.so");
}

}  // extern "C"
