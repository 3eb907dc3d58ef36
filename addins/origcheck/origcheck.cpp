/*
 * Sets up the add-in as a singleton that gives the frame its name, title, command id and module,
 * and makes a new controller whenever the frame asks for one.
 */
#include "addins/origcheck/origcheck.h"

#include "addins/origcheck/origcheckcontroller.h"
#include "addins/origcheck/origcheckids.h"
#include "platform/win/module.h"

namespace OrgCheck {

origcheck* origcheck::getInstance()
{
    return addinframe::singleton<origcheck>();
}

origcheck::origcheck()
    : SimpleAddIn("origcheck", "オリジナルファイル禁則文字チェックアドイン", ORGCHECK_COMMAND, PELNA_THIS_MODULE())
{
}

veltro::Controller* origcheck::createController(unsigned productId)
{
    return new origcheckController(productId);
}

}  // namespace OrgCheck
