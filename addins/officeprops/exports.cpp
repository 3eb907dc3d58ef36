// The exports of officeprops.so.

#include "addins/frame/addinframe.h"
#include "addins/officeprops/officepropsaddin.h"
#include "addins/officeprops/officepropsids.h"

extern "C" {

brisco::IAddIn* getAddIn()
{
    return officeprops::officepropsAddIn::getInstance();
}

veltro::ICommand* createExtentionCommand(unsigned commandId)
{
    // Any other id yields null, so the caller has to test the result. The known id allocates a new
    // command on each call and hands it out as a raw pointer, not as a shared object.
    if (commandId != officeprops::OFFICEPROPS_COMMAND)
        return nullptr;
    return new officeprops::officepropsAddinCommand(
        {officeprops::officepropsAddIn::getInstance()->getProductID(), commandId, 0});
}

bool createResouce(unsigned productId)
{
    return addinframe::forwardCreateResouce(productId);
}

int runtest()
{
    return addinframe::forwardRuntest("pelnaui.so");
}

}  // extern "C"
