/*
 * Fills in the elements, relations and counts that depend on where a newly registered object
 * stands in the tree. The type tests tell subdivision folders, class folders, records and files
 * apart, and each action method follows up one of these sorts. Values go out through XML updates,
 * mostly by way of `write`, which chooses between the 1.00 form and the later one. `readBag` has
 * to run first, since its flag travels with the 1.00 updates and holds back the 1.00 result-kind
 * counting. Class folder ids pass between the registration's bag and the bag of the nested
 * subdivision update.
 */
#include "rules/rules_topo_100/fileregister.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/designcommandfunction.h"
#include "framework/commands/restoredfile.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/topocommands.h"
#include "rules/rules_topo_100/topotree.h"
#include "rules/rules_topo_100/topotypes.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_topo_100 {

using brisco::IPelna;
using brisco::TreeNode;
using vanto::DesignCommonFunction;

namespace {

// Gives null for a null node too, so callers can pass a parent or sibling without testing it
// first.
IPelna* objectAt(TreeNode* node)
{
    return node ? node->getReference() : nullptr;
}

// The subdivision folders among the node's children, in order.
std::vector<IPelna*> subdivisionsBelow(TreeNode* node, unsigned subdivisionType)
{
    std::vector<IPelna*> found;
    TreeNode* first = node ? node->getFirstChild() : nullptr;
    if (!first)
        return found;
    brisco::PelnaIDFilter filter(subdivisionType, true);
    brisco::NodeIterator walk(first, false, &filter);
    for (TreeNode* child = walk.getNext(); child; child = walk.getNext()) {
        // The filter tests the type only; this test keeps direct children, so a subdivision folder
        // deeper in the tree is not taken for one of this level.
        if (child->getParentNode() == node)
            found.push_back(child->getReference());
    }
    return found;
}

}  // namespace

FileRegister::FileRegister(brisco::IRule* rule) : KindFileRegister(rule) {}

FileRegister::~FileRegister() = default;

// This test and the three after it ask the rule's own kind and version for the types, so the same
// code serves kinds whose folders, records and files differ.
bool FileRegister::isSubdivisionEntry(unsigned type)
{
    return type == kindOf(getIRule()).subdivision;
}

bool FileRegister::isSubFolder(unsigned type)
{
    return topoOf(getIRule()).topoVersion().isClassFolder(type);
}

bool FileRegister::isResultEntry(unsigned type)
{
    return topoOf(getIRule()).topoVersion().isRecord(type);
}

bool FileRegister::isResultFile(unsigned type)
{
    return topoOf(getIRule()).topoVersion().isFile(type);
}

bool FileRegister::write(IPelna* object, unsigned special, const std::string& value)
{
    // The element name is looked up for the object at hand, so one `special` can be written to
    // objects of different types.
    const std::string element = DesignCommonFunction::getXMLSpecialElement(object, special);
    if (topoOf(getIRule()).topoVersion().oneHundred)
        return xmlDataUpdateForRead(object, element, value);
    return xmlDataUpdate(object, element, value);
}

bool FileRegister::xmlDataUpdateForRead(IPelna* object, std::string element, std::string value)
{
    veltro::CommandParameter* bag = bagFor(XML_UPDATE_COMMAND, object);
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(value), nullptr);
    bag->setParameter("ReadImage", new bool(m_readImage), nullptr);
    tarnel::DesignCommandFunction::inProcess_updateXmlData(bag);
    return true;
}

void FileRegister::readBag(veltro::CommandParameter* parameter)
{
    noteImageRead(getIRule(), parameter, m_readImage);
}

bool FileRegister::afterRegistered(unsigned type)
{
    // The undo of a record's removal gives the count back with the removal's records.
    if (!topoOf(getIRule()).topoVersion().oneHundred || m_readImage || veltro::isRestoring(m_parameter))
        return true;
    return updateSeikaKindCount(type);
}

bool FileRegister::actionVirtualFileRegister(IPelna* folder)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    const bool oneHundred = version.oneHundred;
    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    write(folder, rules_survey_100::SURVEY_CLASS, classes->getLevel_1_ClassName(version.kind->name));

    // The subdivision is not sent through `write`: the class folder ids that its follow-up leaves
    // have to be read from this command's bag afterwards.
    veltro::CommandParameter* bag = bagFor(XML_UPDATE_COMMAND, folder);
    bag->setParameter("ElementName",
                      new std::string(DesignCommonFunction::getXMLSpecialElement(folder, rules_survey_100::SUBDIVISION)),
                      nullptr);
    bag->setParameter("ElementData", new std::string(folder->getImageName()), nullptr);
    if (oneHundred)
        bag->setParameter("ReadImage", new bool(m_readImage), nullptr);
    // The class folders chosen so far in this registration go on to the follow-up, which leaves
    // those it used; 1.00 hands on the first key only. Kinds with class folders inside DATA hand
    // on that side's keys as a group of its own, which the follow-up need not leave.
    struct Group {
        const char* const* keys;
        // How many of the side's keys take part: with 1 the second key is neither handed on nor
        // read back.
        std::size_t count;
        // Whether a key missing after the update fails the registration; set for the WORK side
        // from 1.10 on.
        bool required;
        // Which keys the registration already held before the update. Later only tested for null,
        // to tell a given id from a newly made one.
        unsigned* handed[2] = {nullptr, nullptr};
    };
    std::vector<Group> groups = {{WORK_SUBFOLDER_KEYS, oneHundred ? 1u : 2u, !oneHundred, {}}};
    if (!version.kind->dataFolders.empty())
        groups.push_back({DATA_SUBFOLDER_KEYS, 2, false, {}});
    for (Group& group : groups) {
        for (std::size_t i = 0; i < group.count; ++i) {
            unsigned* value = veltro::getFirstParameter<unsigned>(m_parameter, group.keys[i]);
            // The second key counts only together with the first, so a missing first key ends the
            // group and the follow-up gets neither.
            if (!value)
                break;
            group.handed[i] = value;
            bag->setParameter(group.keys[i], new unsigned(*value), nullptr);
        }
    }
    bool done = false;
    // The command is held until the end of the method because the ids are read out of its bag
    // below.
    std::unique_ptr<veltro::ICommand> command = runNested(XML_UPDATE_COMMAND, bag, done);
    if (!done) {
        m_nestedFailed = true;
        return false;
    }
    veltro::CommandParameter* used = command->getParameter();
    for (const Group& group : groups) {
        for (std::size_t i = 0; i < group.count; ++i) {
            unsigned* value = veltro::getFirstParameter<unsigned>(used, group.keys[i]);
            if (!value) {
                if (group.required)
                    return false;
                // Here 1.00 goes on to the next key, while the later versions take a missing first
                // key to mean that the side has no second one.
                if (oneHundred)
                    continue;
                break;
            }
            // Only ids the registration did not hold are copied back. If it held the first key but
            // not the second, the first stays as it was and the second is added, ready for the
            // next subdivision folder of the same registration.
            if (!group.handed[i] && m_parameter)
                m_parameter->setParameter(group.keys[i], new unsigned(*value), nullptr);
        }
    }
    if (m_parameter)
        m_parameter->transaction();

    // The undo of a removal leaves the letters after the entry to the removal's records, as the
    // other kinds' registrations do from 1.10 on.
    const int siblings = DesignCommonFunction::getSiblingMax(folder);
    // A sibling count of 2 is enough for the later versions to write the following folders again;
    // 1.00 starts at 3.
    if (oneHundred ? siblings > 2 : (siblings >= 2 && !veltro::isRestoring(m_parameter))) {
        // Ends at the first sibling that has no object or is of another type, so only the unbroken
        // run of subdivision folders after the new one is written.
        for (TreeNode* next = folder->getTreeMainRef()->getNextSibling();
             objectAt(next) && objectAt(next)->getType().pelnaID == version.kind->subdivision;
             next = next->getNextSibling()) {
            IPelna* sibling = next->getReference();
            write(sibling, rules_survey_100::SUBDIVISION, sibling->getImageName());
            if (!oneHundred)
                updateVirtualFileXmlElement(folder, sibling);
        }
    }
    // Comes last, so that the count runs after the class and subdivision of the new folder have
    // been written.
    if (oneHundred)
        return updateSokuryoKindCount();
    return true;
}

bool FileRegister::actionVirtualFileKanriRegister(IPelna* file)
{
    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    TreeNode* parentNode = file->getTreeMainRef()->getParentNode();
    IPelna* parent = objectAt(parentNode);
    if (!parent)
        return false;
    const std::string folderPath = folderPathOf(parent);
    // Drops the leading separator and adds a closing one, so the loop below finds the last name as
    // well. For "/a/b/c" the path is "a/b/c/" and the pieces are a, b and c.
    const std::string path = (folderPath.empty() ? folderPath : folderPath.substr(1)) + "/";
    std::vector<std::string> pieces;
    for (std::size_t at = 0, slash; (slash = path.find('/', at)) != std::string::npos; at = slash + 1)
        pieces.push_back(path.substr(at, slash - at));
    // Makes indexes 1 to 3 valid for a short path. With a, b and c, piece 1 is b, piece 2 is c and
    // piece 3 is empty; an empty folder path gives four empty pieces.
    pieces.resize(std::max<std::size_t>(pieces.size(), 4));
    write(file, rules_survey_100::RESULT_KIND_FOLDER, pieces[1]);
    write(file, RESULT_CLASS_FOLDER, pieces[2]);
    // The first two folder names are written even when empty, this one only when the path is deep
    // enough to have it.
    if (!pieces[3].empty())
        write(file, rules_survey_100::VIRTUAL_SUBDIVISION_FOLDER, pieces[3]);

    if (topoOf(getIRule()).topoVersion().isRecord(file->getType().pelnaID) &&
        parent->hasRole(brisco::ROLE_REGULATIONFOLDER) && !registersUnrelated(m_parameter) &&
        !restoresUnnamed(file, m_parameter)) {
        TreeNode* grandparent = parentNode->getParentNode();
        // The subdivision folders are sought three levels above the record: past its class folder
        // and the folder holding that, among the children of the next one up. The first whose name
        // equals the class folder's name is taken; without a match the element is left alone.
        for (IPelna* subdivision :
             subdivisionsBelow(grandparent ? grandparent->getParentNode() : nullptr, kindOf(getIRule()).subdivision)) {
            if (subdivision->getName() == parent->getName()) {
                write(file, rules_survey_100::VIRTUAL_SUBDIVISION, subdivision->getName());
                break;
            }
        }
    }
    return true;
}

bool FileRegister::actionRelateRegulationFolderRegister(IPelna* folder)
{
    std::string path = folderPathOf(folder);
    // The recorded paths compared below carry no leading separator, so "/a/b/c" has to become
    // "a/b/c" to match.
    if (!path.empty())
        path.erase(0, 1);
    TreeNode* parent = folder->getTreeMainRef()->getParentNode();
    for (IPelna* subdivision :
         subdivisionsBelow(parent ? parent->getParentNode() : nullptr, kindOf(getIRule()).subdivision)) {
        // A folder without XML data has no paths to compare, and the reference cast below would
        // throw on a role of another class.
        if (!subdivision->hasRole(brisco::ROLE_XMLDATA))
            continue;
        auto& record = dynamic_cast<brisco::PelnaXmlData&>(subdivision->getRole(brisco::ROLE_XMLDATA));
        const std::string work =
            record.getData(DesignCommonFunction::getXMLSpecialElement(subdivision, rules_survey_100::FOLDER_PATH));
        const std::string data =
            record.getData(DesignCommonFunction::getXMLSpecialElement(subdivision, rules_survey_100::RESULT_FOLDER_PATH));
        // Either side may name the folder, as a class folder can lie in WORK or in DATA. The first
        // match is related and its result returned; finding none is no failure.
        if (work == path || data == path)
            return surveykind::relateFile(subdivision, folder);
    }
    return true;
}

bool FileRegister::actionFileRegister(IPelna* file)
{
    TreeNode* node = file->getTreeMainRef();
    if (topoOf(getIRule()).topoVersion().oneHundred) {
        IPelna* parent = objectAt(node->getParentNode());
        // Written before the early return below, so the record's file count is kept up even while
        // an image is read or a removal undone.
        if (parent)
            write(parent, rules_survey_100::RESULT_FILE_COUNT, std::to_string(DesignCommonFunction::getSiblingMax(file)));
        // A file's removal leaves the result kinds as they were, so the file that its undo brings
        // back counts none anew: counted while its record is only partly back, the kinds would
        // overwrite what the undo gives back.
        if (m_readImage || veltro::isRestoring(m_parameter))
            return true;
        const unsigned type = file->getType().pelnaID;
        const TopoKind& kind = kindOf(getIRule());
        // The kinds are counted by the type of the record holding the file, not by the file's own
        // type, hence the need for a parent.
        if ((type == kind.dataFile || type == kind.othrsFile) && parent)
            return updateSeikaKindCount(parent->getType().pelnaID);
        return true;
    }
    // A file put in second place of four shifts the third and fourth, so those two get their names
    // written again; the new file's own name is not written here.
    for (TreeNode* next = node->getNextSibling(); next; next = next->getNextSibling()) {
        if (IPelna* sibling = next->getReference())
            write(sibling, RESULT_FILE_NAME, sibling->getImageName());
    }
    return true;
}

}  // namespace rules_topo_100
