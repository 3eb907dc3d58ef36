#pragma once
// The SURVEY folder's part of the delivery image: SURVEY.XML pruned of what only the project
// keeps and of survey-info records without results, and the folder's objects placed on the
// media. Every survey edition's rule hands out this class; it follows the rule's edition.

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "core/rules/iimagecreater.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {
class SchemaVersions;
}

namespace rules_survey_100 {

struct SurveyEdition;

// The path of the schema's DTD (or, with `styleSheet`, its style sheet) beside its current
// version's file; "" without a current version. The kinds' image creaters size the files
// delivered beside their management file by it.
std::string schemaFilePath(brisco::SchemaVersions* schema, bool styleSheet);

// rest − size; below zero `open` opens a new medium, which the file starts.
template <class Open>
void charge(std::int64_t size, std::int64_t mediaSize, std::int64_t& rest, Open open)
{
    rest -= size;
    if (rest < 0) {
        rest = mediaSize - size;
        open();
    }
}

// Base of the survey kinds' image creaters: what does not depend on the kind's folders. There is
// no text step and no remake of the XML; the DTD and style sheet delivered beside the kind's
// management file are sized from the schema the kind answers.
class KindImageCreater : public brisco::IImageCreater {
public:
    bool action(std::string& text) override;
    bool remakeXML() override;

    // The schema of the kind's management file in the project; null without one.
    virtual brisco::SchemaVersions* getSchemaVers() = 0;
    std::int64_t getSchemaFileSize();
    std::int64_t getStyleSheetSize();

protected:
    explicit KindImageCreater(brisco::IRule* rule);

    // Whether each result whose file the list places from entry `from` on names (its subdivision
    // folder name) a folder placed there too; otherwise the user is told which management file names
    // which folder the media lack, and the answer is false: the image stops before writing it.
    bool namesPlacedFolders(const brisco::ImageList& list, std::size_t from);
    // A management file lists a result only with its files, and the image leaves none out without
    // a word: with results among `withoutFiles`, the user is told which (by their element
    // `nameElement`) and the answer is false, before any of them is taken out of the document.
    bool listsEveryResult(const std::vector<XcsXmlNode>& withoutFiles, const std::string& nameElement);

private:
    std::int64_t masterFileSize(bool styleSheet);
};

class ImageCreater : public brisco::IImageCreater {
public:
    explicit ImageCreater(brisco::IRule* rule);
    ~ImageCreater() override;

    bool action(std::string& text) override;
    bool createXMLData(XcsXmlDOMDocument* document) override;
    bool setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                      brisco::IMAGE_INFO* info) override;
    unsigned getXMLID() override;
    bool remakeXML() override;
    // Leaves in SURVEY.XML the storage-folder elements of the kinds the image list holds.
    bool remakeXMLFile(XcsXmlDOMDocument* document, brisco::IPelna* object, unsigned mediaNo,
                       unsigned lastMediaNo) override;
    unsigned getSchemaType() override;

    std::int64_t getSchemaFileSize();
    std::int64_t getStyleSheetSize();
    brisco::SchemaVersions* getSchemaVers();

    // The element of the management record naming the folder type's storage folder; empty for
    // a type the edition names none for.
    virtual std::string getFolderTagName(unsigned folderType);
    virtual bool setDefaultFolderID(std::list<unsigned>& ids);
    // Whether SURVEY.XML keeps one of these survey-information records (one whose record, result
    // or other-data folder holds files): without one the image refuses the management file.
    bool keepsSurveyInfo(const std::vector<brisco::IPelna*>& records);

protected:
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    bool checkMediaSize(brisco::ImageList& list) override;
    // The entries that open a new medium for the management file, a document file and a 1.00
    // route, river or land file.
    virtual bool checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO* info);
    virtual bool checkMediaSizeForDoc(brisco::ImageList& list, brisco::IMAGE_INFO* info);
    virtual bool checkMediaSizeForSub(brisco::ImageList& list, brisco::IPelna* object, brisco::IMAGE_INFO* info);

    virtual bool createFolderList(brisco::ImageList* list, std::list<unsigned>& ids);
    virtual bool deleteFolderElement(XcsXmlDOMDocument* document, std::list<unsigned>& ids);

    bool hasSeikaFile(brisco::TreeNode* node);
    bool hasDocFile(brisco::TreeNode* node);
    bool hasOtherFile(brisco::TreeNode* node, std::string subdivision);
    brisco::IPelna* getDataNode(std::string path);
    brisco::TreeNode* getBaseNode();
    brisco::IPelna* findIPelna(brisco::TreeNode* node, unsigned typeId, int n);

    const SurveyEdition& edition();

private:
    bool pruneOneHundred(XcsXmlDOMDocument* document);
    bool pruneRecords(XcsXmlDOMDocument* document);
    // Whether the record stays in SURVEY.XML; the paths of its folders without files go from it.
    // The subdivision is the last one read, carried on to a record that names none.
    bool delivers(XcsXmlNode& record, std::string& subdivision);
    // The 1.10 test of a record folder without results: other data in the kind's other-data folder.
    bool hasOtherFileOneTen(brisco::TreeNode* node, const std::string& subdivision);
    // Whether an object below the folder with the subdivision is a class the master lists there.
    bool otherDataListed(brisco::TreeNode* folder, const std::string& subdivision, bool regulationWithMark);
    void noteLetter(const std::string& recordPath);
    std::int64_t masterFileSize(bool styleSheet);

    brisco::TreeNode* m_baseNode = nullptr;
    std::map<std::string, std::string> m_letters;
};

}  // namespace rules_survey_100
