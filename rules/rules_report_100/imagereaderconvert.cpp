// The conversion sides of the REPORT.XML reader: section documents out of a REPORT.XML, and
// converted section documents read into the project.

#include <functional>
#include <memory>

#include "core/masters/imaster.h"
#include "core/masters/schemamaster.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/path.h"
#include "rules/rules_report_100/imagereader.h"
#include "rules/rules_report_100/reportnames.h"
#include "rules/rules_report_100/reporttypes.h"

namespace rules_report_100 {

namespace {

constexpr const char* OTHER_GROUP = "その他";
// The first element of a converted section tells readConvertFile its kind: this one marks a report
// file, the next an original file.
constexpr const char* FILE_PATH = "filepath";
constexpr const char* ORG_FILE_PATH = "オリジナルfilepath";

using Section = std::unique_ptr<brisco::MasterDocument>;
using brisco::fillSectionFrom;
using brisco::newSectionDocument;

void reportConvertFailure(unsigned pelnaId)
{
    tarnel::XmlReadHelper::ReadXmlSeriousError("PelnaID=" + std::to_string(pelnaId));
}

}  // namespace

// The ways out differ for the caller. A working copy that cannot be loaded gives false, as does a
// foreign exception out of `cut`; a core exception, which a missing schema also raises, leaves as
// a new one with the same text. What `cut` has put into its list before a failure stays there.
bool ImageReader::cutIntoSections(const std::string& xmlPath,
                                  const std::function<void(XcsXmlNode root, brisco::SchemaMaster& schema)>& cut)
{
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> source = loadWorkCopy(xmlPath);
    if (!source)
        return false;
    try {
        brisco::SchemaMaster* schema = getSchemaMaster();
        if (!schema)
            throw brisco::PelnaCoreException();
        cut(source->getDocument().getDocumentElement(), *schema);
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

bool ImageReader::createConvertList(std::string xmlPath, ConvertList& list)
{
    const std::string folder = pelna::path::parent(xmlPath);
    return cutIntoSections(xmlPath, [&](XcsXmlNode root, brisco::SchemaMaster& schema) {
        for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (isNamed(child, BASE_DATA)) {
                // The base data and the software block after it are one section.
                XcsXmlNode software = child.getNextSibling();
                if (software.isNull())
                    break;
                if (Section base = newSectionDocument(schema, REPORT_XML)) {
                    fillSectionFrom(child.getFirstChild(), *base);
                    fillSectionFrom(software.getFirstChild(), *base);
                    list.emplace_back(base.release(), REPORT_XML);
                }
                // The software block is used up here; standing on it lets the loop's step go on
                // behind it.
                child = software;
            } else if (isNamed(child, REPORT_RECORD)) {
                Section record = newSectionDocument(schema, REPORT_FILE);
                // Without a document for the record its original files are left out as well, as
                // they would have no report to follow.
                if (!record)
                    continue;
                for (XcsXmlNode item = child.getFirstChild(); !item.isNull(); item = item.getNextSibling()) {
                    // The values in the group are written beside the record's own, so the section
                    // is flat. ORG records are left out here and become documents of their own.
                    if (isNamed(item, OTHER_GROUP))
                        fillSectionFrom(item.getFirstChild(), *record);
                    else if (!item.getFirstChild().isNull() && !isNamed(item, ORG_RECORD))
                        record->setXmlData(item.getValue(), item.getFirstChild().getValue(), true);
                }
                // The report goes into the list before its originals, because readConvertFile ties
                // an original to the last report it read. Two records with two originals and one
                // original give 2003, 2005, 2005, 2003, 2005.
                list.emplace_back(record.release(), REPORT_FILE);
                setNewOrgData(folder, child, &schema, list);
            }
        }
    });
}

bool ImageReader::setNewOrgData(std::string, XcsXmlNode& element, brisco::SchemaMaster* schema, ConvertList& list)
{
    for (XcsXmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (!isNamed(child, ORG_RECORD))
            continue;
        if (Section original = newSectionDocument(*schema, ORG_FILE)) {
            fillSectionFrom(child.getFirstChild(), *original);
            list.emplace_back(original.release(), ORG_FILE);
        }
    }
    return true;
}

bool ImageReader::readConvertFile(ConvertList& list, std::string xmlPath, bool overwrite)
{
    getHierarchy();
    // Carries the report's record from its document to the originals listed behind it. An original
    // met before a report has been read is passed over without a message.
    brisco::PelnaXmlData* lastReport = nullptr;
    for (auto& [document, id] : list) {
        XcsXmlNode first = document->getDocument().getDocumentElement().getFirstChild();
        if (first.isNull())
            continue;
        // The methods below expect the element that encloses the values, as a record in REPORT.XML
        // does, so the parent of the first value is passed on.
        XcsXmlNode section = first.getParentNode();
        if (isBaseData(first)) {
            if (!setConvertedBaseData(first, overwrite))
                reportConvertFailure(REPORT_XML);
        } else if (isNamed(first, FILE_PATH)) {
            unsigned fileId = 0;
            if (setReportFileData(section, xmlPath, fileId))
                lastReport = getPelnaXmlData(fileId);
            else
                reportConvertFailure(REPORT_FILE);
        } else if (isNamed(first, ORG_FILE_PATH) && lastReport) {
            if (!setReportOrgData(lastReport, section, xmlPath))
                reportConvertFailure(ORG_FILE);
        }
    }
    // Single documents that failed have been reported above; they do not change the result.
    return true;
}

bool ImageReader::setConvertedBaseData(XcsXmlNode& first, bool overwrite)
{
    // The base data and the software block after it.
    XcsXmlNode next = first.getNextSibling();
    // setReportBaseData stores the children of one block, so the two are passed separately. The
    // software block may be missing, and it is not read when the base data fails.
    return setReportBaseData(first, overwrite) && (next.isNull() || setReportBaseData(next, overwrite));
}

bool ImageReader::setReportFileData(XcsXmlNode& element, std::string xmlPath, unsigned& id)
{
    brisco::IPelna* folder = firstOfType(REPORT_FOLDER);
    const std::string tag = getFileNameTag(REPORT_FILE);
    if (!folder || tag.empty())
        return false;
    XcsXmlNodeList named = element.getElementsByTagName(tag);
    if (named.getLength() == 0)
        return false;
    std::string name;
    // A name without text is reported here under its element, and true keeps readConvertFile from
    // reporting the document again.
    if (!textOf(named.item(0), name) || name.empty()) {
        tarnel::XmlReadHelper::ReadXmlElementError(tag);
        return true;
    }
    // The file lies beside the management file; a name never leads out of that folder.
    const std::string path = tarnel::XmlReadHelper::MediumFile(pelna::path::parent(xmlPath), name);
    // A link is not told apart here as in the other overload: an empty path always gives false,
    // and readConvertFile reports it.
    if (path.empty() || !doReportFileRegister(folder, path, id))
        return false;
    return setPDFFileData(id, element, xmlPath);
}

}  // namespace rules_report_100
