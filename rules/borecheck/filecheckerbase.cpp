/*
 * Gives the exchange-file checkers their common steps: finding the object's real file, finding the
 * schema version, and loading a temporary copy of the file beside its DTDs. Trouble takes one of
 * three ways out: an exception for a failed file operation or a missing manager, a null result, or
 * a finding added to the caller's results by loadFailed. The checker pointer is borrowed and must
 * outlive this object.
 */
#include "rules/borecheck/filecheckerbase.h"

#include <string>
#include <vector>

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
#include "core/runtime/xmlproblemtext.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/utf16head.h"
#include "platform/win/files.h"
#include "rules/borecheck/checkhelpers.h"
#include "rules/borecheck/tempcopies.h"

namespace borecheck {

using namespace brisco;

namespace {

const char* const NOT_SHIFT_JIS = "文字コードがShift_JISではありません。";

}  // namespace

FileCheckerBase::FileCheckerBase(IDataChecker* checker, std::string version, unsigned schemaId)
    : m_checker(checker), m_version(std::move(version)), m_schemaId(schemaId)
{
}

FileCheckerBase::~FileCheckerBase() = default;

HINSTANCE FileCheckerBase::getModuleHandle()
{
    return libraryModule();
}

std::string FileCheckerBase::loadMessage(unsigned id)
{
    return borecheck::loadMessage(getModuleHandle(), id);
}

bool FileCheckerBase::copyFile(std::string from, std::string to)
{
    // FALSE lets the copy replace a file already at the target.
    if (!::CopyFile(from.c_str(), to.c_str(), FALSE))
        throw PelnaCoreException();
    return true;
}

bool FileCheckerBase::deleteFile(std::string path)
{
    // A file that does not exist also makes DeleteFile fail, so deleting the same path twice
    // throws.
    if (!::DeleteFile(path.c_str()))
        throw PelnaCoreException();
    return true;
}

PelnaRealFile* FileCheckerBase::existingFile(IPelna* object)
{
    if (!object || !object->hasRole(ROLE_REALFILE))
        return nullptr;
    // The role is taken only after hasRole has confirmed it, and the pointer form of the cast
    // turns a role of another class into null instead of an exception.
    auto* file = dynamic_cast<PelnaRealFile*>(&object->getRole(ROLE_REALFILE));
    if (!file)
        return nullptr;
    const std::string path = file->getPath();
    return path.empty() || !existsFile(path) ? nullptr : file;
}

SchemaMaster* FileCheckerBase::schemaVersion() const
{
    auto* manager = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    if (!manager)
        throw PelnaCoreException();
    SchemaVersions* schema = manager->getSchema(m_schemaId);
    // An unknown schema id and an unknown version both end as null, so the caller must test the
    // result.
    return schema ? schema->getSchemaVersion(m_version) : nullptr;
}

std::unique_ptr<XcsXmlDOMDocument> FileCheckerBase::loadCopy(
    TempCopies& copies, IPelna* object, const std::string& path, const std::string& name,
    const std::vector<std::pair<std::string, std::string>>& dtds)
{
    // Every target name is tested before the first copy is made, so a name that cannot be used
    // ends the load with nothing written.
    if (copies.target(name).empty())
        return nullptr;
    for (const auto& dtd : dtds)
        if (copies.target(dtd.second).empty())
            return nullptr;
    const std::string copy = copies.copy(path, name);
    for (const auto& dtd : dtds)
        copies.copy(dtd.first, dtd.second);
    if (!copies.makeWritable())
        return nullptr;
    // An exchange file is Shift_JIS text its DTD accepts: any other is not checked, and the
    // finding says why.
    if (cp932::startsAsUtf16(copy)) {
        // The finding is added before the copies go; the parser is not started on such a file.
        loadFailed(object, NOT_SHIFT_JIS);
        copies.remove();
        return nullptr;
    }
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    std::vector<XcsXmlError> errors;
    if (!document->load(copy, errors, true)) {
        // The parser's first problem, in the user's words, with its line.
        std::string why;
        // A load can fail without a listed error; the reason then stays empty and the finding
        // carries only the general message.
        if (!errors.empty()) {
            const XcsXmlError& first = errors.front();
            const std::string line = first.line ? std::to_string(first.line) + "行目：" : std::string();
            why = line + xmlProblemText(first.message, atEndOfFile(copy, first.line, first.column));
        }
        loadFailed(object, why);
        copies.remove();
        return nullptr;
    }
    // On success the copies are left in place and the caller owns the document.
    return document;
}

void FileCheckerBase::loadFailed(IPelna* object, const std::string& why)
{
    CheckResult record;
    // On the file's object: the result tab names the file, and takes the user to it.
    record.objectID = object ? object->getID() : 0;
    record.kind = loadMessage(45);
    // The reason is added in full-width brackets only when there is one, so an unknown reason
    // leaves no empty pair behind the text.
    record.message = loadMessage(44) + (why.empty() ? std::string() : "（" + why + "）");
    record.note = why;
    record.mark = "×";
    record.repeatIndex = 0;
    m_checker->getCheckResults().push_back(record);
}

}  // namespace borecheck
