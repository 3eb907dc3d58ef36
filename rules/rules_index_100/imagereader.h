#pragma once
#include <string>

#include "core/rules/iimagereader.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

namespace rules_index_100 {

// Reads the index part of a delivery image back into the project's index record.
class ImageReader : public brisco::IImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ~ImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool getIndexInfo(std::string path, unsigned& mediaCount, unsigned& mediumNumber) override;
    bool readAllImage(std::string path, std::string folder, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    bool findRegFile(brisco::ReadFileMap& files, std::string folder) override;
    bool checkStruct(std::vector<brisco::CheckResult>& results, std::string folder) override;
    unsigned getSchemaType() override;
    bool createConvertList(std::string path, ConvertList& list) override;
    bool readConvertFile(ConvertList& list, std::string path, bool overwrite) override;

protected:
    brisco::SchemaMaster* getSchemaMaster() override;
    // The index schema master of that version; null when it is not loaded.
    brisco::SchemaMaster* schemaOfVersion(const char* version);
    virtual bool readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode item);
    virtual bool setData(XcsXmlNode node, bool overwrite);
    virtual bool setData(XcsXmlNode node, unsigned mediaCount);
    // The path of the copy; empty when the copy failed.
    virtual std::string copyXML(std::string source, std::string folder);
    virtual bool copyDTD(std::string folder);

private:
    // The values below `node` into the index record, a repeated element's run as its values; a
    // media count replaces the file's. False without an index record.
    bool storeValues(XcsXmlNode node, bool overwrite, const unsigned* mediaCount);
    std::string temporaryFolder();
    std::string xmlName();
    std::string dtdName();
};

}  // namespace rules_index_100
