#include "framework/xmlinput/xmlobserver.h"

#include <cstdlib>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mainwindow.h"
#include "framework/xmlinput/pxdoperator.h"
#include "framework/xmlinput/xmlinputsubject.h"
#include "platform/win/message.h"

namespace veltro {

namespace {
constexpr unsigned INPUT_RULE = 32788;
}

bool XMLObserver::isShowElement(brisco::MasterData item)
{
    return isShownItem(item);
}

brisco::SchemaVersions* XMLObserver::viewSchemaMaster()
{
    auto* subject = dynamic_cast<XMLSubject*>(getSubject());
    return subject ? subject->getSchemaMaster() : nullptr;
}

bool XMLObserver::isRepeatElement()
{
    brisco::SchemaVersions* master = viewSchemaMaster();
    if (!master)
        return false;
    brisco::SchemaMasterOperator schema(master, false);
    if (!schema.initData())
        return false;
    brisco::MasterData item = schema.getElement(getSelElmentName());
    if (item.isNull())
        return false;
    const int appearance = std::atoi(item.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toString().c_str());
    return appearance == 2 || appearance == 3;
}

bool XMLObserver::getInputForm(unsigned objectId, std::string elementName, CommandParameter* bag)
{
    if (!bag)
        return false;
    bag->setTarget(new unsigned(objectId));
    bag->setParameter("ElementName", new std::string(std::move(elementName)), nullptr);
    return ::SendMessage(mainwindow::handle(), WM_USER, INPUT_RULE, reinterpret_cast<LPARAM>(bag)) != 0;
}

}  // namespace veltro
