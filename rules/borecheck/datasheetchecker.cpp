/*
 * Loads a copy of a data-sheet file against its DTDs and passes each element of the document to
 * DSCMain. check() runs its guards first, then derives the DTD names from the schema version,
 * loads the copy, registers the sheet checkers by those names and starts the walk. checkDocument
 * relies on m_main, so it must not run before check() has created it. The return value of check()
 * says whether the sheet was loaded and walked, not whether its contents were right.
 */
#include "rules/borecheck/datasheetchecker.h"

#include <list>
#include <memory>

#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnodeiterator.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/files.h"
#include "rules/borecheck/checkhelpers.h"
#include "rules/borecheck/dscmain.h"
#include "rules/borecheck/tempcopies.h"

namespace borecheck {

using namespace brisco;

DataSheetChecker::DataSheetChecker(IDataChecker* checker, std::string version, unsigned schemaId)
    : FileCheckerBase(checker, std::move(version), schemaId)
{
}

DataSheetChecker::~DataSheetChecker() = default;

bool DataSheetChecker::check(IPelna* object)
{
    if (!object)
        return false;
    m_object = object;
    if (!object->hasRole(ROLE_XMLDATA))
        return false;
    auto* data = dynamic_cast<PelnaXmlData*>(&object->getRole(ROLE_XMLDATA));
    PelnaRealFile* file = existingFile(object);
    if (!data || !file)
        return false;
    SchemaMaster* master = schemaVersion();
    if (!master)
        return false;
    const std::string versionData = master->getVerData();
    const std::string schemaName = master->getSchemaName();
    const std::string sheetDtd = data->getData("datasheet_dtd_filename");
    // For version data "02" this gives "T_GRP_02.DTD".
    const std::string groupDtd = "T_GRP_" + versionData + ".DTD";
    // The sheet's own DTD name has to contain the version data; otherwise the failure is reported
    // and nothing is copied or loaded.
    if (sheetDtd.find(versionData) == std::string::npos) {
        loadFailed(object);
        return false;
    }
    const std::string folder = folderOf(master->getPath());
    TempCopies copies;
    std::unique_ptr<XcsXmlDOMDocument> document =
        loadCopy(copies, object, file->getPath(), file->getName(),
                 {{folder + "/" + schemaName, schemaName}, {folder + "/" + sheetDtd, sheetDtd},
                  {folder + "/" + groupDtd, groupDtd}});
    if (!document)
        return false;
    // A new DSCMain for each call, so sheet checkers registered for an earlier file do not run on
    // this one.
    m_main = std::make_unique<DSCMain>(object, m_checker);
    m_main->addSheetChecker(schemaName, m_version);
    m_main->addSheetChecker(sheetDtd, m_version);
    m_main->addSheetChecker(groupDtd, m_version);
    // The result is dropped on purpose of the contract above: a walk that broke off still counts
    // as checked. As checkDocument catches every exception of the walk, remove() is reached either
    // way.
    checkDocument(document->getDocument().getDocumentElement());
    copies.remove();
    return true;
}

bool DataSheetChecker::checkDocument(const XcsXmlNode& root)
{
    try {
        XcsXmlNodeIterator walk(root, nullptr, XcsXmlNodeIterator::SHOW_ELEMENT);
        for (XcsXmlNode element = walk.nextNode(); !element.isNull(); element = walk.nextNode()) {
            // A fresh record for each element keeps mark and message of one element out of the
            // findings of the next.
            CheckResult record;
            record.kind = element.getValue();
            record.repeatIndex = 0;
            m_main->check(element, record);
        }
    } catch (...) {
        // An exception ends the whole walk, so the elements after the failing one stay unchecked.
        return false;
    }
    return true;
}

}  // namespace borecheck
