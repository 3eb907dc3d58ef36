// The exports of survtally.so.

#include "addins/survtally/surveytally.h"

extern "C" {

brisco::IAddIn* getAddIn()
{
    return survtally::SurveyTally::getInstance();
}

// The add-in's test hook (ordinal 1), to which an option's "runtest" forwards; it checks nothing.
int ordinal_1()
{
    return 0;
}

}  // extern "C"
