/*
 * Cuts a PHOTO.XML document into section documents for the management part, the photos and the
 * drawings, and puts such a list together again as a photodata tree that is then read in.
 * SetChildData copies element values into a section and stops at a drawing record, which lets
 * createConvertList give drawings sections of their own. List order is the only link between a
 * photo and its drawings: a drawing entry belongs to the nearest photo entry before it, and
 * readConvertFile relies on that.
 */
#include <memory>
#include <vector>

#include "core/masters/imaster.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_photo_100/photoxml.h"
#include "platform/win/path.h"
#include "rules/rules_photo_300/assistfilereader.h"
#include "rules/rules_photo_300/imagereader.h"
#include "rules/rules_photo_300/libraryids.h"
#include "rules/rules_photo_300/phototypes.h"

namespace rules_photo_300 {

namespace {

using photo300ids::DRAWING_RECORD;
constexpr const char* MAKER_TAG = "ソフトメーカ用TAG";
constexpr const char* DTD_VERSION = "DTD_version";

using Section = std::unique_ptr<brisco::MasterDocument>;

}  // namespace

// Walks node and its following siblings and, with recurse, stores children before their parent. A
// drawing record at this level ends the walk before its values are stored and is returned, so that
// the caller can resume behind it.
XcsXmlNode ImageReader::SetChildData(XcsXmlNode node, XcsXmlDOMDocument& document, bool recurse)
{
    XcsXmlNode result;
    for (XcsXmlNode e = node; !e.isNull(); e = e.getNextSibling()) {
        if (isNamed(e, DRAWING_RECORD))
            return e;
        if (recurse && !e.getFirstChild().isNull())
            result = SetChildData(e.getFirstChild(), document, recurse);
        brisco::storeSectionValue(e, document);
    }
    return result;
}

// True does not mean that entries were added: a file that cannot be loaded or a schema that is not
// there also gives true and leaves the list as it was. Entries are released raw pointers, so the
// holder of the list must delete them.
bool ImageReader::createConvertList(std::string path, ConvertList& list)
{
    try {
        getHierarchy();
        std::unique_ptr<XcsXmlDOMDocument> read = loadWorkCopy(path);
        if (!read)
            return true;
        brisco::SchemaMaster* schema = getSchemaMaster();
        if (!schema)
            return true;
        Section management = brisco::newSectionDocument(*schema, PHOTO_XML);
        if (!management)
            return true;
        XcsXmlNode root = read->getDocument().getDocumentElement();
        management->getDocument().getDocumentElement().setAttribute(DTD_VERSION, root.getAttribute(DTD_VERSION));
        std::vector<XcsXmlNode> photos;
        for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (isNamed(child, "写真情報"))
                photos.push_back(child);
            else if (isNamed(child, MAKER_TAG))
                brisco::storeSectionValue(child, *management);
            else
                SetChildData(child.getFirstChild(), *management, true);
        }
        list.emplace_back(management.release(), PHOTO_XML);

        for (const XcsXmlNode& photo : photos) {
            Section values = brisco::newSectionDocument(*schema, PHOTO_FILE);
            // Leaving the photo out also leaves out its drawings, which would otherwise follow the
            // previous photo in the list and be put under that one.
            if (!values)
                continue;
            const XcsXmlNode first = SetChildData(photo.getFirstChild(), *values, true);
            // The walk stopped at the first drawing, but a photo has values behind its drawings
            // too. With children A, drawing, drawing, B, the call above stored A, the loop steps
            // over both drawings and B goes into the same section.
            if (isNamed(first, DRAWING_RECORD)) {
                XcsXmlNode after = first;
                while (isNamed(after, DRAWING_RECORD))
                    after = after.getNextSibling();
                if (!after.isNull())
                    SetChildData(after, *values, true);
            }
            list.emplace_back(values.release(), PHOTO_FILE);
            for (XcsXmlNode group = first; isNamed(group, DRAWING_RECORD); group = group.getNextSibling()) {
                Section drawing = brisco::newSectionDocument(*schema, DRAWING_FILE);
                if (!drawing)
                    continue;
                SetChildData(group.getFirstChild(), *drawing, true);
                list.emplace_back(drawing.release(), DRAWING_FILE);
            }
        }
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

bool ImageReader::readConvertFile(ConvertList& list, std::string path, bool)
{
    try {
        getHierarchy();
        std::unique_ptr<XcsXmlDOMDocument> assembled(XmlDocumentFactory::createDocument());
        XcsXmlDocument document = assembled->createDocument("photodata");
        XcsXmlNode root = document.getDocumentElement();
        XcsXmlNode photo;
        XcsXmlNode makerTag;
        XcsXmlNode drawingsBefore;
        for (auto& [section, type] : list) {
            if (!section)
                continue;
            XcsXmlNode e = section->getDocument().getDocumentElement();
            if (type == PHOTO_XML) {
                root.setAttribute(DTD_VERSION, e.getAttribute(DTD_VERSION));
                // The node returned here is the place in front of which photos go. When it is
                // null, insertBefore appends, so photos end up last.
                makerTag = brisco::appendSectionChildren(e, root, MAKER_TAG);
            } else if (type == PHOTO_FILE) {
                // A photo section without children ends the whole assembly, not just this entry:
                // later photos and drawings are not added.
                if (e.getFirstChild().isNull())
                    break;
                // A node belongs to the document that made it, so it has to be imported before it
                // can be inserted here.
                photo = root.insertBefore(document.importNode(e, true), makerTag);
                XcsXmlNodeList kinds = photo.getElementsByTagName("撮影工種区分");
                drawingsBefore = kinds.getLength() > 0 ? kinds.item(0).getNextSibling() : XcsXmlNode();
            } else if (type == DRAWING_FILE && !photo.isNull()) {
                // Inserting each drawing in front of the same node keeps the drawings in list
                // order. A drawing listed before the first photo has no parent and is passed over.
                photo.insertBefore(document.importNode(e, true), drawingsBefore);
            }
        }
        // The file at path is not opened in this method; only its folder is used.
        addPaths(*assembled, pelna::path::parent(path), nullptr);
        AssistFileReader reader(getIRule());
        reader.action(root, true);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace rules_photo_300
