#pragma once
// Reads the DRAWING folder of a delivery image back: DRAWING.XML's base and software data into
// the project's DRAWING.XML record, every drawing it names registered with its record values
// and given the number of the medium it came from.

#include <memory>
#include <string>

#include "core/rules/iimagereader.h"

class XcsXmlDOMDocument;
class XcsXmlNode;

namespace brisco {
class IPelna;
}

namespace rules_drawing_100 {

class ImageReader : public brisco::IImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ImageReader(const ImageReader&) = default;
    ImageReader& operator=(const ImageReader&) = default;
    ~ImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    // The management file is read below workRoot, the drawings registered from below sourceRoot.
    bool readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    unsigned getSchemaType() override;
    // The medium's DRAWING.XML, DTD and style sheet are this reader's, not user files.
    bool findRegFile(brisco::ReadFileMap& files, std::string folder) override;
    // One finding for a missing DRAWING folder, one for each of its missing XML and DTD files.
    bool checkStruct(std::vector<brisco::CheckResult>& results, std::string mediumPath) override;
    // One section document per record of a DRAWING.XML of this version: the base and software
    // data as one management-file section, each drawing with the content of "その他" flattened.
    bool createConvertList(std::string xmlPath, ConvertList& list) override;
    // Section documents converted into this version read into the project, the drawings
    // registered from beside xmlPath; always true, a failed section is reported.
    bool readConvertFile(ConvertList& list, std::string xmlPath, bool overwrite) override;

protected:
    // Version "1.0" of the drawing schema; null when it is not loaded.
    brisco::SchemaMaster* getSchemaMaster() override;
    // That version of the drawing schema; null when it is not loaded.
    brisco::SchemaMaster* schemaOfVersion(const char* version);
    // A management file of a version this reader takes; another version raises PelnaCoreException
    // naming it, a file whose head cannot be read gives false.
    virtual bool checkDrawingVersion(const std::string& xmlPath);
    // DTD versions "1.0" and "1.1".
    virtual bool isReadableVersion(const std::string& version);

    // The management-file data of a converted section document whose first element is `first`;
    // false when it is none of this version's or cannot be stored.
    virtual bool isConvertedBase(const XcsXmlNode& first);
    virtual bool readConvertedBase(XcsXmlNode& first, bool overwrite);

    virtual bool readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item);
    virtual bool setDrawBaseData(XcsXmlNode& element, bool overwrite);
    virtual bool setDrawFileData(XcsXmlNode& element, std::string xmlPath);
    virtual bool doDrawFileRegister(brisco::IPelna* folder, std::string path, unsigned& id);
    virtual bool setDrawData(unsigned id, XcsXmlNode& element);
    // The management file copied into workRoot's "DRAWING" folder; "" when it cannot be.
    virtual std::string copyXML(std::string source, std::string workRoot);
    // The version's DTD beside the working copy, unless one of that name is there.
    virtual bool copyDTD(std::string workRoot);
    // The DTD that fixes the DTD version of the working copy at xmlPath: this reader's own by
    // copyDTD, the other readable version's always copied.
    bool copyDTDOf(const std::string& xmlPath, const std::string& workRoot);

    brisco::IPelna* firstOfType(unsigned pelnaId);
    // The management file copied with its DTD into the read folder and read from there with
    // validation; null when it cannot be copied.
    std::unique_ptr<XcsXmlDOMDocument> loadWorkCopy(const std::string& path);

private:
    // The drawing a record names beside DRAWING.XML: in a whole read the file as it was found on
    // whichever medium holds it, otherwise beside the management file; "" when the name leaves
    // its folder or leads to a link.
    std::string namedFile(const std::string& xmlPath, const std::string& name, unsigned& medium) const;
    void readElements(XcsXmlNode root, bool overwrite, const std::string& xmlPath);

    // The files of every medium of a whole read, while it runs.
    brisco::ReadFileMap* m_files = nullptr;
};

}  // namespace rules_drawing_100
