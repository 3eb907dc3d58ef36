#pragma once
// What the three exchange-file checks share: the caller's results, the schema version they check
// against, the messages of this library, and the load of the file's temporary copy next to the
// copies of its DTDs (a load that fails is a finding of its own).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/types.h"

class XcsXmlDOMDocument;

namespace brisco {
class IDataChecker;
class IPelna;
class PelnaRealFile;
class SchemaMaster;
}  // namespace brisco

namespace borecheck {

class TempCopies;

class FileCheckerBase {
public:
    FileCheckerBase(brisco::IDataChecker* checker, std::string version, unsigned schemaId);
    FileCheckerBase(const FileCheckerBase&) = delete;
    FileCheckerBase& operator=(const FileCheckerBase&) = delete;
    virtual ~FileCheckerBase();

    virtual HINSTANCE getModuleHandle();
    std::string loadMessage(unsigned id);
    bool copyFile(std::string from, std::string to);
    bool deleteFile(std::string path);

protected:
    // The real file of the object when its path names an existing file; null otherwise.
    static brisco::PelnaRealFile* existingFile(brisco::IPelna* object);
    // The schema version checked against; null when the masters do not know it. Throws
    // brisco::PelnaCoreException when there is no schema master manager.
    brisco::SchemaMaster* schemaVersion() const;
    // Copies the object's file at path as name and every (source, name) DTD pair into copies and
    // loads the copy validating. Null when a copy cannot be made (no finding), or the copy is UTF-16
    // text or the load fails (one finding on the object that says why, and the copies are removed).
    std::unique_ptr<XcsXmlDOMDocument> loadCopy(TempCopies& copies, brisco::IPelna* object, const std::string& path,
                                                const std::string& name,
                                                const std::vector<std::pair<std::string, std::string>>& dtds);
    // Appends the finding on the object whose file cannot be loaded; its note says why, when that
    // is known.
    void loadFailed(brisco::IPelna* object, const std::string& why = std::string());

    brisco::IDataChecker* m_checker;
    std::string m_version;
    unsigned m_schemaId;
};

}  // namespace borecheck
