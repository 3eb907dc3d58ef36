#include "framework/commands/masterfilereceiver.h"

#include <memory>

#include "core/masters/mastertype.h"
#include "core/masters/templatemaster.h"
#include "core/masters/templatemastermanager.h"
#include "core/runtime/coremain.h"
#include "framework/commands/mastermemento.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mement.h"
#include "platform/win/files.h"
#include "platform/win/path.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::TEMPLATE_MASTER;

std::string textOf(CommandParameter* bag, const char* key)
{
    const std::string* text = getFirstParameter<std::string>(bag, key);
    return text ? *text : std::string();
}

unsigned masterIdOf(CommandParameter* bag)
{
    const unsigned* id = getFirstParameter<unsigned>(bag, "MasterID");
    return id ? *id : 0;
}

brisco::TemplateMasterManager* templatesOf(unsigned productId)
{
    brisco::TemplateMasterManager* templates = brisco::CoreMain::getTemplateMasterManager(productId);
    if (!templates)
        throw brisco::PelnaCoreException();
    return templates;
}

}  // namespace

std::string MasterFileCopyReceiver::getNewFilePath()
{
    return textOf(getParameter(), "NewPath");
}

std::string MasterFileCopyReceiver::getOrgFilePath()
{
    return textOf(getParameter(), "OrgPath");
}

std::string MasterFileCopyReceiver::getPelnaID()
{
    const unsigned* id = getFirstParameter<unsigned>(getParameter(), "PelnaID");
    return id ? std::to_string(*id) : std::string();
}

unsigned MasterFileCopyReceiver::getMasterID()
{
    return masterIdOf(getParameter());
}

bool MasterFileCopyReceiver::action()
{
    if (getMasterID() != TEMPLATE_MASTER || !templateAction())
        return false;
    return Reciver::action();
}

bool MasterFileCopyReceiver::templateAction()
{
    try {
        const std::string org = getOrgFilePath();
        const std::string copy = getNewFilePath();
        std::string name = pelna::path::stem(copy);
        const std::string::size_type cut = name.rfind('_');
        if (cut != std::string::npos)
            name = name.substr(cut + 1);
        if (!::CopyFile(org.c_str(), copy.c_str(), FALSE) || !::SetFileAttributes(copy.c_str(), FILE_ATTRIBUTE_NORMAL))
            return false;
        auto master = std::make_unique<brisco::TemplateMaster>(brisco::MASTER_TYPE{getProductID(), brisco::MT_TEMPLATE});
        if (!master->load(copy, true) || !master->setName(name, copy) || !master->setPelnaID(getPelnaID()) ||
            !master->setProductID())
            return false;
        if (!templatesOf(getProductID())->appendMaster(master.get()))
            return false;
        brisco::TemplateMaster* listed = master.release();
        getParameter()->setParameter("IMaster", static_cast<brisco::IMaster*>(listed), nullptr);
        return getMement()->appendMement(new MasterFileRemoveMemento(getParameter()));
    } catch (...) {
        return false;
    }
}

unsigned MasterFileRemoveReceiver::getMasterID()
{
    return masterIdOf(getParameter());
}

brisco::IMaster* MasterFileRemoveReceiver::getIMaster()
{
    return getFirstParameter<brisco::IMaster>(getParameter(), "IMaster");
}

bool MasterFileRemoveReceiver::action()
{
    if (getMasterID() != TEMPLATE_MASTER || !templateAction())
        return false;
    return Reciver::action();
}

bool MasterFileRemoveReceiver::templateAction()
{
    try {
        auto* master = dynamic_cast<brisco::TemplateMaster*>(getIMaster());
        if (!master || !templatesOf(getProductID())->removeMaster(master))
            return false;
        return getMement()->appendMement(new MasterFileCopyMemento(getParameter()));
    } catch (...) {
        return false;
    }
}

}  // namespace veltro
