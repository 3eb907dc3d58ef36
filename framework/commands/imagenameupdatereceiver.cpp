/*
 * Works out a new delivery name for one object, stores it in the object's XML data and announces
 * the change. The order matters: the old value is recorded first, then the new one is written,
 * then the refresh request is sent, and only then does the base action run with the element's name
 * and text in the parameters.
 */
#include "framework/commands/imagenameupdatereceiver.h"

#include <memory>

#include "core/rules/inamingrule.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/commands/deliverynameelement.h"
#include "framework/commands/editdatamement.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "platform/text/cp932.h"

namespace veltro {

using namespace brisco;

namespace {
constexpr unsigned FILE_INFORMATION_REFRESH = 32842;
}

bool ImageNameUpdateReceiver::action()
{
    auto* objects = fetchManager<ObjectManager>(getProductID(), ObjectManager::MANAGER_ID);
    CommandParameter* bag = getParameter();
    const unsigned* target = getFirstParameter<unsigned>(bag, "Target");
    IPelna* object = target ? objects->getIPelna(*target) : nullptr;
    // An object that is missing or has no XML data is no failure: the command ends as true and
    // changes nothing.
    if (!object || !object->hasRole(ROLE_XMLDATA))
        return true;
    auto& data = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
    const DeliveryNameElement element = deliveryNameElement(data);
    if (!element.readable)
        return true;

    // An object with the virtual file role keeps its own name; the naming rule is asked only for
    // the others.
    const std::string name = object->hasRole(ROLE_VIRTUALFILE) ? object->getName() : updateImageName(object);
    // The old text has to be recorded before setData replaces it, because it cannot be read from
    // the data afterwards.
    if (element.serial)
        getMement()->appendMement(new EditDataMement(element.name, data.getData(element.name), object->getID()));
    data.setData(element.name, name);

    // These two parameters are there only for the base action and are removed again right after
    // it.
    bag->setParameter("ElementName", new std::string(element.name), nullptr);
    bag->setParameter("ElementData", new std::string(name), nullptr);
    auto* refresh = new CommandParameter({getProductID(), FILE_INFORMATION_REFRESH, 0});
    refresh->setTarget(object);
    mainwindow::sendRequest(FILE_INFORMATION_REFRESH, refresh);
    Reciver::action();
    bag->deleteParameter("ElementName");
    bag->deleteParameter("ElementData");
    bag->rollback();
    return true;
}

std::string ImageNameUpdateReceiver::updateImageName(IPelna* object)
{
    auto* rules = fetchManager<RulesFactory>(getProductID(), RulesFactory::MANAGER_ID);
    // Only the object's own guideline folder counts here; there is no climb to its parents when
    // that guideline has no naming rule.
    IPelna* folder = GuidelineLookup(getProductID()).findSpecFolder(object);
    if (!folder)
        return {};
    std::unique_ptr<INamingRule> naming(rules->createNamingRule(folder->getType().pelnaID));
    if (!naming)
        return {};
    return cp932::toUpper(naming->updateImageFileName(object));
}

}  // namespace veltro
