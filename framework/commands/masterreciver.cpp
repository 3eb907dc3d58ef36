#include "framework/commands/masterreciver.h"

#include <algorithm>
#include <initializer_list>

#include "core/masters/appmasteroperator.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/masters/templatemasteroperator.h"
#include "core/runtime/managerfetch.h"
#include "framework/commands/mastermemento.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::SCHEMA_MASTER;
using frameworkids::APPLICATION_MASTER;
using frameworkids::EXTENSION_MASTER;
using frameworkids::TEMPLATE_MASTER;
constexpr unsigned COMMON_MASTER = 7;

unsigned unsignedOf(CommandParameter* bag, const char* key)
{
    const unsigned* value = getFirstParameter<unsigned>(bag, key);
    return value ? *value : 0;
}

std::string nodeText(CommandParameter* bag, const char* key)
{
    const std::string* value = getFirstParameter<std::string>(bag, key);
    return value ? *value : std::string();
}

brisco::IMaster* productCommonMaster(unsigned type)
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    return masters->getMaster({brisco::CoreMain::getActiveProductID(), type});
}

// The locking operator of the bag's master, when `served` names it.
std::unique_ptr<brisco::IMasterOperator> createMasterOperator(CommandParameter* bag,
                                                              std::initializer_list<unsigned> served)
{
    const unsigned id = unsignedOf(bag, "MasterID");
    if (std::find(served.begin(), served.end(), id) == served.end())
        return nullptr;
    switch (id) {
    case SCHEMA_MASTER:
        return std::make_unique<brisco::SchemaMasterOperator>(getFirstParameter<brisco::IMaster>(bag, "IMaster"), true);
    case APPLICATION_MASTER:
        return std::make_unique<brisco::AppMasterOperator>(productCommonMaster(brisco::MT_APPLICATION), true);
    case EXTENSION_MASTER:
        return std::make_unique<brisco::ExtMasterOperator>(productCommonMaster(brisco::MT_EXTENSION), true);
    case TEMPLATE_MASTER:
        return std::make_unique<brisco::TemplateMasterOperator>(getFirstParameter<brisco::IMaster>(bag, "IMaster"), true);
    case COMMON_MASTER:
        return std::make_unique<brisco::CommonMasterOperator>(productCommonMaster(brisco::MT_CODE), true);
    default:
        return nullptr;
    }
}

// The entry at "MasterIndex" of a master that `op` has read; null when there is none.
brisco::MasterData entryOf(brisco::IMasterOperator* op, CommandParameter* bag)
{
    if (!op || !op->initData())
        return brisco::MasterData();
    return op->indexOf(unsignedOf(bag, "MasterIndex"));
}

// Hands `record` to the command's undo list; false (and the record gone) when the list refuses it.
bool appendRecord(MacroMement* records, std::unique_ptr<Mement> record)
{
    if (!records || !records->appendMement(record.get()))
        return false;
    record.release();
    return true;
}

}  // namespace

bool MasterAppendReciver::action()
{
    auto op = createMasterOperator(getParameter(),
                                   {APPLICATION_MASTER, EXTENSION_MASTER, TEMPLATE_MASTER, COMMON_MASTER});
    if (!op || !op->initData())
        return false;
    if (!appendRecord(getMement(), std::make_unique<MasterRemoveMemento>(getParameter())))
        return false;
    return Reciver::action();
}

bool MasterRemoveReciver::action()
{
    auto op = createMasterOperator(getParameter(), {APPLICATION_MASTER, EXTENSION_MASTER, COMMON_MASTER});
    if (!op || !op->initData())
        return false;
    if (!appendRecord(getMement(), std::make_unique<MasterAppendMemento>(getParameter())))
        return false;
    if (!op->removeData(unsignedOf(getParameter(), "MasterIndex")))
        return false;
    return Reciver::action();
}

bool MasterUpdateReciver::action()
{
    auto op = createMasterOperator(
        getParameter(), {SCHEMA_MASTER, APPLICATION_MASTER, EXTENSION_MASTER, TEMPLATE_MASTER, COMMON_MASTER});
    brisco::MasterData entry = entryOf(op.get(), getParameter());
    if (entry.isNull())
        return false;
    const std::string name = nodeText(getParameter(), "ElementName");
    const std::string old = entry.getParam(name).toString();
    if (!appendRecord(getMement(), std::make_unique<MasterUpdateMemento>(getParameter(), old)))
        return false;
    return entry.setParam(name, brisco::MasterItem(nodeText(getParameter(), "ElementData")));
}

bool MasterItemReciver::action()
{
    switch (unsignedOf(getParameter(), "MasterID")) {
    case SCHEMA_MASTER:
        return onSchemaMaster();
    case EXTENSION_MASTER:
        return onExtMaster();
    default:
        return false;
    }
}

bool MasterItemReciver::record()
{
    if (m_append)
        return appendRecord(getMement(), std::make_unique<MasterItemAppendMemento>(getParameter()));
    return appendRecord(getMement(), std::make_unique<MasterItemRemoveMemento>(getParameter()));
}

bool MasterItemReciver::onExtMaster()
{
    brisco::ExtMasterOperator op(productCommonMaster(brisco::MT_EXTENSION), true);
    if (!op.initData())
        return false;
    const unsigned pelnaId = unsignedOf(getParameter(), "PelnaID");
    const std::string extension = nodeText(getParameter(), "ElementData");
    if (!(m_append ? op.appendExt(pelnaId, extension) : op.removeExt(pelnaId, extension)))
        return false;
    if (!record())
        return false;
    return Reciver::action();
}

std::unique_ptr<brisco::IMasterOperator> MasterItemReciver::createSchemaMasterOperator()
{
    brisco::SchemaVersions* versions =
        brisco::CoreMain::getSchemaMasterManager(getProductID())->getSchema(unsignedOf(getParameter(), "ScetionType"));
    if (!versions)
        return nullptr;
    brisco::SchemaMaster* version = versions->getSchemaVersion(nodeText(getParameter(), "SchemaVersion"));
    if (!version)
        return nullptr;
    return std::make_unique<brisco::SchemaMasterOperator>(version, true);
}

bool MasterItemReciver::onSchemaMaster()
{
    auto op = createSchemaMasterOperator();
    brisco::MasterData entry = entryOf(op.get(), getParameter());
    if (entry.isNull())
        return false;
    const std::string name = nodeText(getParameter(), "ElementName");
    const brisco::MasterItem value(nodeText(getParameter(), "ElementData"));
    if (m_append)
        entry.appendParam(name, value);
    else
        entry.removeParam(name, value);
    return record();
}

}  // namespace veltro
