/*
 * Loads the object's list file as a parsed document and passes its root element to the checker of
 * the list's version. The file, the schema master and the loaded copy build on each other, so
 * check() leaves with false at the first that is missing.
 */
#include "rules/borecheck/stlistchecker.h"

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
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/files.h"
#include "rules/borecheck/checkhelpers.h"
#include "rules/borecheck/stlmain.h"
#include "rules/borecheck/tempcopies.h"

namespace borecheck {

using namespace brisco;

STListChecker::STListChecker(IDataChecker* checker, std::string version, unsigned schemaId)
    : FileCheckerBase(checker, std::move(version), schemaId)
{
}

STListChecker::~STListChecker() = default;

bool STListChecker::check(IPelna* object)
{
    m_object = object;
    PelnaRealFile* file = existingFile(object);
    if (!file)
        return false;
    SchemaMaster* master = schemaVersion();
    if (!master)
        return false;
    // The master's version data selects the checker, and its schema name is the DTD's file name.
    const std::string listVersion = master->getVerData();
    const std::string dtdName = master->getSchemaName();
    TempCopies copies;
    // The DTD is taken from the folder of the schema master: a master at m/V200/A.XML and the name
    // B.DTD give m/V200/B.DTD, copied as B.DTD.
    std::unique_ptr<XcsXmlDOMDocument> document =
        loadCopy(copies, object, file->getPath(), file->getName(), {{folderOf(master->getPath()) + "/" + dtdName, dtdName}});
    if (!document)
        return false;
    m_main = std::make_unique<STLMain>(object, m_checker);
    m_main->setVersion(listVersion);
    m_main->check(document->getDocument().getDocumentElement());
    // Called here so that a copy that cannot be deleted raises an exception; the destructor, which
    // cleans up after the early returns, ignores such errors.
    copies.remove();
    return true;
}

}  // namespace borecheck
