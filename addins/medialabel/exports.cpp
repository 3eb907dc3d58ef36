// The exports of medialabel.so.

#include "addins/frame/addinframe.h"
#include "addins/medialabel/medialabel.h"
#include "addins/medialabel/medialabelids.h"

extern "C" {

brisco::IAddIn* getAddIn()
{
    return Label::medialabel::getInstance();
}

veltro::ICommand* createExtentionCommand(unsigned commandId)
{
    // Any other id gives null, and runAddInCommand turns a command that wasn't made into an
    // exception.
    if (commandId != Label::MEDIALABEL_COMMAND)
        return nullptr;
    // Each call makes a new command carrying the product id the add-in object holds at that
    // moment.
    return new Label::medialabelCommand({Label::medialabel::getInstance()->getProductID(), commandId, 0});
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
