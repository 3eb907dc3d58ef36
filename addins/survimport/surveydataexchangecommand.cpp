/*
 * Gives the receiver the command's getMement() result and its parameter bag, from which action()
 * reads the folder.
 */
#include "addins/survimport/surveydataexchangecommand.h"

#include "addins/survimport/surveydataexchangereceiver.h"

namespace survimport {

veltro::Reciver* SurveyDataExchangeCommand::createReceiver()
{
    return new SurveyDataExchangeReceiver(getMement(), getParameter());
}

}  // namespace survimport
