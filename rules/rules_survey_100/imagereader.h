#pragma once
// Reads the SURVEY folder of a delivery image back: SURVEY.XML through the project-file section
// reader, the documents of DOC registered with their class and delivery name, and each file
// given the number of the medium it came from. A SURVEY.XML of another edition is cut into
// record documents for the core's conversion, and converted records are read back here.

#include <set>
#include <string>

#include "core/rules/iimagereader.h"

class XcsXmlNode;

namespace rules_survey_100 {

struct SurveyEdition;

class ImageReader : public brisco::IImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ImageReader(const ImageReader&) = default;
    ImageReader& operator=(const ImageReader&) = default;
    ~ImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readAllImage(std::string imageFolder, std::string workFolder, brisco::ReadFileMap& files,
                      unsigned mediumNumber, unsigned mediumCount) override;
    unsigned getSchemaType() override;
    // SURVEY.XML as one document per record of this edition: the management record, then the
    // location records, then the survey-info records.
    bool createConvertList(std::string path, ConvertList& list) override;
    // Converted records put together into one SURVEY document and read; the documents come
    // from the DOC folder beside `path`. The 1.00 edition reads nothing.
    bool readConvertFile(ConvertList& list, std::string path, bool overwrite) override;

    // The map's keys are upper-case paths below the medium folder.
    void addMediaRole(brisco::ReadFileMap& files) override;
    void setPelnaID(std::set<unsigned>& ids) override;
    bool IsXMLorDTD(unsigned typeId) override;
    std::string getRegFolder() override;
    unsigned getRegPelnaID() override;

    // Each element from `node` on whose content begins with text sets the element of its name
    // in the document, the elements inside it first when `recurse`.
    bool SetChildData(XcsXmlNode& node, XcsXmlDOMDocument* document, bool recurse);
    // The 1.00 form: the child elements of `parent` that have content, without descending.
    bool SetChildData(XcsXmlNode& parent, XcsXmlDOMDocument* document);

protected:
    brisco::SchemaMaster* getSchemaMaster() override;

    // The files of DOC in the survey folder registered as documents with their class and name.
    virtual bool registDocFiles(const std::string& surveyFolder);
    // 1.00: the result files of the route, river and land sub-folders.
    virtual bool registOtherFiles(const std::string& surveyFolder);
    // The management file copied into root's SURVEY folder under this edition's name; "" when
    // it cannot be.
    virtual std::string copyXML(std::string source, std::string root);
    // This edition's DTD into root's SURVEY folder.
    virtual bool copyDTD(std::string root);

    const SurveyEdition& edition();

private:
    // The copy of the management file in a read folder, beside this edition's DTD; "" when there
    // is no read folder.
    std::string workCopy(const std::string& path);
    // The new document object registered in the folder with command 24682; null when the
    // command registered none.
    brisco::IPelna* registerFile(brisco::IPelna* folder, const std::string& path);
    bool createOneHundredList(XcsXmlNode root, ConvertList& list);
    bool createRecordList(XcsXmlNode root, ConvertList& list);
};

}  // namespace rules_survey_100
