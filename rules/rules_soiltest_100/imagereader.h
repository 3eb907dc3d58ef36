#pragma once
// Reads the soil-test folder of a delivery image back into the project: the software data and
// comments of GRNDTST.XML into its record, the result list, each data-sheet folder's items (an
// existing-hole or site folder made first), each data sheet registered from the folder's directory
// and filled from its entry, its exchange file registered into "ORG" and related to it, and in a
// whole read the number of the medium each file came from. Names from the file never lead out of
// their folder.

#include <string>

#include "core/rules/iimagereader.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

class XcsXmlDOMDocument;

namespace brisco {
class Filter;
class IPelna;
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace rules_soiltest_100 {

class ImageReader : public brisco::IImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ~ImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    // GRNDTST.XML is read below workRoot, its files registered from below sourceRoot.
    bool readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    unsigned getSchemaType() override;
    // Nothing converted from an older medium is read: it is refused whole before it is read, and
    // here too, should it come.
    bool readConvertFile(ConvertList& list, std::string path, bool flag) override;
    bool convertsOlderMedia() override;

protected:
    // Version "1.00" of the soil-test schema; null when it is not loaded.
    brisco::SchemaMaster* getSchemaMaster() override;

    virtual bool readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item);
    virtual bool checkEnd(XcsXmlNode& node);
    // One test group; its data sheets are found beside xmlPath (or in the file map of a whole read).
    virtual bool setBoringTestInfo(XcsXmlNode& group, std::string xmlPath, bool overwrite);
    virtual bool doFileRegister(brisco::IPelna* parent, std::string path, unsigned& id);
    virtual bool doFileRelater(unsigned id, unsigned relatedId);
    virtual bool setBrgTestBaseData(XcsXmlNode& group, bool overwrite);
    // The result list beside xmlPath, or in the file map of a whole read.
    virtual bool setBrgTestStListData(std::string xmlPath);
    virtual bool setBrgTestFileData(std::string folderName, std::string filePath, unsigned id, XcsXmlNode& entry,
                                    bool overwrite);
    virtual bool setBrgTestCommentData(XcsXmlNode& node, bool overwrite);
    // Takes the folder name from the group's first element and has an existing-hole or site
    // folder made for it.
    virtual bool customs(XcsXmlNode group, std::string& folderName);
    virtual brisco::IPelna* getIPelna(std::string name);
    virtual brisco::IPelna* getOrgIPelna(brisco::IPelna* folder);
    virtual bool setRepeatData(brisco::PelnaXmlData* record, XcsXmlNode& node, bool overwrite);
    virtual std::string copyXML(std::string source, std::string root);
    virtual bool copyDTD(std::string root);
    // GRNDTST.XML `path` copied into the read folder with its DTD: the copy's path, "" when it fails.
    std::string workCopy(const std::string& path);

    brisco::IPelna* firstOfType(unsigned typeId);

private:
    // The walk over GRNDTEST; false when an exception ended it (reported).
    bool readDocument(XcsXmlDOMDocument& document, bool overwrite, const std::string& xmlPath);
    // A file of the soil-test folder by its path below it: from the file map in a whole read,
    // else beside xmlPath; "" when a name leaves its folder.
    std::string soilFile(const std::string& xmlPath, const std::string& folderName, const std::string& name) const;
    void addMediaRoleToAll(brisco::ReadFileMap& files);
    void addMediaRole(brisco::TreeNode* node, brisco::Filter& filter, brisco::ReadFileMap& files);
    static void storeItem(brisco::PelnaXmlData& record, const XcsXmlNode& element, bool overwrite);

    // The files of every medium of a whole read, while it runs.
    brisco::ReadFileMap* m_files = nullptr;
};

}  // namespace rules_soiltest_100
