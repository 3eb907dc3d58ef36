/*
 * Walks the children of a project-file section and fills the objects of the core-photo folder from
 * them. Base items, maker tag and comments go through setBaseData into the management record, and
 * each photo record goes through setBoringPicInfo, which finds or registers the photo, relates it
 * and then copies its values. A step that fails ends the walk. Importing runs the same walk, with
 * m_taking and m_takingMode telling the steps how to treat what the project already has.
 */
#include "rules/rules_corephoto_110/assistfilereader.h"

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/rules_boring_100/sectionlog.h"
#include "rules/rules_boring_100/sectionreadsteps.h"
#include "rules/rules_corephoto_100/assistfilereader.h"
#include "rules/rules_corephoto_100/corephototypes.h"
#include "rules/rules_soiltest_100/boringdatachecker.h"

namespace rules_corephoto_110 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using brisco::TreeNode;
using namespace rules_corephoto_100;
using picsection::sameName;
using picsection::textOf;
using rules_boring_100::sectionlog::logInformation;
namespace sectionlog = rules_boring_100::sectionlog;

namespace {

constexpr const char* PHOTO_NAME_ITEM = "写真ファイル名";

IPelna* objectOf(unsigned id)
{
    return brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
}

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : IAssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    getHierarchy();
    XcsXmlNode child = section.getFirstChild();
    while (!child.isNull()) {
        const std::string name = child.getValue();
        bool step = true;
        if (sameName(name, "基礎情報")) {
            // The steps take their node by reference and may move it. This copy, like the one for
            // a photo record, keeps child in place for getNextSibling.
            XcsXmlNode first = child.getFirstChild();
            step = setBaseData(first, overwrite);
        } else if (sameName(name, "ソフトメーカ用TAG") || sameName(name, "コメント")) {
            // The value copy leaves the node on the last element of a run of comments.
            step = setBaseData(child, overwrite);
        } else if (sameName(name, PIC_RECORD_ELEMENT)) {
            XcsXmlNode record = child;
            step = setBoringPicInfo(record, PIC_FOLDER, overwrite);
        }
        if (!step)
            return false;
        // A run of comments at the section's end can leave child null, and the loop then ends
        // without asking it for a sibling.
        if (!child.isNull())
            child = child.getNextSibling();
    }
    return true;
}

bool AssistFileReader::actionTaking(XcsXmlNode& section, int mode)
{
    // Both members must be set before the walk, since setBaseData and setBoringPicInfo read them.
    m_takingMode = mode;
    m_taking = true;
    // The walk's result is not passed on: a failing step ends the import early, yet the answer
    // stays true.
    action(section, mode != 2);
    return true;
}

TreeNode* AssistFileReader::getBaseNode()
{
    brisco::PelnaIDFilter filter(PIC_FOLDER, true);
    brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
    return walk.getNext();
}

IPelna* AssistFileReader::findIPelna(TreeNode* node, unsigned type, unsigned n)
{
    // A null node is allowed, so callers can pass getBaseNode() on unchecked when the tree has no
    // core-photo folder.
    if (!node)
        return nullptr;
    brisco::PelnaIDFilter filter(type, true);
    brisco::NodeIterator walk(node, true, &filter);
    unsigned seen = 0;
    for (TreeNode* found = walk.getNext(); found; found = walk.getNext())
        if (seen++ == n)
            return found->getReference();
    return nullptr;
}

PelnaXmlData* AssistFileReader::findPelnaXmlData(TreeNode* node, unsigned type, unsigned n)
{
    IPelna* object = findIPelna(node, type, n);
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return &dynamic_cast<PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
}

unsigned AssistFileReader::IsExistFile(IPelna* parent, const std::string& path, unsigned type)
{
    TreeNode* top = parent ? parent->getTreeMainRef() : nullptr;
    // A folder without children answers 0 at once; a walk started from it would go on into the
    // nodes after it and could find a file of another folder.
    if (!top || !top->getFirstChild())
        return 0;
    // From a node with children the walk stays inside its subtree.
    brisco::PelnaIDFilter filter(type, true);
    brisco::NodeIterator walk(top, true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (object && object->hasRole(brisco::ROLE_REALFILE)
            && sameName(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath(), path))
            return object->getID();
    }
    return 0;
}

bool AssistFileReader::setBaseData(XcsXmlNode& node, bool overwrite)
{
    // In mode 1 the management record is left wholly untouched, and the node is not moved.
    if (m_taking && m_takingMode == 1)
        return true;
    PelnaXmlData* xml = findPelnaXmlData(getBaseNode(), PIC_RECORD, 0);
    if (!xml)
        return false;
    setNodeValues(node, xml, overwrite, false);
    // Comes after the values are copied, so that a standard read from the section does not remain.
    sectionlog::setGuidelineStandard(*xml);
    return true;
}

bool AssistFileReader::setBoringPicInfo(XcsXmlNode& record, unsigned folderType, bool overwrite)
{
    IPelna* folder = findIPelna(getBaseNode(), folderType, 0);
    // The path is expected in the record's first child. Without it the photo cannot be identified,
    // and the whole read stops.
    const std::string path = textOf(record.getFirstChild());
    if (path.empty())
        return false;
    unsigned id = IsExistFile(folder, path, PIC_FILE);
    if (id == 0) {
        // A null folder also ends up here, because IsExistFile answers 0 for it. On success
        // doFileRegister has put the new photo's ID into id.
        if (!folder || !doFileRegister(folder, path, id))
            return false;
        // Only a newly registered photo is related; one found by its path keeps the relations it
        // has. A record without an exchange file path is accepted and stays unrelated.
        const std::string bedPath = textOf(picsection::firstNamed(record, BED_PATH_ELEMENT));
        if (!bedPath.empty() && !doFileRelater(id, bedPath))
            return false;
    } else if (m_taking) {
        sectionlog::logAlreadyRegistered(path);
        // Mode 1 leaves only photos it met again as they are; new ones are still registered and
        // filled below.
        if (m_takingMode == 1)
            return true;
    }
    PelnaXmlData* xml = getPelnaXmlData(id);
    IPelna* photo = objectOf(id);
    if (!xml || !photo || !xml->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(xml->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    const std::string nameItem = schema.getElementName(xml->getSectionType(), SPECIAL_SERIAL);
    // Taken after any relating and before the values are copied, so it is the serial number the
    // photo holds in this project.
    const std::string old = xml->getData(nameItem);
    // The exchange file's path stands for the relation made from it; the photo's record holds
    // none of its own, so a project read back holds what it held when it was written.
    XcsXmlNode copy = record.cloneNode(true);
    // The element is removed from a deep copy, which leaves the caller's section as it was.
    if (XcsXmlNode bedPath = picsection::firstNamed(copy, BED_PATH_ELEMENT); !bedPath.isNull())
        copy.removeChild(bedPath);
    XcsXmlNode values = copy.getFirstChild();
    setNodeValues(values, xml, overwrite, true);
    const std::string read = xml->getData(nameItem);
    // A photo related to no boring (its boring removed) keeps the number it was saved with.
    const bool related = photo->hasRole(brisco::ROLE_RELATE)
                         && dynamic_cast<brisco::PelnaRelate&>(photo->getRole(brisco::ROLE_RELATE)).getRelateCount() != 0;
    // The file's own writing of the same number ("0001" for the boring's "1") is kept.
    if (related && !read.empty() && read != old && !rules_soiltest_100::BoringDataChecker::sameSerial(read, old)) {
        // The serial number stays the one of the boring it is related to here.
        xml->setData(nameItem, old);
        // The name read belongs with the number just dropped, so the photo's own image name
        // replaces it.
        xml->setData(PHOTO_NAME_ITEM, photo->getImageName());
        logInformation("更新",
                       veltro::formatString("%s\"%s\"は\"%s\"として取込みました。", nameItem.c_str(), read.c_str(), old.c_str()),
                       photo->getName());
    }
    return true;
}

bool AssistFileReader::doFileRegister(IPelna* folder, std::string path, unsigned& objectId)
{
    return picsection::registerFile(folder, path, objectId);
}

bool AssistFileReader::doFileRelater(unsigned photoId, std::string bedPath)
{
    return picsection::relateToBed(getHierarchy(), photoId, bedPath);
}

void AssistFileReader::setLogOutput(PelnaXmlData* data, const std::string& element)
{
    sectionlog::logOverwritten(data, element, {"1", "11", "12", "1008"});
}

}  // namespace rules_corephoto_110
