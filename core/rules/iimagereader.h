#pragma once
// How a guideline's rule module reads its part of a delivery image back into
// the project. Every slot but two has a default; the shared look-ups and the
// medium numbers are here.

#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/iruleoperator.h"
#include "core/rules/readfileinfo.h"

class XcsXmlDOMDocument;

namespace brisco {

class HierarchyManager;
class IPelna;
class PelnaXmlData;
class SchemaMaster;
class TreeNode;

class IImageReader : public IRuleOperator {
public:
    using ConvertList = std::list<std::pair<XcsXmlDOMDocument*, unsigned>>;

    IImageReader(const IImageReader&) = default;
    IImageReader& operator=(const IImageReader&) = default;
    ~IImageReader() override;

    virtual bool readImageXMLFile(std::string path, READIMAGE_INFO* info);
    virtual bool readImageAssistFile(std::string path, READIMAGE_INFO* info) = 0;
    virtual bool getIndexInfo(std::string path, unsigned& mediaNum, unsigned& mediaCount);
    virtual bool readAllImage(std::string path, std::string folder, ReadFileMap& files, unsigned mediaNum,
                              unsigned mediaCount);
    virtual bool readAllImageAfter();
    virtual bool findRegFile(ReadFileMap& files, std::string path);
    virtual bool checkStruct(std::vector<CheckResult>& results, std::string path);
    virtual bool readPartUserFolder(unsigned pelnaId, std::string path);
    virtual bool readAllUserFolder(unsigned pelnaId, std::string path, ReadFileMap& files, unsigned mediaNum);
    virtual unsigned getSchemaType() = 0;
    virtual std::string getXMLName();
    virtual std::string getSchemaName();
    virtual std::string getXSLName();
    virtual bool createConvertList(std::string path, ConvertList& list);
    virtual bool readConvertFile(ConvertList& list, std::string path, bool flag);
    // False when this reader takes nothing converted from a medium of an older version: such a
    // medium is refused before anything of it is read into the project.
    virtual bool convertsOlderMedia();
    // Empties the elements below `parent` in the first record of the type; false when none has one.
    virtual bool clearTagDataFromParentTag(unsigned pelnaId, const std::string& parent);
    // Gives the guideline's objects the medium number of their file in the image.
    virtual void addMediaRole(ReadFileMap& files);
    virtual void setPelnaID(std::set<unsigned>& ids);
    virtual bool IsXMLorDTD(unsigned pelnaId);
    virtual std::string getRegFolder();
    virtual unsigned getRegPelnaID();
    virtual TreeNode* getBaseNode();

protected:
    explicit IImageReader(IRule* rule);

    virtual HierarchyManager* getHierarchy();
    virtual std::string getFileNameTag(unsigned pelnaId);
    virtual PelnaXmlData* getPelnaXmlData(unsigned objectId);
    virtual bool isRepeatData(unsigned occurrence);
    virtual bool findPath(std::string path);
    virtual bool checkDTDVer(unsigned pelnaId, std::string version);
    virtual IPelna* getIPelna(unsigned objectId);
    virtual SchemaMaster* getSchemaMaster();

private:
    HierarchyManager* m_hierarchy = nullptr;
};

// An optional check step of image reading.
class IImageReadChecker : public IRuleOperator {
public:
    ~IImageReadChecker() override;
    virtual bool copyRegulationFile(std::string from, std::string to) = 0;

protected:
    explicit IImageReadChecker(IRule* rule);
};

} // namespace brisco
