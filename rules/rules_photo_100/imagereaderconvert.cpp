// The conversion side of the PHOTO.XML 1.00 reader: PHOTO.XML cut into one section document per
// record for a newer version.

#include <memory>

#include "core/masters/schemamaster.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/pelnacoreexception.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/path.h"
#include "rules/rules_photo_100/imagereader.h"
#include "rules/rules_photo_100/photoxml.h"
#include "rules/rules_photo_100/phototypes.h"

namespace rules_photo_100 {

namespace {

using Section = std::unique_ptr<brisco::MasterDocument>;
using photoxml::firstElement;
using photoxml::holdsText;
using photoxml::sameName;
using photoxml::textOf;

// The file of the subfolder beside PHOTO.XML, found whatever the case of its names on disk;
// as the guideline writes it where it is not there.
std::string besideFile(const std::string& folder, const char* subfolder, const std::string& name)
{
    return tarnel::XmlReadHelper::MediumFile(folder, pelna::path::join(subfolder, name));
}

// Every child of the element that holds a text, under its name.
void storeTexts(const XcsXmlNode& element, brisco::MasterDocument& document)
{
    for (XcsXmlNode child = firstElement(element.getFirstChild()); !child.isNull();
         child = firstElement(child.getNextSibling())) {
        brisco::storeSectionValue(child, document);
    }
}

}  // namespace

// Puts the documents in reading order: one for the base data, then each photo followed directly by
// its drawings. Returns false when the working copy cannot be loaded.
bool ImageReader::createConvertList(std::string path, ConvertList& list)
{
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> source = loadWorkCopy(path);
    if (!source)
        return false;
    try {
        brisco::SchemaMaster* schema = getSchemaMaster();
        // Thrown inside the try, so a missing schema reaches the caller as a PelnaCoreException
        // through the first handler and not as false.
        if (!schema)
            throw brisco::PelnaCoreException();
        const std::string folder = pelna::path::parent(path);
        XcsXmlNode root = source->getDocument().getDocumentElement();
        for (XcsXmlNode child = firstElement(root.getFirstChild()); !child.isNull();
             child = firstElement(child.getNextSibling())) {
            const std::string name = child.getValue();
            if (sameName(name, "基礎情報")) {
                // Base and work data share one PHOTO_XML document, but only when 工事情報 is the very
                // next element after 基礎情報.
                const XcsXmlNode following = firstElement(child.getNextSibling());
                const bool work = !following.isNull() && sameName(following.getValue(), "工事情報");
                if (Section base = brisco::newSectionDocument(*schema, PHOTO_XML)) {
                    storeTexts(child, *base);
                    if (work)
                        storeTexts(following, *base);
                    // release() hands the document over to the list entry; until then the
                    // unique_ptr frees it if storing a value throws.
                    list.emplace_back(base.release(), PHOTO_XML);
                }
                // Moves past the work block just stored. A 工事情報 met anywhere else matches neither
                // branch and is passed over.
                if (work)
                    child = following;
            } else if (sameName(name, photoxml::PHOTO)) {
                if (Section photo = brisco::newSectionDocument(*schema, PHOTO_FILE)) {
                    storeTexts(child, *photo);
                    const XcsXmlNodeList names = child.getElementsByTagName("写真ファイル名");
                    // A photo without a file name still gets its document, only without
                    // "filepath".
                    if (names.getLength() > 0 && holdsText(names.item(0)))
                        photo->setXmlData("filepath", besideFile(folder, "Pic", textOf(names.item(0))), true);
                    list.emplace_back(photo.release(), PHOTO_FILE);
                }
                // Called even when no photo document could be made, so the drawings do not depend
                // on it.
                setNewDraData(folder, child, schema, list);
            }
        }
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        // Documents added before the failure remain in the list.
        return false;
    }
}

bool ImageReader::setNewDraData(const std::string& folder, XcsXmlNode& photo, brisco::SchemaMaster* schema,
                                ConvertList& list)
{
    // Each number is looked up separately among all children of the photo, so the order of the
    // elements in the file does not matter.
    for (int n = 1; n <= 3; ++n) {
        const std::string name = "参考図" + std::to_string(n);
        XcsXmlNode element;
        XcsXmlNode mime;
        for (XcsXmlNode child = firstElement(photo.getFirstChild()); !child.isNull();
             child = firstElement(child.getNextSibling())) {
            // The first element of each name wins. For n = 1, a second 参考図1 fails the isNull test,
            // does not match 参考図1-MIME either, and is ignored.
            if (element.isNull() && sameName(child.getValue(), name))
                element = child;
            else if (mime.isNull() && sameName(child.getValue(), name + "-MIME"))
                mime = child;
        }
        // A gap does not end the search: with 参考図1 and 参考図3 filled and 参考図2 empty, two documents
        // are added.
        if (!holdsText(element) || !schema)
            continue;
        Section drawing = brisco::newSectionDocument(*schema, DRAWING_FILE);
        if (!drawing)
            continue;
        // The number is dropped here, so each drawing document uses the same element names
        // whichever of the three it came from.
        drawing->setXmlData("参考図", textOf(element), true);
        drawing->setXmlData("参考図filepath", besideFile(folder, photoxml::DRA_FOLDER_NAME, textOf(element)), true);
        if (holdsText(mime))
            drawing->setXmlData("参考図-MIME", textOf(mime), true);
        list.emplace_back(drawing.release(), DRAWING_FILE);
    }
    // True even when no drawing was added; the result does not tell how many there were.
    return true;
}

}  // namespace rules_photo_100
