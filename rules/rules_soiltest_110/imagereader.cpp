/*
 * Cuts a delivered XML file into separate section documents, ready for a conversion that takes
 * them one by one. createConvertList reads a work copy of the file and takes the schema from
 * getSchemaMaster. It fills one base document, then one for each test entry and one for each data
 * sheet inside that entry. The list receives them in this order and is handed each document as
 * soon as it is filled, so what was added before a failure stays in it.
 */
#include "rules/rules_soiltest_110/imagereader.h"

#include <memory>

#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_boring_100/folderwalkreader.h"
#include "rules/rules_boring_100/sectionreadsteps.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_110 {

namespace {

using rules_boring_100::sectionread::sameName;

// One id serves twice: it picks the document made from the schema and labels that document in the
// list.
constexpr unsigned TEST_FOLDER_RECORD = 5018;
constexpr unsigned TEST_SHEET_RECORD = 5019;
constexpr const char* TEST_ENTRY = "試験情報";
constexpr const char* TEST_SHEET = "各種試験情報";

bool isTestSheet(const XcsXmlNode& node)
{
    return sameName(node.getValue(), TEST_SHEET);
}

// White space may come before the first element, so when the first child is no element the
// siblings after it are looked at too.
bool holdsElements(const XcsXmlNode& node)
{
    const XcsXmlNode first = node.getFirstChild();
    return !first.isNull() && (first.getNodeType() == XcsXmlNode::ELEMENT_NODE || !brisco::nextElement(first).isNull());
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : rules_soiltest_100::ImageReader(rule) {}

ImageReader::~ImageReader() = default;

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    brisco::SchemaVersions* schema = schemas->getSchema(getSchemaType());
    return schema ? schema->getSchemaVersion("1.10") : nullptr;
}

bool ImageReader::createConvertList(std::string path, ConvertList& list)
{
    getHierarchy();
    const std::string work = workCopy(path);
    if (work.empty())
        return false;
    // Stands outside the try block: an exception from the read goes to the caller unchanged, while
    // one raised further down is handled below.
    std::unique_ptr<XcsXmlDOMDocument> source(tarnel::XmlReadHelper::XmlValidateRead(work));
    try {
        brisco::SchemaMaster* schema = getSchemaMaster();
        if (!schema)
            throw brisco::PelnaCoreException();
        const XcsXmlNode root = source->getDocument().getDocumentElement();
        std::unique_ptr<brisco::MasterDocument> base = brisco::newSectionDocument(*schema, rules_soiltest_100::SOILTEST_RECORD);
        // Without a base document nothing is listed, yet the call succeeds.
        if (!base)
            return true;
        XcsXmlNode top = base->getDocument().getDocumentElement();
        if (!top.isNull())
            top.setAttribute("DTD_version", root.getAttribute("DTD_version"));
        // Set aside until the base document is filled and listed, because the base must come first
        // whatever the order in the file.
        std::vector<XcsXmlNode> entries;
        for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
                continue;
            if (sameName(child.getValue(), TEST_ENTRY))
                entries.push_back(child);
            else if (holdsElements(child))
                rules_boring_100::fillSectionDocument(child.getFirstChild(), *base, true, isTestSheet);
            else
                // The comments and maker tags are runs of one name: each stored whole, once.
                brisco::storeSectionValue(child, *base);
        }
        list.emplace_back(base.release(), rules_soiltest_100::SOILTEST_RECORD);
        for (const XcsXmlNode& entry : entries) {
            std::unique_ptr<brisco::MasterDocument> folder = brisco::newSectionDocument(*schema, TEST_FOLDER_RECORD);
            if (!folder)
                continue;
            // isTestSheet is handed in to end the fill at the first data sheet; the loop below
            // starts from the node returned here.
            XcsXmlNode sheet = rules_boring_100::fillSectionDocument(entry.getFirstChild(), *folder, true, isTestSheet);
            list.emplace_back(folder.release(), TEST_FOLDER_RECORD);
            // The data sheets end the folder's entry.
            for (; !sheet.isNull() && isTestSheet(sheet); sheet = brisco::nextElement(sheet)) {
                std::unique_ptr<brisco::MasterDocument> record = brisco::newSectionDocument(*schema, TEST_SHEET_RECORD);
                if (!record)
                    continue;
                rules_boring_100::fillSectionDocument(sheet.getFirstChild(), *record, true, isTestSheet);
                list.emplace_back(record.release(), TEST_SHEET_RECORD);
            }
        }
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        // From the try block only this kind of exception goes on to the caller, as a new one with
        // the same text; others become false.
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

}  // namespace rules_soiltest_110
