#pragma once
// The soil-test folder's part of a 1.20 delivery image: GRNDTST.XML without the project file's
// working elements, its empty optional elements and the test entries with nothing to deliver;
// the data-sheet folders that hold a data sheet with their sheets, exchange files, store folders
// with images and related sample photos; the data-sheet DTDs each folder's exchange files need.
// A file that opens a new medium is preceded there by the soil-test folder, its management file
// (with DTD and style sheet as chosen) and the folders that hold the file.

#include <cstdint>
#include <list>
#include <set>
#include <string>

#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_soiltest_100/imagecreater.h"

namespace rules_soiltest_120 {

class ImageCreater : public rules_soiltest_100::ImageCreater {
public:
    explicit ImageCreater(brisco::IRule* rule);
    ~ImageCreater() override;

    bool createXMLData(XcsXmlDOMDocument* document) override;
    bool setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                      brisco::IMAGE_INFO* info) override;

    // The kind of a "試験情報" entry by its folder name: 1 boring, 2 existing hole, 3 site, -1 other.
    static int customs(const XcsXmlNode& entry);

protected:
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    // Drops the entries of existing holes and sites when neither they nor a later entry of their
    // kind name a data sheet; boring entries stay.
    bool checkXmlContent(XcsXmlDOMDocument* document) override;
    // Drops the entries without a test; false when none is left.
    virtual bool deleteTestInfo(XcsXmlDOMDocument* document);

    static bool IsFolderPDF(const XcsXmlNodeList& tests);
    static bool IsNextFolderPDF(const XcsXmlNode& entry, int kind);

private:
    bool checkMediaSizeForBrg(brisco::ImageList& list, brisco::IPelna* object, brisco::IMAGE_INFO* info);
    bool checkMediaSizeForOrg(brisco::ImageList& list, brisco::IPelna* object, brisco::IMAGE_INFO* info);
    // The soil-test folder and its management file (with DTD and style sheet as chosen) after a break.
    void restartMedium(brisco::ImageList& list, brisco::IMAGE_INFO* info);
    // The object that delivers the data-sheet DTD of that name, made and kept by the rule on first
    // use; null when the file cannot be given to one.
    brisco::IPelna* dtdObject(const std::string& name, brisco::IPelna* like);
    // Adds the DTDs the exchange file needs to `size` and to the list.
    void addDataSheetDtds(brisco::ImageList& list, brisco::IPelna* exchangeFile, std::int64_t& size);
    static bool isPhotoRelated(brisco::IPelna* object);
    // Says which files of the soil-test folder a folder without data sheets would leave behind;
    // false when there are any.
    bool listsFilesWithoutSheet();

    brisco::IPelna* m_dtd = nullptr;
    brisco::IPelna* m_style = nullptr;
    std::string m_dtdFolder;
    // The data-sheet DTDs listed for the current data-sheet folder: each is delivered once there.
    std::set<std::string> m_dtdsAdded;
};

}  // namespace rules_soiltest_120
