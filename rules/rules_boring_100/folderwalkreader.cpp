/*
 * Walks a management file element by element: the software group and the comments go to the
 * management file's object, each record to the object of the file it names, which is registered
 * first. One cursor node runs through the walk; a step handler moves it past what it has read, and
 * checkEnd moves it on where none did. A whole read then adds the medium numbers.
 * createConvertList instead splits the file into section documents for a conversion, which this
 * class's own readConvertFile refuses.
 */
#include "rules/rules_boring_100/folderwalkreader.h"

#include <list>
#include <memory>
#include <vector>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/elementruns.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/files.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"
#include "rules/rules_boring_100/imagereader.h"
#include "rules/rules_boring_100/sectionreadsteps.h"

namespace rules_boring_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using sectionread::sameName;

namespace {

constexpr const char* SOFTWARE_GROUP = "ソフトウェア情報";
constexpr const char* COMMENT = "コメント";

bool hasText(const XcsXmlNode& node)
{
    const XcsXmlNode first = node.getFirstChild();
    return !first.isNull() && first.getNodeType() == XcsXmlNode::TEXT_NODE;
}

}  // namespace

// Each element is stored after its children, and nodes that are not elements are passed over. The
// stop test comes before both, so the element that meets it is not stored.
XcsXmlNode fillSectionDocument(XcsXmlNode node, XcsXmlDOMDocument& document, bool recursive,
                               const std::function<bool(const XcsXmlNode&)>& stop)
{
    XcsXmlNode found;
    for (XcsXmlNode cur = node; !cur.isNull(); cur = cur.getNextSibling()) {
        if (cur.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        if (stop(cur))
            return cur;
        if (recursive)
            found = fillSectionDocument(cur.getFirstChild(), document, recursive, stop);
        brisco::storeSectionValue(cur, document);
    }
    return found;
}

FolderWalkReader::~FolderWalkReader() = default;

IPelna* FolderWalkReader::firstOfType(unsigned typeId)
{
    return sectionread::firstOfType(getHierarchy(), typeId);
}

XcsXmlNode FolderWalkReader::SetChildData(XcsXmlNode node, XcsXmlDOMDocument& document, bool recursive)
{
    const std::string record = reading().record;
    return fillSectionDocument(node, document, recursive,
                               [&record](const XcsXmlNode& at) { return sameName(at.getValue(), record); });
}

// Moves to the next sibling, or else to the parent's next sibling; true means the root itself was
// reached. With A and B below the root, A leads to B, and B, the last, leads to the root's next
// sibling; when that is null, the walk's loop ends.
bool FolderWalkReader::checkEnd(XcsXmlNode& node)
{
    if (!node.getNextSibling().isNull()) {
        node = node.getNextSibling();
        return false;
    }
    if (sameName(node.getValue(), reading().root))
        return true;
    const XcsXmlNode parent = node.getParentNode();
    node = parent.isNull() ? XcsXmlNode() : parent.getNextSibling();
    return false;
}

void FolderWalkReader::walk(XcsXmlNode node, bool overwrite, const std::string& xmlPath,
                            const brisco::ReadFileMap* files)
{
    while (!node.isNull()) {
        if (node.getFirstChild().isNull()) {
            if (checkEnd(node))
                return;
            continue;
        }
        // On an element getValue answers its name, on a text node its text.
        const std::string name = node.getValue();
        bool step = true;
        // A handler that answers true has moved node past what it read. One that answers false
        // must leave node where it was, because checkEnd below moves it on; a second move would
        // skip an element.
        if (sameName(name, SOFTWARE_GROUP))
            step = setBaseData(node, overwrite);
        else if (sameName(name, reading().record))
            step = setRecord(node, xmlPath, files);
        else if (sameName(name, COMMENT))
            step = setCommentData(node);
        else
            node = node.getFirstChild();
        if (!step) {
            // A failing element is reported under the management file and passed by.
            reportReadFailure(reading().baseType);
            if (checkEnd(node))
                return;
        }
    }
}

bool FolderWalkReader::setBaseData(XcsXmlNode& node, bool overwrite)
{
    IPelna* management = firstOfType(reading().baseType);
    PelnaXmlData* data = management ? getPelnaXmlData(management->getID()) : nullptr;
    if (!data)
        return false;
    // Only this group follows the request's overwrite flag: record values are stored with true,
    // comments through setData.
    brisco::elementruns::storeSiblings(*data, node.getFirstChild(), overwrite);
    node = node.getNextSibling();
    return true;
}

bool FolderWalkReader::setRecord(XcsXmlNode& record, const std::string& xmlPath, const brisco::ReadFileMap* files)
{
    IPelna* folder = firstOfType(reading().folderType);
    if (!folder)
        return false;
    const std::string tag = getFileNameTag(reading().recordType);
    if (tag.empty())
        return false;
    const XcsXmlNodeList names = record.getElementsByTagName(tag);
    if (names.getLength() == 0)
        return false;
    const XcsXmlNode element = names.item(0);
    // A record with an empty file name is reported by its element and counts as handled: record is
    // moved on and true answered, so walk does not report the management file as well.
    if (!hasText(element) || element.getFirstChild().getValue().empty()) {
        record = record.getNextSibling();
        tarnel::XmlReadHelper::ReadXmlElementError(tag);
        return true;
    }
    const std::string fileName = element.getFirstChild().getValue();
    std::string path;
    // The files found by a whole read come first, as a record's file may lie on another medium.
    // Failing that, it is looked for beside the management file; xmlPath is that file's place on
    // the medium, not the copy in the read folder.
    if (const brisco::READFILE_INFO* listed =
            brisco::imagereadfiles::findReadFile(files, pelna::path::join(reading().folder, fileName)))
        path = listed->path;
    // A name that leaves the folder registers nothing.
    if (path.empty())
        path = fileBeside(pelna::path::parent(xmlPath), "", fileName);
    unsigned objectId = 0;
    if (path.empty() || !doFileRegister(folder, path, objectId))
        return false;
    // Relating and storing come after the registration because both work with the id it gives.
    if (!relateRecordFile(fileName, objectId))
        return false;
    return setRecordData(objectId, record);
}

// An exception becomes false here, so a file that cannot be registered costs its own record and
// the walk goes on; let through, it would end the whole read. An id of 0 counts as a failure too.
bool FolderWalkReader::doFileRegister(IPelna* folder, std::string path, unsigned& objectId)
{
    try {
        return sectionread::registerReadFile(folder, path, objectId) && objectId != 0;
    } catch (...) {
        return false;
    }
}

// A hook for derived readers, run between registering and storing; false keeps the record's values
// from being stored.
bool FolderWalkReader::relateRecordFile(const std::string&, unsigned)
{
    return true;
}

bool FolderWalkReader::setRecordData(unsigned objectId, XcsXmlNode& record)
{
    PelnaXmlData* data = getPelnaXmlData(objectId);
    if (!data || !data->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    // Values after a nested group, at the record's level, are not reached.
    XcsXmlNode cur = record.getFirstChild();
    // In a record holding a name and then a group of x and y, the name is stored, the group has no
    // text of its own so the cursor goes down to x, and after y it is null.
    while (!cur.isNull()) {
        if (cur.getNodeType() != XcsXmlNode::ELEMENT_NODE || cur.getFirstChild().isNull()) {
            cur = cur.getNextSibling();
        } else if (!hasText(cur)) {
            cur = cur.getFirstChild();
        } else {
            brisco::elementruns::store(*data, cur, true);
            cur = cur.getNextSibling();
        }
    }
    record = record.getNextSibling();
    return true;
}

bool FolderWalkReader::setCommentData(XcsXmlNode& node)
{
    IPelna* management = firstOfType(reading().baseType);
    PelnaXmlData* data = management ? getPelnaXmlData(management->getID()) : nullptr;
    if (!data)
        return false;
    const std::string name = node.getValue();
    std::list<std::string> values;
    // The run ends at a sibling with another name or without children. Two comments a and b in a
    // row give one list of two values, stored in one call, and node is left behind them. An
    // element whose first child is not text keeps its place as an empty value.
    while (!node.isNull() && !node.getFirstChild().isNull() && sameName(node.getValue(), name)) {
        values.push_back(hasText(node) ? node.getFirstChild().getValue() : std::string());
        node = node.getNextSibling();
    }
    const bool endedAtEmpty = !node.isNull() && node.getFirstChild().isNull() && sameName(node.getValue(), name);
    // A run that starts at an empty element stores nothing and leaves the object's data alone.
    if (!endedAtEmpty || !values.empty())
        data->setData(name, values);
    return true;
}

void FolderWalkReader::addMediaRoleToAll(brisco::ReadFileMap& files)
{
    brisco::TreeNode* root = getHierarchy()->getRoot();
    brisco::TreeNode* boring = nullptr;
    for (brisco::TreeNode* child = root ? root->getFirstChild() : nullptr; child && !boring;
         child = child->getNextSibling())
        if (child->getReference() && child->getReference()->getType().pelnaID == 5000)
            boring = child;
    brisco::TreeNode* folder = nullptr;
    for (brisco::TreeNode* child = boring ? boring->getFirstChild() : nullptr; child && !folder;
         child = child->getNextSibling())
        if (child->getReference() && child->getReference()->getType().pelnaID == reading().folderType)
            folder = child;
    // readAllImage catches this, reports the failure and answers false.
    if (!folder)
        throw brisco::PelnaCoreException();
    brisco::PelnaIDFilter filter(reading().recordType, true);
    addMediaNumbers(folder, filter, files);
}

bool FolderWalkReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    const std::string copy = copyToReadFolder(path);
    if (copy.empty())
        return false;
    // Parsed outside the try, so an exception from the parse goes to the caller and does not pass
    // through reportFailure.
    std::unique_ptr<XcsXmlDOMDocument> source(tarnel::XmlReadHelper::XmlValidateRead(copy));
    try {
        walk(source->getDocument().getDocumentElement(), info && info->flag, path, nullptr);
        return true;
    } catch (...) {
        reportFailure();
        return false;
    }
}

bool FolderWalkReader::readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files,
                                    unsigned, unsigned)
{
    getHierarchy();
    copyDTD(workRoot);
    const std::string relative = pelna::path::join(reading().folder, getXMLName());
    const std::string work = pelna::path::join(workRoot, relative);
    // A medium without the management file holds nothing of the folder.
    if (GetFileAttributes(work.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    std::unique_ptr<XcsXmlDOMDocument> source(tarnel::XmlReadHelper::XmlValidateRead(work));
    try {
        walk(source->getDocument().getDocumentElement(), true, pelna::path::join(sourceRoot, relative), &files);
        // The numbers are for the record objects below the folder, so the walk has to register
        // those first.
        addMediaRoleToAll(files);
        return true;
    } catch (...) {
        reportFailure();
        return false;
    }
}

bool FolderWalkReader::createConvertList(std::string path, ConvertList& list)
{
    const std::string copy = copyToReadFolder(path);
    std::unique_ptr<XcsXmlDOMDocument> source(tarnel::XmlReadHelper::XmlValidateRead(copy));
    try {
        brisco::SchemaMaster* schema = getSchemaMaster();
        if (!schema)
            throw brisco::PelnaCoreException();
        const XcsXmlNode root = source->getDocument().getDocumentElement();
        std::unique_ptr<brisco::MasterDocument> base = brisco::newSectionDocument(*schema, reading().baseType);
        // True with the list still empty: FolderImageReader::readConvertFile answers an empty list
        // with its message that conversion is not possible.
        if (!base)
            return true;
        XcsXmlNode top = base->getDocument().getDocumentElement();
        if (!top.isNull() && top.getValue() != reading().root) {
            const XcsXmlNodeList named = top.getElementsByTagName(reading().root);
            top = named.getLength() > 0 ? named.item(0) : XcsXmlNode();
        }
        if (!top.isNull())
            top.setAttribute("DTD_version", root.getAttribute("DTD_version"));
        // Records are held back until the base is filled, so the list starts with the base and
        // keeps the records in file order: a file with two records gives base, record, record.
        std::vector<XcsXmlNode> records;
        for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
                continue;
            if (sameName(child.getValue(), reading().record))
                records.push_back(child);
            else if (sameName(child.getValue(), COMMENT))
                // The comments are a run of one name: stored whole, once, and passed over.
                brisco::storeSectionValue(child, *base);
            else
                SetChildData(child.getFirstChild(), *base, true);
        }
        // This method gives up ownership here; the document goes with the list entry.
        list.emplace_back(base.release(), reading().baseType);
        for (const XcsXmlNode& record : records) {
            std::unique_ptr<brisco::MasterDocument> section = brisco::newSectionDocument(*schema, reading().recordType);
            if (!section)
                continue;
            SetChildData(record.getFirstChild(), *section, true);
            list.emplace_back(section.release(), reading().recordType);
        }
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        // A core exception, such as the one for a missing schema master, reaches the caller; other
        // exceptions become false.
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

bool FolderWalkReader::convertsOlderMedia()
{
    return false;
}

// Refuses with a message without looking at the list; a derived reader that can convert has to
// override this.
bool FolderWalkReader::readConvertFile(ConvertList&, std::string, bool)
{
    MessageBox(nullptr, "平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。", "", MB_OK | MB_ICONWARNING);
    return false;
}

}  // namespace rules_boring_100
