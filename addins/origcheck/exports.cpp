// The exports of origcheck.so.

#include "addins/frame/addinframe.h"
#include "addins/origcheck/origcheck.h"
#include "addins/origcheck/origcheckcommand.h"
#include "addins/origcheck/origcheckids.h"

extern "C" {

brisco::IAddIn* getAddIn()
{
    return OrgCheck::origcheck::getInstance();
}

veltro::ICommand* createExtentionCommand(unsigned commandId)
{
    // Any id but ORGCHECK_COMMAND gets a null command.
    if (commandId != OrgCheck::ORGCHECK_COMMAND)
        return nullptr;
    // The product id is taken from the add-in singleton, so command and add-in agree on it; the
    // new command is handed over as a raw pointer.
    return new OrgCheck::origcheckCommand({OrgCheck::origcheck::getInstance()->getProductID(), commandId, 0});
}

bool createResouce(unsigned productId)
{
    return addinframe::forwardCreateResouce(productId);
}

int runtest()
{
    return addinframe::forwardRuntest("pelnabase.so");
}

}  // extern "C"
