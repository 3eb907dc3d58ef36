/*
 * Gives the command a new receiver on each request, built from what getMement and getParameter
 * return.
 */
#include "addins/origcheck/origcheckcommand.h"

#include "addins/origcheck/origcheckreciver.h"

namespace OrgCheck {

veltro::Reciver* origcheckCommand::createReceiver()
{
    return new origcheckReciver(getMement(), getParameter());
}

}  // namespace OrgCheck
