/*
 * Reads a "photodata" section back into the project. action goes through the section's direct
 * children and hands each kind to its own method: management values go into the control record,
 * while photos and drawings are matched by path with files already there or else registered, and a
 * photo's drawings are related to it. Before the record of a photo or of its drawing is filled,
 * its delivery name is settled against the one read, and that change is made in the XML node
 * itself, so the filling step stores it. actionTaking sets the mode members first, which other
 * methods then consult.
 */
#include "rules/rules_photo_300/assistfilereader.h"

#include <functional>
#include <memory>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "framework/kernel/guidelinestandard.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "platform/text/cp932.h"
#include "rules/rules_photo_100/photocommands.h"
#include "rules/rules_photo_100/photoxml.h"
#include "rules/rules_photo_300/libraryids.h"
#include "rules/rules_photo_300/namingrule.h"
#include "rules/rules_photo_300/phototypes.h"

namespace rules_photo_300 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using rules_photo_100::photoxml::textOf;

namespace {

constexpr const char* FRAMEWORK = "pelnaui.so";
constexpr unsigned FILE_REGISTER = 24682;
constexpr unsigned ALREADY_REGISTERED_TEXT = 61326;
constexpr unsigned OVERWRITTEN_TEXT = 61343;
constexpr unsigned OVERWRITE_TITLE = 61346;
using photo300ids::SPECIAL_FILE_NAME;
using photo300ids::NAME_LENGTH;
using photo300ids::DRAWING_RECORD;

std::string frameworkText(unsigned id)
{
    std::string text;
    brisco::MsgLoader(brisco::CoreMain::getLibraryHandle(FRAMEWORK)).loadMsg(id, text);
    return text;
}

void logInformation(const std::string& title, const std::string& content)
{
    veltro::sendLogOutputItem(LogOutputItem{2, title, content, {}, {}, {}});
}

// Changes the text node in place when there is one, even to an empty text. Where there is none, an
// empty text adds nothing.
void setText(XcsXmlNode& element, const std::string& text)
{
    XcsXmlNode first = element.getFirstChild();
    if (!first.isNull() && first.getNodeType() == XcsXmlNode::TEXT_NODE)
        first.setValue(text);
    else if (!text.empty())
        element.insertBefore(element.getOwner().createTextNode(text), first);
}

// The seven characters after the leading letter: "P0000012.JPG" gives "0000012". With leading
// zeros, comparing these parts as text gives the order of the numbers. A name of one character or
// none gives an empty part, which sorts before the others.
std::string serialPart(const std::string& name)
{
    return name.size() > 1 ? name.substr(1, 7) : std::string();
}

// The element of the record's section that holds its delivery file name; empty when its schema cannot be read.
std::string nameElementOf(PelnaXmlData& record)
{
    if (!record.getSchemaMaster())
        return std::string();
    brisco::SchemaMasterOperator schema(record.getSchemaMaster(), false);
    if (!schema.initData())
        return std::string();
    return schema.getElementName(record.getSectionType(), SPECIAL_FILE_NAME);
}

bool schemaReadable(PelnaXmlData& record)
{
    if (!record.getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(record.getSchemaMaster(), false);
    return schema.initData();
}

IPelna* objectOf(unsigned id)
{
    return brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
}

}  // namespace

void AssistFileReader::divideName(const std::string& name, std::string& head, std::string& number)
{
    NamingRule::divideName(name, head, number);
}

// A section that is null or has another name is refused. An exception from a step also ends as
// false, while what was stored up to then stays in the project.
bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    if (section.isNull() || section.getValue() != "photodata")
        return false;
    try {
        getHierarchy();
        // The call stands in front of "&& all" in each branch, so a failure is remembered but the
        // children that follow are still read.
        bool all = true;
        for (XcsXmlNode child = section.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (isNamed(child, "基礎情報") || isNamed(child, "ソフトウェア情報")) {
                XcsXmlNode first = child.getFirstChild();
                all = setBaseInfo(first, overwrite) && all;
            }
            else if (isNamed(child, "ソフトメーカ用TAG"))
                all = setBaseInfo(child, overwrite) && all;
            else if (isNamed(child, "写真情報"))
                all = setPicFileData(child, overwrite) && all;
            else if (isNamed(child, "unreg"))
                all = setUnregData(child.cloneNode(true)) && all;
        }
        return all;
    } catch (...) {
        return false;
    }
}

// Kind 0 lets the values read overwrite stored ones, other kinds do not; kind 1 also leaves the
// management record untouched in setBaseInfo. Both members have to be set before action, as the
// methods it calls read them.
bool AssistFileReader::actionTaking(XcsXmlNode& section, int kind)
{
    m_takingMode = kind;
    m_taking = true;
    action(section, kind == 0);
    return true;
}

// The first photo folder found is kept for later calls. A search without a result is not kept, so
// it is repeated the next time.
brisco::TreeNode* AssistFileReader::getBaseNode()
{
    if (!m_baseNode) {
        brisco::PelnaIDFilter filter(PHOTO_FOLDER, true);
        brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
        m_baseNode = walk.getNext();
    }
    return m_baseNode;
}

IPelna* AssistFileReader::getIPelna(unsigned type)
{
    brisco::TreeNode* base = getBaseNode();
    if (!base || !base->getFirstChild())
        return nullptr;
    brisco::PelnaIDFilter filter(type, true);
    brisco::NodeIterator walk(base->getFirstChild(), true, &filter);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

// skip counts the matches to pass over: 0 gives the first record, 2 the third. Nodes without an
// object are not counted.
PelnaXmlData* AssistFileReader::findPelnaXmlData(brisco::TreeNode* below, unsigned type, unsigned skip)
{
    if (!below)
        return nullptr;
    brisco::PelnaIDFilter filter(type, true);
    brisco::NodeIterator walk(below, true, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        if (!node->getReference())
            continue;
        if (skip-- == 0)
            return getPelnaXmlData(node->getReference()->getID());
    }
    return nullptr;
}

// Returns the object's id, with 0 for not found, which callers take as the sign to register the
// file. A node is compared before its children and later siblings, so the first match in tree
// order wins.
unsigned AssistFileReader::IsExistFile(IPelna* folder, const std::string& path, unsigned type)
{
    if (!folder || !folder->getTreeMainRef())
        return 0;
    brisco::PelnaIDFilter filter(type, true);
    // Only what lies below the folder: an iterator would go on past its end.
    const std::function<unsigned(brisco::TreeNode*)> find = [&](brisco::TreeNode* parent) -> unsigned {
        for (brisco::TreeNode* node = parent->getFirstChild(); node; node = node->getNextSibling()) {
            IPelna* object = node->getReference();
            if (filter.isMatch(*node) && object && object->hasRole(brisco::ROLE_REALFILE) &&
                rules_photo_100::photoxml::sameName(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath(), path))
                return object->getID();
            if (const unsigned found = find(node))
                return found;
        }
        return 0;
    };
    return find(folder->getTreeMainRef());
}

std::string AssistFileReader::getElementTextByTagName(const XcsXmlNode& node, const std::string& tag, bool report)
{
    XcsXmlNodeList found = node.getElementsByTagName(tag);
    if (found.getLength() > 0 && !found.item(0).getFirstChild().isNull())
        return found.item(0).getFirstChild().getValue();
    if (report)
        tarnel::XmlReadHelper::ReadXmlElementError(tag);
    return std::string();
}

bool AssistFileReader::setBaseInfo(XcsXmlNode& node, bool overwrite)
{
    if (m_taking && m_takingMode == 1)
        return true;
    PelnaXmlData* record = findPelnaXmlData(getBaseNode(), PHOTO_XML, 0);
    if (!record)
        return false;
    setNodeValues(node, record, overwrite, false);

    // This works on the record, so it comes after the values have been stored in it.
    veltro::settleGuidelineStandard(*record);
    return true;
}

// Stores the text of the node's direct children; empty ones and those that start with another
// element are passed over. Without overwrite a value is taken only where the record has none. On
// success the caller's node is moved on to the next sibling.
bool AssistFileReader::setPhotoBaseData(XcsXmlNode& node, bool overwrite)
{
    IPelna* management = rules_photo_100::firstOfType(PHOTO_XML);
    PelnaXmlData* record = management ? getPelnaXmlData(management->getID()) : nullptr;
    if (!record)
        return false;
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        XcsXmlNode text = child.getFirstChild();
        if (text.isNull() || text.getNodeType() != XcsXmlNode::TEXT_NODE)
            continue;
        if (overwrite || record->getData(child.getValue()).empty())
            record->setData(child.getValue(), text.getValue());
    }
    node = node.getNextSibling();
    return true;
}

void AssistFileReader::setLogOutput(PelnaXmlData* data, const std::string& element)
{
    if (!data || !data->getSchemaMaster())
        return;
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return;
    std::string target;
    if (data->hasRole(brisco::ROLE_CONTROLFILE)) {
        target = data->getSchemaMaster()->getXMLName();
    } else {
        const std::string nameElement = schema.getElementName(data->getSectionType(), SPECIAL_FILE_NAME);
        target = data->getData(nameElement);
    }
    logInformation(frameworkText(OVERWRITE_TITLE),
                   veltro::formatString(frameworkText(OVERWRITTEN_TEXT).c_str(), target.c_str(), element.c_str()));
}

// Moves the node to where the walk continues: the next sibling, or else the sibling after its
// parent. True is given only for a "photodata" without a next sibling. The node may be null
// afterwards with false returned, so the caller must test it before use.
bool AssistFileReader::checkEnd(XcsXmlNode& node)
{
    XcsXmlNode next = node.getNextSibling();
    if (!next.isNull()) {
        node = next;
        return false;
    }
    if (node.getValue() == "photodata")
        return true;
    if (node.getValue() == "請負者説明文") {
        node = next;
        return false;
    }
    XcsXmlNode parent = node.getParentNode();
    node = parent.isNull() ? XcsXmlNode() : parent.getNextSibling();
    return false;
}

void AssistFileReader::logAlreadyRegistered(const std::string& path)
{
    logInformation(veltro::loadShortName(FILE_REGISTER, FRAMEWORK),
                   veltro::formatString(frameworkText(ALREADY_REGISTERED_TEXT).c_str(), path.c_str()));
}

bool AssistFileReader::setPicFileData(XcsXmlNode photo, bool overwrite)
{
    IPelna* pic = rules_photo_100::firstOfType(PIC_FOLDER);
    if (!pic)
        return false;
    XcsXmlNode filepath = photo.getFirstChild();
    // A photo without a path has no file to register, which is no failure: it is passed over.
    if (filepath.isNull() || filepath.getFirstChild().isNull())
        return true;
    const std::string path = textOf(filepath);
    brisco::TreeNode* picNode = pic->getTreeMainRef();
    brisco::TreeNode* photoFolderNode = picNode ? picNode->getParentNode() : nullptr;
    IPelna* photoFolder = photoFolderNode ? photoFolderNode->getReference() : nullptr;
    // The search starts at the parent of the picture folder, so a photo registered elsewhere below
    // that parent is found as well and not registered twice.
    unsigned id = IsExistFile(photoFolder, path, PHOTO_FILE);
    if (id == 0) {
        if (!doPicFileRegister(pic, path, id))
            return false;
    } else if (m_taking) {
        logAlreadyRegistered(path);
    }
    setPicFileData(id, filepath, overwrite);
    return true;
}

bool AssistFileReader::setPicFileData(unsigned& id, XcsXmlNode filepath, bool overwrite)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    if (!record || !schemaReadable(*record))
        return false;
    XcsXmlNode photo = filepath.getParentNode();
    IPelna* object = objectOf(id);
    // Has to come before setNodeValues, which would otherwise store the name as read. The outcome
    // is logged after the values are in.
    const Reconciled reconciled = reconcileName(*record, object, photo);
    XcsXmlNode values = filepath;
    setNodeValues(values, record, overwrite, true);
    logOutcome(reconciled);
    for (XcsXmlNode child = filepath.getNextSibling(); !child.isNull(); child = child.getNextSibling())
        if (isNamed(child, DRAWING_RECORD))
            setDraData(object, child.getFirstChild(), overwrite);
    return true;
}

// Decides between the name read, the name stored and the name newly worked out. With
// "P0000005.JPG" stored and "P0000003.JPG" read, the stored one wins as Kept, because 0000005 is
// higher. With nothing stored, a new name with the same head and a higher number replaces the one
// read. Otherwise the name read stands and the outcome is None, unless the object could not be
// named.
AssistFileReader::Reconciled AssistFileReader::reconcileName(PelnaXmlData& data, IPelna* object, XcsXmlNode record)
{
    Reconciled result;
    result.element = nameElementOf(data);
    if (result.element.empty())
        return result;
    XcsXmlNodeList found = record.getElementsByTagName(result.element);
    if (found.getLength() == 0)
        return result;
    XcsXmlNode read = found.item(0);
    result.read = textOf(read);
    const std::string newName = NamingRule(getIRule()).updateImageFileName(object);
    const std::string current = data.getData(result.element);
    // A new name of another length means that the object could not be named; the name read is then
    // emptied, even if the record holds one.
    if (newName.size() != NAME_LENGTH) {
        setText(read, std::string());
        result.outcome = Outcome::Cleared;
    } else if (!current.empty()) {
        if (serialPart(current) > serialPart(result.read)) {
            setText(read, current);
            result.stored = current;
            result.outcome = Outcome::Kept;
        }
    } else {
        std::string newHead, newNumber, readHead, readNumber;
        divideName(newName, newHead, newNumber);
        divideName(result.read, readHead, readNumber);
        // The heads must agree apart from upper and lower case, so that numbers of different
        // series are not compared.
        if (newHead.size() == readHead.size() && cp932::equalsNoCase(newHead, readHead) && newNumber > readNumber) {
            setText(read, newName);
            result.stored = newName;
            result.outcome = Outcome::New;
        }
    }
    return result;
}

void AssistFileReader::logOutcome(const Reconciled& reconciled)
{
    switch (reconciled.outcome) {
    case Outcome::Kept:
    case Outcome::New:
        logInformation("更新", veltro::formatString("%s\"%s\"は\"%s\"として取込みました。", reconciled.element.c_str(),
                                                     reconciled.read.c_str(), reconciled.stored.c_str()));
        break;
    case Outcome::Cleared:
        logInformation("警告", veltro::formatString("%s\"%s\"は命名できませんでした。", reconciled.element.c_str(),
                                                     reconciled.read.c_str()));
        break;
    case Outcome::None:
        break;
    }
}

// first is the first child of a drawing's group, and the path is expected in the element right
// after it.
bool AssistFileReader::setDraData(IPelna* photo, XcsXmlNode first, bool overwrite)
{
    if (first.isNull())
        return false;
    // The group is the scope for the name search in reconcileName, which takes the first match
    // below the node it is given.
    XcsXmlNode group = first.getParentNode();
    const std::string path = textOf(first.getNextSibling());
    // A drawing group that names no file (the writer leaves an empty one) holds nothing to read.
    if (path.empty())
        return true;
    IPelna* dra = getIPelna(DRA_FOLDER);
    unsigned id = IsExistFile(dra, path, DRAWING_FILE);
    // A new drawing is related inside doDraRegister. One that is there already is related by the
    // last branch, but not while taking, where it is just logged.
    if (id == 0) {
        doDraRegister(photo, path, id);
    } else if (m_taking) {
        logAlreadyRegistered(path);
    } else if (!draRelater(photo->getID(), id)) {
        return false;
    }
    PelnaXmlData* record = id ? getPelnaXmlData(id) : nullptr;
    if (!record || !schemaReadable(*record))
        return false;
    const Reconciled reconciled = reconcileName(*record, objectOf(id), group);
    XcsXmlNode values = first;
    setNodeValues(values, record, overwrite, true);
    logOutcome(reconciled);
    return true;
}

bool AssistFileReader::doDraRegister(IPelna* photo, std::string path, unsigned& id)
{
    IPelna* dra = rules_photo_100::firstOfType(DRA_FOLDER);
    if (!dra)
        return false;
    // If registering fails, the file may already be known in the folder, so it is looked up there
    // before giving up. Either way the drawing is then related to the photo.
    if (!draRegister(dra, path, id) && !findDraFile(dra, path, id))
        return false;
    return draRelater(photo->getID(), id);
}

bool AssistFileReader::draRegister(IPelna* folder, std::string path, unsigned& id)
{
    return rules_photo_100::registerFile(folder, path, id);
}

bool AssistFileReader::draRelater(unsigned photoId, unsigned drawingId)
{
    return rules_photo_100::relateFiles(photoId, drawingId);
}

bool AssistFileReader::findDraFile(IPelna* folder, std::string path, unsigned& id)
{
    return rules_photo_100::findRegisteredFile(folder, path, id);
}

bool AssistFileReader::doUnregFileRegister(IPelna* folder, std::string path, unsigned& id)
{
    return draRegister(folder, path, id);
}

bool AssistFileReader::doPicFileRegister(IPelna* folder, std::string path, unsigned& id)
{
    return draRegister(folder, path, id);
}

// The walk goes down to the first "付加情報" and from there along its siblings. It expects a detached
// copy, as action gives it: in the section itself, checkEnd could lead it out of "unreg" into the
// elements that follow.
bool AssistFileReader::setUnregData(XcsXmlNode unreg)
{
    IPelna* dra = rules_photo_100::firstOfType(DRA_FOLDER);
    if (!dra)
        return false;
    XcsXmlNode at = unreg;
    while (!at.isNull()) {
        if (at.getFirstChild().isNull()) {
            if (checkEnd(at))
                return true;
        } else if (isNamed(at, DRAWING_RECORD)) {
            const std::string path = textOf(at.getFirstChild().getNextSibling());
            unsigned id = path.empty() ? 0 : IsExistFile(dra, path, DRAWING_FILE);
            if (path.empty()) {
                // nothing to register for a drawing without a file
            } else if (id == 0) {
                // Only a newly registered drawing gets its values from here; one that is already
                // in the folder keeps its record as it is.
                if (!doUnregFileRegister(dra, path, id) || !setUnregFileData(id, at.getFirstChild()))
                    return false;
            } else if (m_taking) {
                logAlreadyRegistered(path);
                if (m_takingMode == 1)
                    return true;
            }
            at = at.getNextSibling();
        } else {
            at = at.getFirstChild();
        }
    }
    return true;
}

bool AssistFileReader::setUnregFileData(unsigned& id, XcsXmlNode node)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    if (!record)
        return false;
    // An element without content is skipped, so it does not empty a value the record already has.
    for (XcsXmlNode each = node; !each.isNull(); each = each.getNextSibling()) {
        XcsXmlNode first = each.getFirstChild();
        if (!first.isNull())
            record->setData(each.getValue(), first.getValue());
    }
    return true;
}

bool AssistFileReader::setDraFileData(unsigned& id, XcsXmlNode node, std::string, std::string)
{
    return setUnregFileData(id, node);
}

}  // namespace rules_photo_300
