// The exports of pdfmaker.so.

#include "addins/frame/addinframe.h"
#include "addins/pdfmaker/pdfmakeraddin.h"
#include "addins/pdfmaker/pdfmakerids.h"

extern "C" {

brisco::IAddIn* getAddIn()
{
    return pdfmaker::pdfmakerAddIn::getInstance();
}

veltro::ICommand* createExtentionCommand(unsigned commandId)
{
    // An id other than PDFMAKER_COMMAND yields null, so the result needs a check before use.
    if (commandId != pdfmaker::PDFMAKER_COMMAND)
        return nullptr;
    // Allocated anew on each call; nothing here keeps or frees it.
    return new pdfmaker::pdfmakerAddInCommand({pdfmaker::pdfmakerAddIn::getInstance()->getProductID(), commandId, 0});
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
