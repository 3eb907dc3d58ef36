// The registrations of the project-file reader: virtual records, relations and the files that
// the section's file lists name, each through the framework's own command.

#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/logoutputitem.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/assistfilereader.h"
#include "rules/rules_survey_100/libraryids.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveyfileregister.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_survey_100/takinglog.h"

namespace rules_survey_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using brisco::TreeNode;

namespace {

constexpr unsigned VIRTUAL_REGISTER_COMMAND = 24707;
using survey100ids::FILE_REGISTER_COMMAND;
constexpr unsigned RELATE_OBJECTS_COMMAND = 32772;
const char* const DOC_FOLDER_PATH = "/SURVEY/DOC";

// Raises PelnaCoreException without them.
veltro::CommandUtils& commandUtils()
{
    return *brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
}

// The command with a new parameter of its own type handed to it.
std::unique_ptr<veltro::ICommand> newCommand(veltro::CommandUtils& utils, unsigned id)
{
    std::unique_ptr<veltro::ICommand> command(utils.createCommand(id));
    if (command)
        command->setParameter(new veltro::CommandParameter(command->getType()));
    return command;
}

unsigned createdId(veltro::ICommand& command)
{
    const unsigned* id = veltro::getFirstParameter<unsigned>(command.getParameter(), "ObjectID");
    return id ? *id : 0;
}

bool isElementNode(const XcsXmlNode& node)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE;
}

}  // namespace

PelnaXmlData* AssistFileReader::doVirtualFileRegister(IPelna* parent, const std::string& name)
{
    return registerVirtualFile(parent, name, false);
}

PelnaXmlData* AssistFileReader::doUnrelatedRegister(IPelna* parent, const std::string& name)
{
    return registerVirtualFile(parent, name, true);
}

PelnaXmlData* AssistFileReader::registerVirtualFile(IPelna* parent, const std::string& name, bool unrelated)
{
    veltro::CommandUtils& utils = commandUtils();
    std::unique_ptr<veltro::ICommand> command = newCommand(utils, VIRTUAL_REGISTER_COMMAND);
    if (!command)
        throw brisco::PelnaCoreException();
    if (!parent)
        return nullptr;
    try {
        veltro::CommandParameter* parameter = command->getParameter();
        parameter->setTarget(new unsigned(parent->getID()));
        if (!name.empty())
            parameter->setParameter("Rename", new std::string(name), nullptr);
        // Read back, not made by the user: no template is applied.
        parameter->setParameter("ReadImage", new bool(true), nullptr);
        if (unrelated)
            parameter->setParameter(UNRELATED_RESULT_KEY, new unsigned(0), nullptr);
        utils.inProcessCommand(command.get());
        const unsigned id = createdId(*command);
        return id ? getPelnaXmlData(id) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

std::string AssistFileReader::getResigerName(IPelna* folder, std::string name)
{
    const std::string prefix = name.empty() ? std::string() : name.substr(0, name.size() - 1);
    IPelna* last = nullptr;
    for (TreeNode* child = folder && folder->getTreeMainRef() ? folder->getTreeMainRef()->getFirstChild() : nullptr;
         child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if (object && object->hasRole(brisco::ROLE_VIRTUALFILE) && object->getName().find(prefix) != std::string::npos)
            last = object;
    }
    if (!last)
        return name;
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    SurveyClassMasterOperator classes(masters->getMaster({brisco::CoreMain::getActiveProductID(), SURVEY_CLASS_MASTER}),
                                      false);
    return classes.getNextShiftString(last->getName(), true);
}

bool AssistFileReader::AutoRelateRegulationFolder(IPelna* target, IPelna* object)
{
    veltro::CommandUtils& utils = commandUtils();
    std::unique_ptr<veltro::ICommand> command = newCommand(utils, RELATE_OBJECTS_COMMAND);
    if (!command)
        throw brisco::PelnaCoreException();
    try {
        veltro::CommandParameter* parameter = command->getParameter();
        parameter->setTarget(new unsigned(target->getID()));
        parameter->setParameter("ObjectID", new unsigned(object->getID()), nullptr);
        utils.inProcessCommand(command.get());
        return true;
    } catch (...) {
        return false;
    }
}

bool AssistFileReader::registFilesFromNode(const XcsXmlNode& element, const std::string& fileTag,
                                           const std::string& folderTag)
{
    const bool reuse = edition().twoHundredScheme;
    bool result = true;
    for (XcsXmlNode entry = element.getFirstChild(); !entry.isNull(); entry = entry.getNextSibling()) {
        if (!isElementNode(entry))
            continue;
        const std::string folderPath =
            folderTag.empty() ? std::string(DOC_FOLDER_PATH) : getElementTextByTagName(entry, folderTag, false);
        brisco::FindFolderFilter byPath(folderPath);
        brisco::NodeIterator walk(getBaseNode(), true, &byPath);
        TreeNode* folderNode = walk.getNext();
        IPelna* folder = folderNode ? folderNode->getReference() : nullptr;
        if (!folder) {
            result = false;
            continue;
        }
        const std::string path = getElementTextByTagName(entry, fileTag, false);
        // An entry without a path names no file.
        if (path.empty()) {
            result = false;
            continue;
        }
        unsigned id = reuse ? IsExistDocFile(folder, path) : 0;
        if (id == 0) {
            id = doFileResigter(folder, path);
        } else if (m_taking) {
            logRegisteredTwice(path);
            if (m_takingMode == TAKE_NO_OVERWRITE)
                return result;
        }
        PelnaXmlData* record = id ? getPelnaXmlData(id) : nullptr;
        if (!record) {
            result = false;
            continue;
        }
        XcsXmlNode first = entry.getFirstChild();
        copyValues(first, record, true, false);
    }
    return result;
}

unsigned AssistFileReader::IsExistDocFile(IPelna* folder, std::string path)
{
    TreeNode* start = folder && folder->getTreeMainRef() ? folder->getTreeMainRef()->getFirstChild() : nullptr;
    brisco::PelnaIDFilter documents(DOCUMENT_FILE, true);
    brisco::NodeIterator walk(start, true, &documents);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object || !object->hasRole(brisco::ROLE_REALFILE))
            continue;
        const std::string registered = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
        if (registered.size() == path.size() && cp932::equalsNoCase(registered, path))
            return object->getID();
    }
    return 0;
}

unsigned AssistFileReader::doFileResigter(IPelna* folder, std::string path)
{
    veltro::CommandUtils& utils = commandUtils();
    std::unique_ptr<veltro::ICommand> command = newCommand(utils, FILE_REGISTER_COMMAND);
    if (!command || !folder)
        return 0;
    veltro::CommandParameter* parameter = command->getParameter();
    parameter->setTarget(new unsigned(folder->getID()));
    parameter->setParameter("Path", new std::string(path), nullptr);
    parameter->setParameter("ReadImage", new bool(true), nullptr);
    utils.inProcessCommand(command.get());
    return createdId(*command);
}

}  // namespace rules_survey_100
