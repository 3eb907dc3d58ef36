// The exports of survwizard.so.

#include "addins/survwizard/surveyoption01.h"
#include "addins/survwizard/survwizardids.h"
#include "core/runtime/exportlookup.h"
#include "platform/win/module.h"

extern "C" {

survtally::IOption* getOption()
{
    return SurveyOp01::SurveyOption01::getInstance();
}

veltro::ICommand* createExtentionCommand(unsigned id)
{
    if (id != SurveyOp01::OPEN_WIZARD)
        return nullptr;
    return new SurveyOp01::SwzSheetOpenCommand(
        {SurveyOp01::SurveyOption01::getInstance()->getProductID(), SurveyOp01::OPEN_WIZARD, 0});
}

// The test hook of the add-in (its ordinal 1).
int runtest()
{
    auto hook = brisco::lookupExport<int (*)()>(GetModuleHandle("survtally.so"), "ordinal_1");
    return hook ? hook() : 0;
}

}  // extern "C"
