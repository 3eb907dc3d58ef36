#pragma once
// Reads DRAWING.XML 3.00 back (a whole medium, one management file, the drawing section of a
// project file, or converted sections of an older DRAWING.XML): the elements that the writer
// left out are put back into the document, which the section reader then reads into the project.

#include <list>
#include <set>
#include <string>

#include "rules/rules_drawing_100/imagereader.h"

class XcsXmlDocument;

namespace rules_drawing_300 {

// One added drawing type found in the drawing records.
struct ADDZUMEN_INFO {
    std::string target;
    std::string condition;
    std::string data;
    std::string disp;

    bool operator==(const ADDZUMEN_INFO&) const = default;
};

class ImageReader : public rules_drawing_100::ImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ImageReader(const ImageReader&) = default;
    ImageReader& operator=(const ImageReader&) = default;
    ~ImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    // DRAWING.XML is read below workRoot, each drawing registered from where it was found.
    bool readAllImage(std::string mediumPath, std::string workRoot, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    // 3.00 is the newest edition: it cuts nothing for a conversion.
    bool createConvertList(std::string xmlPath, ConvertList& list) override;
    // The converted sections joined into one "drawingdata" document and read in; xmlPath's folder
    // holds the drawings.
    bool readConvertFile(ConvertList& list, std::string xmlPath, bool overwrite) override;
    void setPelnaID(std::set<unsigned>& ids) override;
    bool IsXMLorDTD(unsigned pelnaId) override;
    std::string getRegFolder() override;
    unsigned getRegPelnaID() override;

    // The document prepared for the section reader: the elements the writer removed are put back.
    // Added work type: its name before its first child, from that child's text.
    void addConstTag(XcsXmlDocument document, XcsXmlNode addedWork);
    // A drawing read from a folder on disk: "filepath" beside the management file (in its
    // sub-folder), the parts of the delivery name, the added drawing type.
    void addFilePathTag(XcsXmlDocument document, XcsXmlNode record, const std::string& folder,
                        const std::string& tag);
    // A drawing of a medium: the path where the medium's file was found.
    void addFilePathTag(XcsXmlDocument document, XcsXmlNode record, brisco::ReadFileMap& files,
                        const std::string& tag);
    // The "追加図面情報" block of the added drawing types met so far.
    void addDrawingType(XcsXmlDocument document);
    // Sets the first element of that name below parent, or inserts one before reference (null:
    // appended); false after an error.
    bool addElement(XcsXmlDocument document, XcsXmlNode parent, XcsXmlNode reference, const std::string& name,
                    const std::string& value);
    // The added drawing type of a record, named and recorded once.
    void addZumenList(XcsXmlDocument document, XcsXmlNode record);

    const std::list<ADDZUMEN_INFO>& addedDrawingTypes() const { return m_addedTypes; }

protected:
    // Version "3.0" of the drawing schema.
    brisco::SchemaMaster* getSchemaMaster() override;
    // True for DTD version "03"; another version raises the version message, an unreadable
    // head gives false.
    bool checkDTDVer(unsigned pelnaId, std::string path) override;
    bool readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item) override;

private:
    // The name-derived elements and the path element in front of the record; false after a
    // failure, which is reported.
    void completeRecord(XcsXmlDocument document, XcsXmlNode record, const std::string& path,
                        const std::string& fileName, const std::string& tag);
    // The sub-folder and file name a record names; false when the record names no file or a
    // name that would leave its folder.
    bool namesOf(XcsXmlNode record, std::string& subfolder, std::string& fileName);
    void prepare(XcsXmlDocument document, const std::string* folder, brisco::ReadFileMap* files);

    std::list<ADDZUMEN_INFO> m_addedTypes;
};

}  // namespace rules_drawing_300
