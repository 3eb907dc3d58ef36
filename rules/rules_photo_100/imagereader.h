#pragma once
// Reads a delivered PHOTO folder of guideline 1.00 back: PHOTO.XML's base and work data into the
// PHOTO.XML record, each photo registered into PIC with its values, each numbered reference
// drawing registered into DRA (or found there) and related to the photo; the structure check of
// a medium, the project-file section given with an image, and PHOTO.XML cut into section
// documents for a newer version. Names read from PHOTO.XML never lead outside PIC and DRA.

#include <memory>
#include <string>

#include "core/rules/iimagereader.h"

class XcsXmlNode;

namespace brisco {
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace rules_photo_100 {

class ImageReader : public brisco::IImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ImageReader(const ImageReader&) = default;
    ImageReader& operator=(const ImageReader&) = default;
    ~ImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readAllImage(std::string mediumFolder, std::string copyFolder, brisco::ReadFileMap& files,
                      unsigned mediumNumber, unsigned mediumCount) override;
    // Marks PHOTO.XML, its DTD and style sheet of the medium as read.
    bool findRegFile(brisco::ReadFileMap& files, std::string path) override;
    bool checkStruct(std::vector<brisco::CheckResult>& results, std::string mediumFolder) override;
    unsigned getSchemaType() override;
    bool createConvertList(std::string path, ConvertList& list) override;

protected:
    // Refuses, with PelnaCoreException, a PHOTO.XML of another DTD version; false when its head
    // cannot be read.
    bool checkDTDVer(unsigned xmlId, std::string path) override;
    // Version "1.0" of schema type 4; null without it.
    brisco::SchemaMaster* getSchemaMaster() override;
    // The schema version the reader builds records with, and the DTD version it accepts.
    virtual std::string schemaVersion();
    virtual std::string dtdVersion();
    // The top-level elements of a PHOTO.XML, each to its setter.
    virtual void readElements(XcsXmlNode root, bool overwrite, const std::string& xmlPath);

    // The project-file section of the PHOTO folder, read by the module's section reader.
    virtual bool readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& section);
    // PHOTO.XML into "PHOTO" of the reading folder, writable; the copy's path, empty on failure.
    virtual std::string copyXML(std::string source, std::string workRoot);
    // The DTD beside it, when it is not there yet.
    virtual bool copyDTD(std::string workRoot);

    virtual bool setPhotoBaseData(XcsXmlNode& block, bool overwrite);
    // Registers the photo of one 写真情報 and fills its record; true also when the file name is
    // empty (an element error is logged instead).
    virtual bool setPicFileData(XcsXmlNode& photo, const std::string& xmlPath);
    // The same, handing back the id of the photo registered (0 when none was).
    virtual bool setPicFileData(XcsXmlNode& photo, const std::string& xmlPath, unsigned& id);
    virtual bool doPicFileRegister(brisco::IPelna* folder, std::string path, unsigned& id);
    virtual bool setPicData(const std::string& xmlPath, unsigned id, XcsXmlNode& photo);
    // The drawing named by 参考図N of the photo.
    virtual bool setDraFileData(const std::string& xmlPath, unsigned photoId, XcsXmlNode& drawing, int number,
                                XcsXmlNode& photo);
    virtual bool doDraRegister(unsigned photoId, std::string path, unsigned& id);
    virtual bool setDraData(unsigned id, XcsXmlNode& photo, const std::string& name, int number);
    virtual bool draRegister(brisco::IPelna* folder, std::string path, unsigned& id);
    virtual bool draRelater(unsigned photoId, unsigned drawingId);
    virtual bool findDraFile(brisco::IPelna* folder, std::string path, unsigned& id);
    // The drawing documents of one photo's 参考図1 to 参考図3.
    virtual bool setNewDraData(const std::string& folder, XcsXmlNode& photo, brisco::SchemaMaster* schema,
                               ConvertList& list);
    // PHOTO.XML copied into the reading folder and read with validation; null when it cannot be.
    std::unique_ptr<XcsXmlDOMDocument> loadWorkCopy(const std::string& path);
    // The file `name` of the subfolder beside PHOTO.XML (or of the medium's collected files), and
    // the medium it lies on; empty for a name that would leave the folder.
    std::string namedFile(const std::string& xmlPath, const char* subfolder, const std::string& name,
                          unsigned& medium);
    // Gives a read object the medium of its file while a whole medium is read.
    void setMediaNumber(unsigned objectId, unsigned medium);

    // The collected files of the medium being read; null while reading a single PHOTO.XML.
    brisco::ReadFileMap* m_files = nullptr;
    unsigned m_medium = 0;
};

}  // namespace rules_photo_100
