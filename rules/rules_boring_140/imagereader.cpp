/*
 * Turns boring records into two kinds of result. setBoringFileData copies one record into an
 * already registered boring, then fills its data-sheet folders, then registers its logs and
 * drawings. createConvertList works on a copy of the file and builds separate section documents:
 * the base section goes into the list first, then addBoringSections adds the sections of one
 * boring after another. Both paths tell logs and drawings from the other values by the two element
 * names below.
 */
#include "rules/rules_boring_140/imagereader.h"

#include <memory>
#include <vector>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/folderwalkreader.h"
#include "rules/rules_boring_100/sectionreadsteps.h"
#include "rules/rules_boring_130/relate.h"
#include "rules/rules_boring_140/commondata.h"
#include "rules/rules_boring_140/nodevalues.h"

namespace rules_boring_140 {

using namespace rules_boring_100;
using sectionread::sameName;

namespace {

constexpr const char* LOG_ELEMENT = "電子柱状図";
constexpr const char* DRAWING_ELEMENT = "電子簡略柱状図";
constexpr const char* VERSION_ATTRIBUTE = "DTD_version";

// Serves as the stop test of fillSectionDocument and as a loop condition; a null node answers
// false, so a walk that runs off the end stops.
bool isLogOrDrawing(const XcsXmlNode& node)
{
    return !node.isNull() && (sameName(node.getValue(), LOG_ELEMENT) || sameName(node.getValue(), DRAWING_ELEMENT));
}

// The sections of one kind (logs or drawings) from `at` on, one document each; `at` ends on the
// first element of another name.
void addRecordSections(brisco::SchemaMaster& schema, XcsXmlNode& at, const char* element, unsigned type,
                       ImageReader& reader, brisco::IImageReader::ConvertList& list)
{
    // `at` is the caller's own node, so the call for drawings goes on where the one for logs
    // ended: with two logs and a drawing, the first call adds two sections and leaves `at` on the
    // drawing.
    for (; !at.isNull() && at.getNodeType() == XcsXmlNode::ELEMENT_NODE && sameName(at.getValue(), element);
         at = at.getNextSibling()) {
        std::unique_ptr<brisco::MasterDocument> section = brisco::newSectionDocument(schema, type);
        if (!section)
            continue;
        reader.SetChildData(at.getFirstChild(), *section, true);
        list.emplace_back(section.release(), type);
    }
}

}  // namespace

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("1.40");
}

bool ImageReader::readConvertFile(ConvertList&, std::string, bool)
{
    // Nothing was read: the read does not end as if it had.
    MessageBox(nullptr, "平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。", "", MB_OK | MB_ICONWARNING);
    return false;
}

bool ImageReader::setNodeValues(const XcsXmlNode& node, brisco::PelnaXmlData* data, bool overwrite, bool recursive)
{
    return copyNodeValues(node, data, overwrite, recursive);
}

// `node` moves to the next sibling only on success. When a log or drawing cannot be registered it
// stays on this record, the failure is reported, and the values already set remain.
bool ImageReader::setBoringFileData(std::string xmlPath, unsigned& objectId, XcsXmlNode& node)
{
    brisco::PelnaXmlData* data = getPelnaXmlData(objectId);
    brisco::IPelna* boring = getIPelna(objectId);
    if (!data || !boring || !data->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    setNodeValues(node.getFirstChild(), data, true, true);
    // Comes after the value copy, since the folders take their items from the boring's record.
    rules_boring_130::fillDataSheetFolders(boring, COMMON_DATA);
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        const std::string name = child.getValue();
        if (sameName(name, LOG_ELEMENT) || sameName(name, DRAWING_ELEMENT)) {
            const unsigned type = sameName(name, LOG_ELEMENT) ? LOG_FILE : DRA_FILE;
            if (!setRegData(type, xmlPath, boring, child)) {
                reportReadFailure(type);
                return false;
            }
        }
    }
    node = node.getNextSibling();
    return true;
}

XcsXmlNode ImageReader::SetChildData(XcsXmlNode node, XcsXmlDOMDocument& document, bool recursive)
{
    return fillSectionDocument(node, document, recursive, isLogOrDrawing);
}

void ImageReader::addBoringSections(brisco::SchemaMaster& schema, const XcsXmlNode& record, ConvertList& list)
{
    std::unique_ptr<brisco::MasterDocument> boring = brisco::newSectionDocument(schema, BED_FILE);
    if (!boring)
        return;
    XcsXmlNode stop = SetChildData(record.getFirstChild(), *boring, true);
    // The values that follow the logs and drawings (the boring's comments) belong to it as well.
    XcsXmlNode after = stop;
    // With values, log, log, drawing, comment as children, `stop` is the first log and `after`
    // ends on the comment, which is then added. Without a comment `after` stays on the last
    // drawing, where the fill ends at once and adds nothing.
    while (isLogOrDrawing(after) && !after.getNextSibling().isNull())
        after = after.getNextSibling();
    SetChildData(after, *boring, true);
    list.emplace_back(boring.release(), BED_FILE);
    addRecordSections(schema, stop, LOG_ELEMENT, LOG_FILE, *this, list);
    addRecordSections(schema, stop, DRAWING_ELEMENT, DRA_FILE, *this, list);
}

bool ImageReader::createConvertList(std::string path, ConvertList& list)
{
    getHierarchy();
    const std::string work = brisco::imagereadfiles::readFolder("BORING");
    if (work.empty())
        return false;
    const std::string copy = copyXML(work, path);
    copyDTD(work);
    std::unique_ptr<XcsXmlDOMDocument> source(tarnel::XmlReadHelper::XmlValidateRead(copy));
    try {
        brisco::SchemaMaster* schema = getSchemaMaster();
        // A missing schema leaves as an exception, not as false: the first handler below passes it
        // on.
        if (!schema)
            throw brisco::PelnaCoreException();
        const XcsXmlNode root = source->getDocument().getDocumentElement();
        std::unique_ptr<brisco::MasterDocument> base = brisco::newSectionDocument(*schema, BORING_XML);
        if (!base)
            return true;
        XcsXmlNode top = base->getDocument().getDocumentElement();
        // The BORING element may be the document element itself or lie below it; when neither
        // holds, `top` is null and no version is set.
        if (!top.isNull() && top.getValue() != "BORING") {
            const XcsXmlNodeList named = top.getElementsByTagName("BORING");
            top = named.getLength() > 0 ? named.item(0) : XcsXmlNode();
        }
        if (!top.isNull())
            top.setAttribute(VERSION_ATTRIBUTE, root.getAttribute(VERSION_ATTRIBUTE));
        // The records are only gathered in this walk and split later, because the base section has
        // to be complete and first in the list before a boring is added.
        std::vector<XcsXmlNode> records;
        for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
                continue;
            if (sameName(child.getValue(), "ボーリング情報"))
                records.push_back(child);
            else if (sameName(child.getValue(), "コメント"))
                // The comments are a run of one name: stored whole, once, and passed over.
                brisco::storeSectionValue(child, *base);
            else
                SetChildData(child.getFirstChild(), *base, true);
        }
        // release empties `base`, so no value may be stored into it after this line.
        list.emplace_back(base.release(), BORING_XML);
        for (const XcsXmlNode& record : records)
            addBoringSections(*schema, record, list);
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        // Core errors go up to the caller as a new exception with the same text; any other ends in
        // a plain false.
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

}  // namespace rules_boring_140
