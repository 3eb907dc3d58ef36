#include "rules/rules_boring_130/fileregister.h"

#include <iterator>
#include <memory>

#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/filemover.h"
#include "rules/rules_boring_130/boringfilereaderex.h"
#include "rules/rules_boring_130/relate.h"

namespace rules_boring_130 {

using brisco::IPelna;

namespace {

constexpr unsigned REGISTER_BORING_FOLDER = 36869;
constexpr unsigned RELATE_FILE = 32772;
// The ids of the folders the first run made, kept in the register's bag.
constexpr const char* KEPT_FOLDER_IDS = "BRG_TEST_FOLDERID";

// Runs a new command of that id on the bag inside the running command; false when there is no
// such command.
bool runNested(unsigned id, std::unique_ptr<veltro::CommandParameter> bag)
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(id));
    if (!command)
        return false;
    command->setParameter(bag.release());
    return utils->inProcessCommand(command.get());
}

}  // namespace

FileRegister::FileRegister(brisco::IRule* rule) : rules_boring_120::FileRegister(rule) {}

FileRegister::~FileRegister() = default;

bool FileRegister::readBoringFile(IPelna* object, std::string& refusal)
{
    BoringFileReaderEx reader(object);
    if (reader.setBoringFileXmlData())
        return true;
    refusal = reader.refusal();
    return false;
}

bool FileRegister::existTestFolder(veltro::CommandParameter* parameter)
{
    return parameter && parameter->isExistParameter("BRG_TEST_DATAFOLDER");
}

IPelna* FileRegister::getSender(veltro::CommandParameter* parameter)
{
    if (!parameter->getParameter("ObjectID"))
        return nullptr;
    const unsigned* id = veltro::getFirstParameter<unsigned>(parameter, "ObjectID");
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    return id ? objects->getIPelna(*id) : nullptr;
}

bool FileRegister::afterAction(IPelna* object, veltro::CommandParameter* parameter)
{
    // The file's data are read by the registration's action, before the views show it.
    if (object->getType().pelnaID != rules_boring_100::BED_FILE)
        return true;
    const bool related = !registBoringFolder(object, parameter) || isReadState(parameter) ||
                         existTestFolder(parameter) || refrectCommonData(object);
    // A BED file moved out of DATA, behind the new or restored one, is numbered anew too; a read
    // names every file as it stood.
    return (isReadState(parameter) || rules_boring_100::renewBedDeliveryNames()) && related;
}

bool FileRegister::registBoringFolder(IPelna* object, veltro::CommandParameter* parameter)
{
    if (existTestFolder(parameter))
        return true;
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(REGISTER_BORING_FOLDER));
    if (!command)
        return false;
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(new unsigned(object->getID()));
    // A registration run again (redo) makes the folder and its "ORG" folder under their first ids.
    std::list<void*>* kept = parameter ? parameter->getParameter(KEPT_FOLDER_IDS) : nullptr;
    if (kept) {
        for (void* id : *kept)
            bag->setParameter("ObjectID", new unsigned(*static_cast<unsigned*>(id)), nullptr);
    }
    if (!utils->inProcessCommand(command.get()))
        return false;
    if (!kept && parameter) {
        if (std::list<void*>* made = bag->getParameter("ObjectID")) {
            for (void* id : *made)
                parameter->setParameter(KEPT_FOLDER_IDS, new unsigned(*static_cast<unsigned*>(id)), nullptr);
            // The register's bag keeps them for the next run.
            parameter->transaction();
        }
    }
    IPelna* folder = getSender(bag);
    return folder && relateProc(object, folder);
}

bool FileRegister::relateProc(IPelna* object, IPelna* folder)
{
    try {
        auto bag = std::make_unique<veltro::CommandParameter>(veltro::COMMAND_TYPE{getIRule()->getProductID(), RELATE_FILE, 0});
        bag->setTarget(new unsigned(object->getID()));
        bag->setParameter("ObjectID", new unsigned(folder->getID()), nullptr);
        return runNested(RELATE_FILE, std::move(bag));
    } catch (...) {
        return false;
    }
}

void FileRegister::makeRefrectCommonDataList(std::list<unsigned>& ids)
{
    ids.assign(std::begin(FOLDER_COMMON_DATA), std::end(FOLDER_COMMON_DATA));
}

bool FileRegister::refrectCommonData(IPelna* object)
{
    IPelna* folder = firstRelated(object);
    if (!folder)
        return false;
    std::list<unsigned> ids;
    makeRefrectCommonDataList(ids);
    for (unsigned id : ids) {
        // The soil-test edition's folder record decides which of the items it carries; one it
        // does not name is not copied rather than refusing the boring.
        if (vanto::DesignCommonFunction::getXMLSpecialElement(folder, id).empty())
            continue;
        if (!copySpecialItem(object, folder, id))
            return false;
    }
    return true;
}

}  // namespace rules_boring_130
