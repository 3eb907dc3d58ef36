#include "rules/rules_level_100/fileregister.h"

#include <memory>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "rules/rules_level_100/levelcommon.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/leveltypes.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_level_100 {

using brisco::IPelna;
using brisco::TreeNode;
using vanto::DesignCommonFunction;

namespace {

const char* const SUBFOLDER_KEYS[] = {WORK_SUBFOLDER_KEY, WORK_INSERT_KEY, DATA_SUBFOLDER_KEY, DATA_INSERT_KEY};

std::string special(IPelna* object, unsigned id)
{
    return DesignCommonFunction::getXMLSpecialElement(object, id);
}

// The node `levels` above the object's main node.
TreeNode* ancestorNode(IPelna* object, int levels)
{
    TreeNode* node = object->getTreeMainRef();
    for (int i = 0; node && i < levels; ++i)
        node = node->getParentNode();
    return node;
}

}  // namespace

FileRegister::FileRegister(brisco::IRule* rule) : KindFileRegister(rule) {}

FileRegister::~FileRegister() = default;

bool FileRegister::isSubdivisionEntry(unsigned type)
{
    return type == SUBDIVISION_FILE;
}

bool FileRegister::isSubFolder(unsigned type)
{
    return type == WORK_SUBFOLDER || type == DATA_SUBFOLDER;
}

bool FileRegister::isResultEntry(unsigned type)
{
    return rules_level_100::isResultEntry(type);
}

bool FileRegister::isResultFile(unsigned type)
{
    return rules_level_100::isResultFile(type);
}

bool FileRegister::afterRegistered(unsigned type)
{
    if (levelVersionOf(getIRule()) == LevelVersion::V100)
        return updateSeikaKindCount(type);
    return true;
}

bool FileRegister::actionVirtualFileRegister(IPelna* record)
{
    auto classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    const bool oneHundred = levelVersionOf(getIRule()) == LevelVersion::V100;
    xmlDataUpdate(record, special(record, rules_survey_100::SURVEY_CLASS), classes->getLevel_1_ClassName(KIND_FOLDER_NAME));

    // The subdivision's edit makes the subdivision folders; the ids known from an earlier run
    // (a redo) go with it.
    veltro::CommandParameter* bag = newUpdateBag(record, special(record, rules_survey_100::SUBDIVISION),
                                                 record->getImageName());
    unsigned known[4] = {};
    for (std::size_t pair = 0; pair < 4; pair += 2) {
        if (!readId(m_parameter, SUBFOLDER_KEYS[pair], known[pair]))
            continue;
        storeId(bag, SUBFOLDER_KEYS[pair], known[pair]);
        if (!oneHundred && readId(m_parameter, SUBFOLDER_KEYS[pair + 1], known[pair + 1]))
            storeId(bag, SUBFOLDER_KEYS[pair + 1], known[pair + 1]);
    }
    std::unique_ptr<veltro::ICommand> command = makeCommand(XML_UPDATE_COMMAND, bag);
    if (!command)
        return false;
    runNested(command.get());
    for (std::size_t k = 0; k < 4; ++k) {
        if (oneHundred && k % 2 == 1)
            continue;
        unsigned id = 0;
        if (!readId(bag, SUBFOLDER_KEYS[k], id)) {
            // Without the WORK folder nothing was made; a missing DATA folder is no fault.
            if (k < 2)
                return false;
            break;
        }
        if (known[k] == 0 && m_parameter)
            storeId(m_parameter, SUBFOLDER_KEYS[k], id);
    }
    if (m_parameter)
        m_parameter->transaction();

    const int siblings = DesignCommonFunction::getSiblingMax(record);
    TreeNode* main = record->getTreeMainRef();
    const auto rename = [&](IPelna* other) {
        xmlDataUpdate(other, special(other, rules_survey_100::SUBDIVISION), other->getImageName());
    };
    if (oneHundred && siblings == 2 && main) {
        TreeNode* other = main->getPreviousSibling();
        if (!other || !other->getReference() || other->getReference()->getType().pelnaID != SUBDIVISION_FILE)
            other = main->getNextSibling();
        if (other && other->getReference() && other->getReference()->getType().pelnaID == SUBDIVISION_FILE)
            rename(other->getReference());
    } else if (siblings >= 2 && main) {
        for (TreeNode* next = main->getNextSibling(); next; next = next->getNextSibling()) {
            IPelna* other = next->getReference();
            if (!other || other->getType().pelnaID != SUBDIVISION_FILE)
                break;
            rename(other);
            if (!oneHundred)
                updateVirtualFileXmlElement(record, other);
        }
    }
    return oneHundred ? updateSokuryoKindCount() : true;
}

bool FileRegister::actionVirtualFileKanriRegister(IPelna* entry)
{
    auto classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    IPelna* parent = parentOf(entry);
    std::string path = folderPathOf(parent);
    path = (path.empty() ? path : path.substr(1)) + "/";
    std::vector<std::string> parts;
    for (std::size_t from = 0, slash; (slash = path.find('/', from)) != std::string::npos; from = slash + 1)
        parts.push_back(path.substr(from, slash - from));
    const auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    xmlDataUpdate(entry, special(entry, RESULT_KIND_FOLDER), part(1));
    xmlDataUpdate(entry, special(entry, RESULT_CLASS_FOLDER), part(2));
    if (!part(3).empty())
        xmlDataUpdate(entry, special(entry, VIRTUAL_SUBDIVISION_FOLDER), part(3));

    const unsigned type = entry->getType().pelnaID;
    if ((type == WORK_ENTRY || type == DATA_ENTRY) && parent && parent->hasRole(brisco::ROLE_REGULATIONFOLDER) &&
        !registersUnrelated(m_parameter)) {
        for (IPelna* subdivision : objectsFrom(ancestorNode(entry, 3), SUBDIVISION_FILE)) {
            TreeNode* first = subdivision->getTreeMainRef() ? subdivision->getTreeMainRef()->getFirstChild() : nullptr;
            if (first && first->getReference() && first->getReference()->getName() == parent->getName()) {
                xmlDataUpdate(entry, special(entry, SUBDIVISION_INFO), subdivision->getName());
                break;
            }
        }
    }
    return true;
}

bool FileRegister::actionRelateRegulationFolderRegister(IPelna* folder)
{
    std::string path = folderPathOf(folder);
    path = path.empty() ? path : path.substr(1);
    for (IPelna* subdivision : objectsFrom(ancestorNode(folder, 2), SUBDIVISION_FILE)) {
        if (!recordOf(subdivision))
            continue;
        if (DesignCommonFunction::getXMLSpecialData(subdivision, rules_survey_100::FOLDER_PATH) == path ||
            DesignCommonFunction::getXMLSpecialData(subdivision, rules_survey_100::RESULT_FOLDER_PATH) == path) {
            relateInProcess(subdivision, folder);
            break;
        }
    }
    return true;
}

bool FileRegister::actionFileRegister(IPelna* file)
{
    if (!file->getTreeMainRef() || levelVersionOf(getIRule()) != LevelVersion::V100)
        return surveykind::KindFileRegister::actionFileRegister(file);
    IPelna* entry = parentOf(file);
    if (!entry)
        return true;
    xmlDataUpdate(entry, special(entry, rules_survey_100::RESULT_FILE_COUNT),
                  std::to_string(DesignCommonFunction::getSiblingMax(file)));
    if (file->getType().pelnaID == OTHRS_FILE)
        return updateSeikaKindCount(entry->getType().pelnaID);
    return true;
}

}  // namespace rules_level_100
