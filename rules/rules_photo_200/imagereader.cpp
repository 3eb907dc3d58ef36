/*
 * Brings a photo folder into the project along two routes that share the same storing methods. In
 * direct reading, readElements takes the blocks under the root, and setPicData walks through one
 * photo and passes its drawing groups to setDraFileData. In conversion, createConvertList cuts the
 * file into one document per record and readConvertFile later reads that list. The order of the
 * list carries meaning: a drawing has no reference to its photo and is attached to the photo read
 * most recently before it.
 */
#include "rules/rules_photo_200/imagereader.h"

#include <list>
#include <memory>
#include <vector>

#include "core/masters/schemamaster.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "rules/rules_photo_100/photocommands.h"
#include "rules/rules_photo_100/photorecords.h"
#include "rules/rules_photo_100/photoxml.h"
#include "rules/rules_photo_100/phototypes.h"
#include "rules/rules_photo_200/assistfilereader.h"
#include "rules/rules_photo_200/basevalues.h"
#include "rules/rules_photo_200/libraryids.h"

namespace rules_photo_200 {

using brisco::IPelna;
using namespace rules_photo_100;
using photoxml::firstElement;
using photoxml::holdsText;
using photoxml::sameName;
using photoxml::textOf;

namespace {

using photo200ids::DRAWING_RECORD;
using photo200ids::VERSION_ATTRIBUTE;

using Section = std::unique_ptr<brisco::MasterDocument>;

// Logs the failure and returns, so that the callers go on with the next element. They pass a type
// number such as PHOTO_FILE, not the id of a single object.
void reportFailure(unsigned pelnaId)
{
    tarnel::XmlReadHelper::ReadXmlSeriousError("PelnaID=" + std::to_string(pelnaId));
}

bool holdsChildElement(const XcsXmlNode& node)
{
    return !firstElement(node.getFirstChild()).isNull();
}

// The element after `node` in document order inside `top`; null past its last descendant.
XcsXmlNode nextWithin(XcsXmlNode node, const XcsXmlNode& top)
{
    // Goes up as long as there is no following element and stops at `top`. From the last element
    // of a group it therefore reaches the element after that group, and from the last element of
    // the photo it answers null, which ends the walk in setPicData.
    while (!node.isNull() && node != top) {
        const XcsXmlNode next = firstElement(node.getNextSibling());
        if (!next.isNull())
            return next;
        node = node.getParentNode();
    }
    return XcsXmlNode();
}

}  // namespace

std::string ImageReader::schemaVersion()
{
    return "2.0";
}

std::string ImageReader::dtdVersion()
{
    return "02";
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& section)
{
    AssistFileReader reader(getIRule());
    // Without `info` the section is read in the mode that keeps existing values.
    return reader.action(section, info && info->flag);
}

void ImageReader::readElements(XcsXmlNode root, bool overwrite, const std::string& xmlPath)
{
    // Only the direct children of the root are considered, and names not listed here are passed
    // over. A failed block is reported and does not stop the ones after it.
    for (XcsXmlNode child = firstElement(root.getFirstChild()); !child.isNull();
         child = firstElement(child.getNextSibling())) {
        const std::string name = child.getValue();
        if (sameName(name, "基礎情報") || sameName(name, "ソフトウェア情報")) {
            if (!setPhotoBaseData(child, overwrite))
                reportFailure(PHOTO_XML);
        } else if (sameName(name, "工事情報")) {
            if (!setConstData(child, overwrite))
                reportFailure(PHOTO_XML);
        } else if (sameName(name, photoxml::PHOTO)) {
            if (!setPicFileData(child, xmlPath))
                reportFailure(PHOTO_FILE);
        }
    }
}

bool ImageReader::setPhotoBaseData(XcsXmlNode& block, bool overwrite)
{
    brisco::PelnaXmlData* record = recordOf(firstOfType(PHOTO_XML));
    if (!record)
        return false;
    readBaseValues(*record, block, overwrite, [this](unsigned occurrence) { return isRepeatData(occurrence); });
    return true;
}

bool ImageReader::setConstData(XcsXmlNode& block, bool overwrite)
{
    IPelna* control = firstOfType(PHOTO_XML);
    brisco::PelnaXmlData* record = control ? getPelnaXmlData(control->getID()) : nullptr;
    if (!record)
        return false;
    const XcsXmlNode first = firstElement(block.getFirstChild());
    if (first.isNull() || first.getFirstChild().isNull())
        return true;
    auto store = [&](const std::string& name, const std::string& value) {
        // An existing value survives unless `overwrite` is set, so without it the first non-empty
        // value of a name is the one kept.
        if (overwrite || record->getData(name).empty())
            record->setData(name, value);
    };
    for (XcsXmlNode c = first; !c.isNull(); c = firstElement(c.getNextSibling())) {
        // Covers plain elements and groups alike: text directly under `c` is stored under the name
        // of `c`, while an element inside it is stored under its own name. The group's name itself
        // is not needed for that.
        for (XcsXmlNode g = c.getFirstChild(); !g.isNull(); g = g.getNextSibling()) {
            if (g.getNodeType() == XcsXmlNode::TEXT_NODE)
                store(c.getValue(), g.getValue());
            else if (g.getNodeType() == XcsXmlNode::ELEMENT_NODE && holdsText(g))
                store(g.getValue(), textOf(g));
        }
    }
    return true;
}

bool ImageReader::setPicData(const std::string& xmlPath, unsigned id, XcsXmlNode& photo)
{
    brisco::PelnaXmlData* record = getPelnaXmlData(id);
    std::unique_ptr<brisco::SchemaMasterOperator> schema =
        record ? brisco::checker::openSchema(record->getSchemaMaster()) : nullptr;
    // Both the record and its schema are needed, because the schema decides below which elements
    // are skipped, name the image or repeat.
    if (!schema)
        return false;
    IPelna* object = getIPelna(id);
    XcsXmlNode cursor = firstElement(photo.getFirstChild());
    while (!cursor.isNull()) {
        if (holdsText(cursor)) {
            const std::string name = cursor.getValue();
            brisco::MasterData row = schema->getElement(name);
            // Tested before anything is stored, so an element marked this way changes neither the
            // image name nor the record.
            if (!row.isNull() && schema->isIncludeSpecial(row, SPECIAL_NOT_READ)) {
                cursor = nextWithin(cursor, photo);
                continue;
            }
            if (!row.isNull() && schema->isIncludeSpecial(row, SPECIAL_FILE_NAME) && object)
                object->setImageName(textOf(cursor));
            // For a repeated element the cursor comes back on the last one of the run, and the
            // common step below then leaves the run. An element unknown to the schema is stored as
            // a single value.
            if (!row.isNull() && isRepeatData(row.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toUInt()))
                setRepeatData(record, cursor);
            else
                record->setData(name, textOf(cursor));
            cursor = nextWithin(cursor, photo);
        } else if (sameName(cursor.getValue(), DRAWING_RECORD)) {
            // Keeps the position of the group for the step after it, independent of what the
            // called method does with its reference. The answer of that method is not used, so a
            // drawing that fails does not fail the photo.
            const XcsXmlNode group = cursor;
            setDraFileData(xmlPath, id, cursor);
            cursor = nextWithin(group, photo);
        } else if (holdsChildElement(cursor)) {
            // A group is entered rather than stored; its elements land in the record under their
            // own names, without a trace of the nesting.
            cursor = firstElement(cursor.getFirstChild());
        } else {
            cursor = nextWithin(cursor, photo);
        }
    }
    return true;
}

bool ImageReader::setRepeatData(brisco::PelnaXmlData* record, XcsXmlNode& element)
{
    const std::string name = element.getValue();
    std::list<std::string> values;
    XcsXmlNode last = element;
    // The run ends at the first sibling with another name or without content. For "a", "b", an
    // empty element and "c", the list holds only "a" and "b", and the cursor stays on "b".
    for (XcsXmlNode at = element; !at.isNull() && sameName(at.getValue(), name) && !at.getFirstChild().isNull();
         at = firstElement(at.getNextSibling())) {
        values.push_back(textOf(at));
        last = at;
    }
    // When not even the first element has content, the record is left as it was instead of
    // receiving an empty list.
    if (!values.empty())
        record->setData(name, values);
    element = last;
    return true;
}

// Finds the drawing's file by the name in the first child element, registers it for the photo and
// then fills its record. The position matters: whatever the first child is called, its text is
// taken as the file name, which is why readConvertFile puts its renamed element in the place of
// the old one.
bool ImageReader::setDraFileData(const std::string& xmlPath, unsigned photoId, XcsXmlNode& group)
{
    const XcsXmlNode first = firstElement(group.getFirstChild());
    const std::string name = textOf(first);
    if (name.empty()) {
        // Logs the name of the element found there, or the expected name when the group has no
        // child element at all.
        tarnel::XmlReadHelper::ReadXmlElementError(first.isNull() ? std::string("参考図ファイル名") : first.getValue());
        return true;
    }
    unsigned medium = 0;
    const std::string path = namedFile(xmlPath, photoxml::DRA_FOLDER_NAME, name, medium);
    unsigned id = 0;
    // Without a path nothing is registered, and without registration there is no valid id for the
    // two steps below.
    if (path.empty() || !doDraRegister(photoId, path, id))
        return false;
    setMediaNumber(id, medium);
    return setDraData(id, group);
}

bool ImageReader::setDraData(unsigned id, XcsXmlNode& group)
{
    brisco::PelnaXmlData* record = getPelnaXmlData(id);
    std::unique_ptr<brisco::SchemaMasterOperator> schema =
        record ? brisco::checker::openSchema(record->getSchemaMaster()) : nullptr;
    if (!schema)
        return false;
    // Stores direct children with text and replaces existing values without asking, as there is no
    // overwrite setting at this level. Nested elements are not entered.
    for (XcsXmlNode child = firstElement(group.getFirstChild()); !child.isNull();
         child = firstElement(child.getNextSibling())) {
        if (!holdsText(child))
            continue;
        brisco::MasterData row = schema->getElement(child.getValue());
        if (!row.isNull() && schema->isIncludeSpecial(row, SPECIAL_NOT_READ))
            continue;
        record->setData(child.getValue(), textOf(child));
    }
    return true;
}

XcsXmlNode ImageReader::SetChildData(XcsXmlNode start, XcsXmlDOMDocument& document, bool recurse)
{
    XcsXmlNode result;
    for (XcsXmlNode e = firstElement(start); !e.isNull(); e = firstElement(e.getNextSibling())) {
        // Ends the copying on this level at once, so the siblings behind the drawing are not
        // copied. createConvertList uses the answer to go on behind the drawings.
        if (sameName(e.getValue(), DRAWING_RECORD))
            return e;
        // Descends before the element itself is stored. Each descent replaces the previous answer,
        // so a drawing found below an earlier sibling is forgotten when a later sibling answers
        // null.
        if (recurse)
            result = SetChildData(e.getFirstChild(), document, recurse);
        brisco::storeSectionValue(e, document);
    }
    return result;
}

bool ImageReader::createConvertList(std::string path, ConvertList& list)
{
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> source = loadWorkCopy(path);
    if (!source)
        return false;
    try {
        brisco::SchemaMaster* schema = getSchemaMaster();
        // Thrown inside the try block on purpose of the handler below, which passes this type on
        // to the caller, whereas other exceptions turn into a false answer.
        if (!schema)
            throw brisco::PelnaCoreException();
        const XcsXmlNode root = source->getDocument().getDocumentElement();
        Section management = brisco::newSectionDocument(*schema, PHOTO_XML);
        // Without a document for the management data the conversion ends with nothing added to the
        // list, and this counts as success.
        if (!management)
            return true;
        management->getDocument().getDocumentElement().setAttribute(VERSION_ATTRIBUTE,
                                                                    root.getAttribute(VERSION_ATTRIBUTE));
        // Photos are put aside so that the management document enters the list first, even if a
        // general block follows a photo in the file.
        std::vector<XcsXmlNode> photos;
        for (XcsXmlNode child = firstElement(root.getFirstChild()); !child.isNull();
             child = firstElement(child.getNextSibling())) {
            if (sameName(child.getValue(), photoxml::PHOTO))
                photos.push_back(child);
            else
                SetChildData(child.getFirstChild(), *management, true);
        }
        // release() gives the document up to the list entry; from here on the local pointer is
        // empty.
        list.emplace_back(management.release(), PHOTO_XML);
        for (const XcsXmlNode& photo : photos) {
            Section record = brisco::newSectionDocument(*schema, PHOTO_FILE);
            // Skipping the photo also skips its drawings, which would otherwise follow a different
            // photo in the list.
            if (!record)
                continue;
            // Copies up to the first drawing. For a photo with A, two drawings and B, this call
            // copies A, the loop below steps over both drawings, and the second call copies B into
            // the same record.
            const XcsXmlNode drawings = SetChildData(photo.getFirstChild(), *record, true);
            if (!drawings.isNull()) {
                XcsXmlNode after = drawings;
                while (!after.isNull() && sameName(after.getValue(), DRAWING_RECORD))
                    after = firstElement(after.getNextSibling());
                if (!after.isNull())
                    SetChildData(after, *record, true);
            }
            // The photo goes in before its drawings, because readConvertFile attaches a drawing to
            // the last photo it has read.
            list.emplace_back(record.release(), PHOTO_FILE);
            for (XcsXmlNode drawing = drawings; !drawing.isNull() && sameName(drawing.getValue(), DRAWING_RECORD);
                 drawing = firstElement(drawing.getNextSibling())) {
                Section section = brisco::newSectionDocument(*schema, DRAWING_FILE);
                if (!section)
                    continue;
                SetChildData(drawing.getFirstChild(), *section, true);
                list.emplace_back(section.release(), DRAWING_FILE);
            }
        }
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        // Entries added before the failure stay in the list.
        return false;
    }
}

bool ImageReader::readConvertFile(ConvertList& list, std::string path, bool overwrite)
{
    getHierarchy();
    IPelna* photo = nullptr;
    for (auto& [document, id] : list) {
        if (!document)
            continue;
        // The name of the first element under the root decides what kind of record the document
        // is; the type number in the list is not consulted.
        XcsXmlNode e = firstElement(document->getDocument().getDocumentElement().getFirstChild());
        if (e.isNull())
            continue;
        const std::string name = e.getValue();
        if (sameName(name, "基礎情報")) {
            XcsXmlNode software = firstElement(e.getNextSibling());
            XcsXmlNode work = software.isNull() ? XcsXmlNode() : firstElement(software.getNextSibling());
            // Relies on the three blocks being the first elements and in this order. The chain
            // stops at the first one that is absent or fails, leaving later blocks unread, and the
            // failure is reported once.
            if (!setPhotoBaseData(e, overwrite) || software.isNull() || !setPhotoBaseData(software, overwrite) ||
                work.isNull() || !setConstData(work, overwrite))
                reportFailure(PHOTO_XML);
        } else if (sameName(name, "filepath")) {
            // Cleared before the new photo is read, so that when it fails, its drawings are
            // skipped instead of being attached to the photo before it.
            photo = nullptr;
            XcsXmlNode record = e.getParentNode();
            unsigned photoId = 0;
            if (setPicFileData(record, path, photoId) && photoId)
                photo = getIPelna(photoId);
            else
                reportFailure(PHOTO_FILE);
        } else if (sameName(name, "参考図") && photo) {
            // Only the management file's section is converted: a drawing record of the older
            // version names its file "参考図".
            XcsXmlNode group = e.getParentNode();
            XcsXmlNode renamed = document->getDocument().createElement("参考図ファイル名");
            renamed.appendChild(document->getDocument().createTextNode(textOf(e)));
            // The new element goes in while the old one is still there to mark the place, and only
            // then is the old one removed.
            group.insertBefore(renamed, e);
            group.removeChild(e);
            if (!setDraFileData(path, photo->getID(), group))
                reportFailure(DRAWING_FILE);
        } else if (sameName(name, "参考図ファイル名") && photo) {
            XcsXmlNode group = e.getParentNode();
            if (!setDraFileData(path, photo->getID(), group))
                reportFailure(DRAWING_FILE);
        }
    }
    // Single failures have only been reported by now and do not change the answer.
    return true;
}

}  // namespace rules_photo_200
