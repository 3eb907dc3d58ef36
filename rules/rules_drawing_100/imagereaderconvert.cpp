// The conversion sides of the DRAWING.XML reader: section documents out of a DRAWING.XML, and
// converted section documents read into the project.

#include <memory>

#include "core/masters/schemamaster.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/pelnacoreexception.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "rules/rules_drawing_100/drawingnames.h"
#include "rules/rules_drawing_100/drawingtypes.h"
#include "rules/rules_drawing_100/imagereader.h"

namespace rules_drawing_100 {

namespace {

constexpr const char* OTHER_GROUP = "その他";
// First element of a converted drawing section; readConvertFile recognises such a section by it.
constexpr const char* FILE_PATH = "filepath";

using Section = std::unique_ptr<brisco::MasterDocument>;
using brisco::nextElement;

void reportConvertFailure(unsigned pelnaId)
{
    tarnel::XmlReadHelper::ReadXmlSeriousError("PelnaID=" + std::to_string(pelnaId));
}

// A drawing's values, the content of "その他" among them under its own names; nothing after
// "その他" belongs to the record.
void fillDrawing(const XcsXmlNode& drawing, brisco::MasterDocument& record)
{
    // Walks only the direct children and stops at the group, whose own children are stored in the
    // same record, so the group itself leaves no level behind.
    std::string text;
    for (XcsXmlNode item = drawing.getFirstChild(); !item.isNull(); item = item.getNextSibling()) {
        if (isNamed(item, OTHER_GROUP)) {
            brisco::fillSectionFrom(item.getFirstChild(), record);
            return;
        }
        // Text between the elements, such as line breaks, is also a node and must not be stored as
        // a value.
        if (item.getNodeType() == XcsXmlNode::ELEMENT_NODE)
            brisco::storeSectionValue(item, record);
    }
}

}  // namespace

// Builds one section document after another in file order. False means that the working copy could
// not be made or read, or that an exception other than PelnaCoreException came up; sections
// already added then stay in the list.
bool ImageReader::createConvertList(std::string xmlPath, ConvertList& list)
{
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> source = loadWorkCopy(xmlPath);
    if (!source)
        return false;
    try {
        brisco::SchemaMaster* schema = getSchemaMaster();
        // Thrown inside the try on purpose of control flow: the handler below raises it again, so
        // a missing schema reaches the caller as an exception and not as false.
        if (!schema)
            throw brisco::PelnaCoreException();
        XcsXmlNode root = source->getDocument().getDocumentElement();
        for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (isNamed(child, BASE_DATA)) {
                // The base data and the block after it, whatever its name, are one section.
                const XcsXmlNode following = nextElement(child);
                if (Section base = brisco::newSectionDocument(*schema, DRAWING_XML)) {
                    brisco::fillSectionFrom(child.getFirstChild(), *base);
                    if (!following.isNull())
                        brisco::fillSectionFrom(following.getFirstChild(), *base);
                    // The list takes over the document, hence the release.
                    list.emplace_back(base.release(), DRAWING_XML);
                }
                if (following.isNull())
                    break;
                // The block after the base data is already used, so the loop continues from it and
                // its next step moves past it. With base data, software data and two drawings this
                // gives three sections. The skip happens even when no section document could be
                // made.
                child = following;
            } else if (isNamed(child, DRAWING_RECORD)) {
                if (Section record = brisco::newSectionDocument(*schema, DRAWING_FILE)) {
                    fillDrawing(child, *record);
                    list.emplace_back(record.release(), DRAWING_FILE);
                }
            }
        }
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

bool ImageReader::isConvertedBase(const XcsXmlNode& first)
{
    return isNamed(first, BASE_DATA);
}

// The second block is tried only when the first was stored. A section without a second block
// counts as complete.
bool ImageReader::readConvertedBase(XcsXmlNode& first, bool overwrite)
{
    if (!setDrawBaseData(first, overwrite))
        return false;
    XcsXmlNode following = nextElement(first);
    return following.isNull() || setDrawBaseData(following, overwrite);
}

// The first element of a section decides its kind: base data goes to the management record, a file
// path marks a drawing, and a section starting with something else is passed over without a
// report. Failures are reported per section, so the remaining ones are still read. Exceptions are
// not caught here.
bool ImageReader::readConvertFile(ConvertList& list, std::string xmlPath, bool overwrite)
{
    getHierarchy();
    for (auto& [document, id] : list) {
        if (!document)
            continue;
        XcsXmlNode first = document->getDocument().getDocumentElement().getFirstChild();
        // Leading text nodes are skipped because the kind is told by the first element; a section
        // holding no element is left out.
        while (!first.isNull() && first.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            first = first.getNextSibling();
        if (first.isNull())
            continue;
        if (isConvertedBase(first)) {
            if (!readConvertedBase(first, overwrite))
                reportConvertFailure(DRAWING_XML);
        } else if (isNamed(first, FILE_PATH)) {
            // The drawing's values are siblings of the path element, so the parent is handed on as
            // the record, the same shape that a record in DRAWING.XML has.
            XcsXmlNode drawing = first.getParentNode();
            if (!setDrawFileData(drawing, xmlPath))
                reportConvertFailure(DRAWING_FILE);
        }
    }
    return true;
}

}  // namespace rules_drawing_100
