/*
 * Reads a survey kind's section of a project file back into the object tree. action walks the
 * children of the root and sends result records to setSeikaInfo and general entries to
 * setBaseInfo; readRecord then finds the folder, finds or registers the virtual file, relates it,
 * registers its files and finally stores the element values. Registration runs through nested
 * commands, whose new object ID leads back to the XML data. The version flags oneHundred and
 * twoHundred choose element names, duplicate handling and the order of steps. A failed record
 * makes the answer false but does not by itself stop the others.
 */
#include "rules/rules_topo_100/assistfilereader.h"

#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/schemaversions.h"
#include "core/rules/elementruns.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/commands/virtualfileregisterreciver.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveyfileregister.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/sequenceoperator.h"
#include "rules/rules_topo_100/topocommands.h"
#include "rules/rules_topo_100/topotree.h"
#include "rules/rules_topo_100/topotypes.h"
#include "rules/rules_survey_100/formerclassfolders.h"
#include "rules/rules_survey_100/takinglog.h"
#include "rules/surveykind/exchange.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_topo_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using brisco::TreeNode;
using vanto::DesignCommonFunction;

namespace {

constexpr unsigned VIRTUAL_REGISTER_COMMAND = 24707;
constexpr unsigned FILE_REGISTER_COMMAND = 24682;

bool isElement(const XcsXmlNode& node)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE;
}

// Reads the ID from the command's parameters after the run; 0 stands for no object, also when
// there is no command.
unsigned createdId(veltro::ICommand* command)
{
    const unsigned* id = command ? veltro::getFirstParameter<unsigned>(command->getParameter(), "ObjectID") : nullptr;
    return id ? *id : 0;
}

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : SectionReaderSteps(rule) {}

AssistFileReader::~AssistFileReader() = default;

unsigned AssistFileReader::baseFolderType()
{
    return kindOf(getIRule()).folder;
}

bool AssistFileReader::action(XcsXmlNode& root, bool overwrite)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    // A section with another root name is refused before anything in the project is touched.
    if (root.isNull() || root.getValue() != version.root)
        return false;
    getHierarchy();
    // Has to come before the walk, because readRecord looks up its folder by the class folder
    // names in this tree.
    rules_survey_100::renameFormerClassFolders(root);
    try {
        bool result = true;
        for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (!isElement(child))
                continue;
            const std::string name = child.getValue();
            if (name == "測量成果情報") {
                // The call stands left of && so that it runs even after an earlier failure: if the
                // first of two records fails, the second is still read and the answer is false.
                // With oneHundred the element is a container and its children are walked;
                // otherwise it is the record itself.
                result = setSeikaInfo(version.oneHundred ? child.getFirstChild() : child, overwrite) && result;
            } else if (name == "その他" || (!version.twoHundred && name == "ソフトウェア情報")) {
                result = setBaseInfo(child.getFirstChild(), overwrite) && result;
            } else if (version.twoHundred && name == "ソフトメーカ用TAG") {
                // The run of the element is read as a whole: the walk goes on after it.
                result = setBaseInfo(child, overwrite) && result;
                brisco::elementruns::takeRun(child);
            }
        }
        sayLeftOut();
        return result;
    } catch (...) {
        // What was registered before the exception stays in the project, so the left-out results
        // are told on this way out as well.
        sayLeftOut();
        return false;
    }
}

void AssistFileReader::sayLeftOut()
{
    if (m_leftOut > 0)
        veltro::sendVirtualFileLimit(m_leftOut);
    // Resetting keeps a second read with this reader from telling the same results again.
    m_leftOut = 0;
}

bool AssistFileReader::actionTaking(XcsXmlNode& root, int mode)
{
    if (!topoOf(getIRule()).topoVersion().twoHundred)
        return IAssistFileReader::actionTaking(root, mode);
    // Mode and flag are stored before action runs, because setBaseInfo looks at them during the
    // read.
    m_takingMode = mode;
    m_taking = true;
    XcsXmlNodeList records = root.getElementsByTagName("測量成果情報");
    // Works on the nodes of the same tree that action reads next.
    exchangeTag(records);
    // Every mode but TAKE_EMPTY_ONLY reads with overwrite on, TAKE_NO_OVERWRITE included; for that
    // one setBaseInfo leaves the management record alone.
    action(root, mode != rules_survey_100::TAKE_EMPTY_ONLY);
    // The answer of action is not passed on, so true does not say that every record was read.
    return true;
}

bool AssistFileReader::exchangeTag(XcsXmlNodeList& records)
{
    return surveykind::exchangeEntries(kindOf(getIRule()).name, records, true, true, false);
}

// Stores general entries in the management XML of the kind. It answers true when the taking mode
// leaves that XML untouched, so the skipped part does not count as a failure.
bool AssistFileReader::setBaseInfo(XcsXmlNode node, bool overwrite)
{
    if (topoOf(getIRule()).topoVersion().twoHundred && m_taking && m_takingMode == rules_survey_100::TAKE_NO_OVERWRITE)
        return true;
    PelnaXmlData* management = findPelnaXmlData(getBaseNode(), kindOf(getIRule()).xml, 0);
    if (!management)
        return false;
    return setNodeValues(node, management, overwrite, false);
}

// With oneHundred the node is the first of a row of siblings, otherwise it is one whole record.
bool AssistFileReader::setSeikaInfo(XcsXmlNode record, bool overwrite)
{
    if (!topoOf(getIRule()).topoVersion().oneHundred)
        return readRecord(record, overwrite);
    bool result = true;
    for (XcsXmlNode node = record; !node.isNull(); node = node.getNextSibling()) {
        if (!isElement(node))
            continue;
        if (node.getValue() == "測量成果種類数") {
            // The answer is ignored here: a count that cannot be stored does not make the reading
            // of the results fail.
            setBaseInfo(node, overwrite);
        } else if (node.getValue() == "測量成果詳細情報") {
            // Without the class master the records that follow are not read.
            if (!rules_survey_100::openClassMaster())
                return false;
            result = readRecord(node, overwrite) && result;
        }
    }
    return result;
}

// Reads one result with its files. The early exits answer false; once the owner is there, a file
// that cannot be taken is skipped and the answer stays true.
bool AssistFileReader::readRecord(XcsXmlNode record, bool overwrite)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    const std::string subdivision = getElementTextByTagName(record, "測量細区分フォルダ名", false);
    const std::string resultClass = getElementTextByTagName(record, "測量成果区分フォルダ名", false);
    const std::string surveyClass = getElementTextByTagName(record, "測量区分フォルダ名", false);
    // The three folder names together pick the folder, and without it nothing of the record is
    // registered.
    IPelna* folder = findDetailFolderId(surveyClass, resultClass, subdivision);
    if (!folder)
        return false;
    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;

    // Collected once and used twice, for the name of the result and for registering the files.
    const std::vector<XcsXmlNode> files =
        elementsBelow(record, version.oneHundred ? "測量成果ファイル情報" : "成果ファイル情報");
    std::string name;
    if (!files.empty()) {
        // The first file alone decides the name. Only the last extension is cut, so "A01.B.TXT" is
        // looked up as "A01.B", and a name without a dot is looked up whole.
        XcsXmlNode entry = files.front();
        std::string fileName = getElementTextByTagName(entry, "測量成果ファイル名", false);
        if (const auto dot = fileName.rfind('.'); dot != std::string::npos)
            fileName.resize(dot);
        name = classes->findClassNameByRegulation(fileName);
    }
    const std::string given = getElementTextByTagName(record, "測量成果名称", false);
    // The name given in the record counts only when there is no file or the class master knows no
    // class for the file name.
    if (name.empty())
        name = given;

    // An entry is reused only in the folders findOtherVirtualFile accepts; elsewhere each record
    // read registers a new one.
    PelnaXmlData* virtualFile = findOtherVirtualFile(folder, name);
    const bool created = virtualFile == nullptr;
    if (created)
        virtualFile = doVirtualFileRegister(folder, surveykind::readEntryName(folder, name, given), namesNoSubdivision(record));
    IPelna* owner = objectOf(virtualFile);
    // The files need an owner to be registered under, so the record ends here without one.
    if (!owner)
        return false;

    // Outside oneHundred the element name is asked of the owner, which is why this cannot move
    // above the registration.
    const std::string tag =
        version.oneHundred ? "測量細区分情報"
                           : DesignCommonFunction::getXMLSpecialElement(owner, rules_survey_100::VIRTUAL_SUBDIVISION);
    const std::string value = getElementTextByTagName(record, tag, false);
    if (!value.empty() || version.oneHundred) {
        auto* relations =
            owner->hasRole(brisco::ROLE_RELATE) ? dynamic_cast<brisco::PelnaRelate*>(&owner->getRole(brisco::ROLE_RELATE)) : nullptr;
        // Only an owner without relations is related here, so a relation made earlier or during
        // registration is kept.
        if (relations && relations->getRelateCount() == 0) {
            brisco::ExistNameFilter named(value);
            brisco::NodeIterator walk(getBaseNode(), true, &named);
            // The first object with this name in the walk is taken, even if there are more.
            if (TreeNode* found = walk.getNext())
                AutoRelateRegulationFolder(found->getReference(), owner);
        }
    } else {
        const std::string held = DesignCommonFunction::getXMLSpecialData(owner, rules_survey_100::VIRTUAL_SUBDIVISION);
        const std::vector<XcsXmlNode> elements = elementsBelow(record, tag);
        // The record's empty element gets the value the owner already holds, so that the
        // setNodeValues call at the end reads this value from the tree.
        if (!held.empty() && !elements.empty())
            setElementText(elements.front(), held);
    }

    for (XcsXmlNode entry : files) {
        const std::string path = getElementTextByTagName(entry, "filepath", false);
        // A bad file name costs only this file: it is logged and the next one is read.
        if (!isFileName(path)) {
            veltro::sendLogOutputItem(LogOutputItem{0, INVALID_FILENAME_ERROR_TITLE, INVALID_FILENAME_ERROR_MSG,
                                                    INVALID_FILENAME_ERROR_NOTE, {}, {}});
            continue;
        }
        // The search covers this owner's subtree, so the same path under another result does not
        // count as a duplicate.
        if (version.twoHundred && IsExistFile(owner, path) != 0) {
            rules_survey_100::logRegisteredTwice(path);
            continue;
        }
        PelnaXmlData* file = doFileRegister(owner, path);
        IPelna* registered = objectOf(file);
        if (!registered)
            continue;
        // Makes the filepathEx text the path of the registered file. With filepath "A.TXT" and
        // filepathEx "B.TXT", the file role and the filepath element both end up with "B.TXT" and
        // filepathEx is removed; an entry without filepathEx stays as it is.
        auto exchangePath = [&] {
            const std::vector<XcsXmlNode> delivered = elementsBelow(entry, "filepathEx");
            if (delivered.empty())
                return;
            XcsXmlNode text = delivered.front().getFirstChild();
            const std::string original = text.isNull() ? std::string() : text.getValue();
            dynamic_cast<brisco::PelnaRealFile&>(registered->getRole(brisco::ROLE_REALFILE)).setPath(original);
            const std::vector<XcsXmlNode> paths = elementsBelow(entry, "filepath");
            if (!paths.empty())
                setElementText(paths.front(), original);
            delivered.front().getParentNode().removeChild(delivered.front());
        };
        XcsXmlNode firstChild = entry.getFirstChild();
        if (version.twoHundred) {
            // The exchange comes first here, so the stored values show the new filepath and no
            // filepathEx. The first child is fetched again because the removed element may have
            // been that child.
            exchangePath();
            firstChild = entry.getFirstChild();
            setNodeValues(firstChild, file, overwrite, false);
        } else {
            // The other versions store the entry as it was delivered, before the exchange changes
            // it.
            setNodeValues(firstChild, file, overwrite, false);
            exchangePath();
        }
        // Only for files added to an entry that was already there: the file name element is
        // updated with the image name of the registered file, after the values from the section
        // were stored.
        if (!created) {
            veltro::CommandParameter* bag = bagFor(XML_UPDATE_COMMAND, registered);
            bag->setParameter("ElementName", new std::string("測量成果ファイル名"), nullptr);
            bag->setParameter("ElementData", new std::string(registered->getImageName()), nullptr);
            bool done = false;
            runNested(XML_UPDATE_COMMAND, bag, done);
        }
    }
    XcsXmlNode values = record.getFirstChild();
    // Comes last, after the subdivision element was filled and the paths were exchanged in the
    // tree, and descends into nested elements.
    setNodeValues(values, virtualFile, overwrite, true);
    return true;
}

// Looks for an existing entry that the record can be read into. Null means that the caller
// registers a new one.
brisco::PelnaXmlData* AssistFileReader::findOtherVirtualFile(IPelna* folder, std::string name)
{
    const bool oneHundred = topoOf(getIRule()).topoVersion().oneHundred;
    // OTHRS is accepted in every version, DATA only without oneHundred.
    if (!folder || (folder->getName() != "OTHRS" && (oneHundred || folder->getName() != "DATA")))
        return nullptr;
    const std::string path = folderPathOf(folder);
    for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if (!object || !object->hasRole(brisco::ROLE_VIRTUALFILE))
            continue;
        std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
        if (!classes)
            return nullptr;
        std::vector<brisco::MasterData> items;
        classes->getMasterData(path, rules_survey_100::SurveyClassMasterOperator::SVY_LEVEL_4, items);
        for (const brisco::MasterData& item : items) {
            // A name that the class master lists for this folder with a '?' in its regulation is
            // never reused, even if a child bears it.
            if (item.getParam(rules_survey_100::SurveyClassMasterOperator::SVY_CLASSNAME).toString() == name &&
                item.getParam(rules_survey_100::SurveyClassMasterOperator::SVY_REGULATION).toString().find('?') !=
                    std::string::npos)
                return nullptr;
        }
        if (object->getName() == name && object->hasRole(brisco::ROLE_XMLDATA))
            return dynamic_cast<PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA));
    }
    return nullptr;
}

// Searches depth first below the record and answers the ID of the first real file with this path,
// ignoring case. 0 means not found, so a record without a tree node answers 0 too.
unsigned AssistFileReader::IsExistFile(IPelna* record, std::string path)
{
    std::function<unsigned(TreeNode*)> search = [&](TreeNode* node) -> unsigned {
        for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
            IPelna* object = child->getReference();
            if (object && object->hasRole(brisco::ROLE_REALFILE) &&
                cp932::equalsNoCase(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath(), path))
                return object->getID();
            if (const unsigned found = search(child))
                return found;
        }
        return 0;
    };
    return record && record->getTreeMainRef() ? search(record->getTreeMainRef()) : 0;
}

void AssistFileReader::setLogOutput(PelnaXmlData* data, const std::string& element)
{
    if (topoOf(getIRule()).topoVersion().twoHundred)
        rules_survey_100::logOverwritten(data, element);
}

// Stores element texts under the element name alone, without the level, so equal names at
// different depths share one entry. The walk starts at the given node and goes through its
// following siblings; a null node stores nothing and answers true.
bool AssistFileReader::setNodeValues(XcsXmlNode& node, PelnaXmlData* data, bool overwrite, bool descend)
{
    if (topoOf(getIRule()).topoVersion().twoHundred)
        return IAssistFileReader::setNodeValues(node, data, overwrite, descend);
    for (XcsXmlNode cursor = node; !cursor.isNull();) {
        if (!isElement(cursor)) {
            cursor = cursor.getNextSibling();
            continue;
        }
        // Nested elements are stored before the element itself, and only the first element of a
        // run is descended into.
        if (XcsXmlNode child = cursor.getFirstChild(); descend && !child.isNull())
            setNodeValues(child, data, overwrite, descend);
        const std::string name = cursor.getValue();
        std::list<std::string> values;
        // Two adjacent elements with "x" and "y" are stored as one list. Any other node between
        // them, even white space, ends the run.
        XcsXmlNode next = cursor;
        // A run of siblings of one name is one repeated value.
        for (; !next.isNull() && isElement(next) && next.getValue() == name; next = next.getNextSibling()) {
            XcsXmlNode text = next.getFirstChild();
            if (!text.isNull() && text.getNodeType() == XcsXmlNode::TEXT_NODE)
                values.push_back(text.getValue());
        }
        // Elements without text never clear an entry, not even with overwrite; without overwrite
        // only empty entries are filled.
        if (!values.empty() && (overwrite || data->getData(name).empty())) {
            if (values.size() == 1)
                data->setData(name, values.front());
            else
                data->setData(name, values);
        }
        // The run holds at least the cursor's own element, so the loop always moves on.
        cursor = next;
    }
    return true;
}

// Registers a virtual file through a nested command and answers its XML data, or null when no
// object came out of it.
PelnaXmlData* AssistFileReader::doVirtualFileRegister(IPelna* parent, std::string name, bool unrelated)
{
    veltro::CommandParameter* bag = bagFor(VIRTUAL_REGISTER_COMMAND, parent);
    // Without a name the parameter is left out altogether rather than passed empty.
    if (!name.empty())
        bag->setParameter("Rename", new std::string(name), nullptr);
    // A result the user left related to no subdivision entry comes back so.
    if (unrelated)
        bag->setParameter(rules_survey_100::UNRELATED_RESULT_KEY, new unsigned(0), nullptr);
    if (topoOf(getIRule()).topoVersion().oneHundred)
        bag->setParameter("ReadImage", new bool(true), nullptr);
    // The results the maximum leaves out are told once, at the end of the read.
    bag->setParameter("QuietLimit", new bool(true), nullptr);
    try {
        bool done = false;
        std::unique_ptr<veltro::ICommand> command = runNested(VIRTUAL_REGISTER_COMMAND, bag, done);
        // Only counted here; action tells the sum through sayLeftOut.
        if (command && command->getParameter() && command->getParameter()->isExistParameter("LimitRefused"))
            ++m_leftOut;
        const unsigned id = createdId(command.get());
        return id ? getPelnaXmlData(id) : nullptr;
    } catch (const brisco::PelnaCoreException&) {
        // This kind passes through readRecord up to action and ends the whole read, while any
        // other exception below fails just this record.
        throw;
    } catch (...) {
        return nullptr;
    }
}

// Unlike the virtual file registration, this turns every exception into null, and readRecord then
// goes on with the next file.
PelnaXmlData* AssistFileReader::doFileRegister(IPelna* record, std::string path)
{
    veltro::CommandParameter* bag = bagFor(FILE_REGISTER_COMMAND, record);
    bag->setParameter("ReadImage", new bool(true), nullptr);
    if (!path.empty())
        bag->setParameter("Path", new std::string(path), nullptr);
    try {
        bool done = false;
        std::unique_ptr<veltro::ICommand> command = runNested(FILE_REGISTER_COMMAND, bag, done);
        const unsigned id = createdId(command.get());
        return id ? getPelnaXmlData(id) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

// Turns an exception into false, so a relation that cannot be made does not stop the record from
// being read.
bool AssistFileReader::AutoRelateRegulationFolder(IPelna* owner, IPelna* related)
{
    try {
        return relateInProcess(owner, related);
    } catch (...) {
        return false;
    }
}

}  // namespace rules_topo_100
