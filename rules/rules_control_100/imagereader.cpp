/*
 * Splits a 1.00 management file into one document per record: the management record first, then
 * each result followed by its files. createConvertList finds the parts by position, from the
 * optional software element to the result container and the element behind it, while getPelnaID
 * turns a category into record and file types. Each piece goes into the list with its type. The
 * class also names the schema version and has the loose files of WORK registered.
 */
#include "rules/rules_control_100/imagereader.h"

#include <memory>

#include "core/masters/schemamaster.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_control_100 {

namespace {

constexpr const char* SOFTWARE = "ソフトウェア情報";
constexpr const char* RESULT_SOFTWARE = "測量成果作成ソフトウエア情報";
constexpr const char* CATEGORY_100 = "測量成果区分フォルダ名";

bool isElement100(const XcsXmlNode& node)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE;
}

// Gives the node itself if it is an element already, so callers pass the next sibling to move on.
// The answer is null when the level has no further element.
XcsXmlNode nextElement(XcsXmlNode node)
{
    while (!node.isNull() && !isElement100(node))
        node = node.getNextSibling();
    return node;
}

// The texts of the children of `parent` that have one, into the document; a run of one name keeps
// each of its values.
void childValues(const XcsXmlNode& parent, XcsXmlDOMDocument& document)
{
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        // Skips an element without content, as the value is read from its first child.
        // storeSectionValue gets the first try, and only what it does not take is set as a plain
        // value.
        if (isElement100(child) && !child.getFirstChild().isNull() && !brisco::storeSectionValue(child, document))
            document.setXmlData(child.getValue(), child.getFirstChild().getValue(), true);
    }
}

}  // namespace

std::string ImageReader::schemaVersion() const
{
    return "1.0";
}

bool ImageReader::readConvertFile(ConvertList&, std::string, bool)
{
    return true;
}

bool ImageReader::getPelnaID(const std::string& name, const std::string& value, unsigned& entryType,
                             unsigned& fileType)
{
    // Other names pass with true and leave both types alone, so the caller can send each item
    // through here.
    if (!cp932::equalsNoCase(name, CATEGORY_100))
        return true;
    const surveykind::KindModel& kind = surveykind::kindOf(getIRule());
    // DATA shares the WORK types, so both values give the same record and file type.
    if (value == "WORK" || value == "DATA") {
        entryType = kind.work.entry;
        fileType = kind.work.file;
        return true;
    }
    if (value == "OTHRS") {
        entryType = kind.othrs.entry;
        fileType = kind.othrs.file;
        return true;
    }
    return false;
}

bool ImageReader::createConvertList(std::string path, ConvertList& pieces)
{
    std::unique_ptr<XcsXmlDOMDocument> document(readWorkingCopy(path));
    if (!document)
        return false;
    try {
        const surveykind::KindModel& kind = surveykind::kindOf(getIRule());
        brisco::SchemaMaster* schema = getSchemaMaster();
        XcsXmlNode root = document->getDocument().getDocumentElement();
        // The software element is optional. Without it the first element is already the container,
        // and software is set back to null so that no values are copied from it below.
        XcsXmlNode software = nextElement(root.getFirstChild());
        XcsXmlNode container = software;
        if (!software.isNull() && cp932::equalsNoCase(software.getValue(), SOFTWARE))
            container = nextElement(software.getNextSibling());
        else
            software = XcsXmlNode();
        // The container of the results: its count first, then the results.
        const XcsXmlNode count = container.isNull() ? XcsXmlNode() : nextElement(container.getFirstChild());
        const XcsXmlNode firstEntry = count.isNull() ? XcsXmlNode() : nextElement(count.getNextSibling());
        std::unique_ptr<brisco::MasterDocument> management(XmlDocumentFactory::createDocument());
        // If the section cannot be made, the management piece is left out but the results are
        // still split.
        if (brisco::PelnaXmlData::createSectionXml(*schema, kind.managementFile, management.get())) {
            management->getDocument().getDocumentElement().setAttribute("DTD_version", root.getAttribute("DTD_version"));
            if (!software.isNull())
                childValues(software, *management);
            if (!count.isNull() && !count.getFirstChild().isNull())
                management->setXmlData(count.getValue(), count.getFirstChild().getValue(), true);
            if (XcsXmlNode other = container.isNull() ? XcsXmlNode() : nextElement(container.getNextSibling()); !other.isNull())
                childValues(other, *management);
            // release() hands the document over to the list; up to that point the unique_ptr frees
            // it if something throws.
            pieces.emplace_back(management.release(), kind.managementFile);
        }
        // A result without a category is taken as one of WORK.
        unsigned fileType = kind.work.file;
        for (XcsXmlNode entry = firstEntry; !entry.isNull(); entry = nextElement(entry.getNextSibling())) {
            std::unique_ptr<brisco::MasterDocument> result(XmlDocumentFactory::createDocument());
            XcsXmlNode files;
            if (brisco::PelnaXmlData::createSectionXml(*schema, kind.work.entry, result.get())) {
                unsigned entryType = 0;
                XcsXmlNode ownSoftware;
                for (XcsXmlNode item = entry.getFirstChild(); !item.isNull(); item = item.getNextSibling()) {
                    if (!isElement100(item))
                        continue;
                    // Put aside until the item loop is done, so its values are written after the
                    // result's own.
                    if (cp932::equalsNoCase(item.getValue(), RESULT_SOFTWARE)) {
                        ownSoftware = item;
                        continue;
                    }
                    // The first file element ends the item loop and is the start of the file loop
                    // below, which does not run if none was met.
                    if (cp932::equalsNoCase(item.getValue(), kind.resultFileElement)) {
                        files = item;
                        break;
                    }
                    if (item.getFirstChild().isNull())
                        continue;
                    const std::string value = item.getFirstChild().getValue();
                    // An unknown category drops just this item; a known one is stored as a value
                    // too.
                    if (!getPelnaID(item.getValue(), value, entryType, fileType))
                        continue;
                    result->setXmlData(item.getValue(), value, true);
                }
                if (!ownSoftware.isNull())
                    childValues(ownSoftware, *result);
                pieces.emplace_back(result.release(), entryType);
            }
            for (; !files.isNull(); files = nextElement(files.getNextSibling())) {
                std::unique_ptr<brisco::MasterDocument> piece(XmlDocumentFactory::createDocument());
                if (!brisco::PelnaXmlData::createSectionXml(*schema, kind.work.file, piece.get()))
                    continue;
                childValues(files, *piece);
                pieces.emplace_back(piece.release(), fileType);
            }
        }
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        // This error reaches the caller with its message, while anything else thrown ends as
        // false. Pieces added before stay in the list in either case.
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

void ImageReader::registManualFiles(const std::string& imageRoot)
{
    registWorkFiles(imageRoot);
}

}  // namespace rules_control_100
