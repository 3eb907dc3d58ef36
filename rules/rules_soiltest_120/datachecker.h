#pragma once
// The data check of the soil-test folder (guideline 1.20): that of 1.00, over the boring checks
// of its generation, with the management
// record's two result lists (STLIST.PDF and STLIST.XML, each once), a data-sheet folder's
// position in degrees, minutes and seconds and its datum against the BED file, each part within
// its range, a data sheet's depths and test dates, its code-file values, the exchange files'
// content (through the boring check library) and duplicate graph, sketch and photo files.

#include <memory>
#include <string>

#include "rules/rules_soiltest_100/datacheckeron.h"
#include "rules/rules_soiltest_120/boringdatachecker.h"

extern template class rules_soiltest_100::DataCheckerOn<rules_soiltest_120::BoringDataChecker>;

namespace rules_soiltest_120 {

class DataChecker : public rules_soiltest_100::DataCheckerOn<BoringDataChecker> {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    KeyMap& getFileMap(unsigned typeId) override;
    // A graph's or sketch's delivery name; the file-name item of any other object.
    std::string getNameData(brisco::IPelna* object) override;
    // Test codes "99999" stand; the standard and test codes and numbers are looked up as a
    // substring of a line of the code file.
    RET_CODE FindDataInCodeFileEx(const std::string& element, const std::string& value,
                                  const std::string& path) override;

protected:
    void checkObject(brisco::IPelna* object) override;
    // An image without a delivery name: neither its sheet's exchange file nor its kind names it.
    bool checkImageDeliveryName(brisco::IPelna* image);
    // The result lists, which the delivery order leaves out.
    void addTreeTargets(brisco::TreeNode* root) override;
    void clearMaps() override;
    std::unique_ptr<rules_soiltest_100::BoringFileReaderEx> sampleReader(brisco::IPelna* bed) override;
    // One part (special data id) of the folder's coordinate against its BED file.
    virtual bool checkLatitude(brisco::IPelna* folder, unsigned id);
    virtual bool checkLongitude(brisco::IPelna* folder, unsigned id);
    virtual bool checkSokuchi(brisco::IPelna* folder);
    bool checkSoilTestList(brisco::IPelna* file) override;
    virtual bool checkSoilTestListPDF(brisco::IPelna* file);
    bool checkTopdepthAndBottomdepthCompare(brisco::IPelna* file) override;
    // The current data sheet's end date not before its start date (YYYY-MM-DD).
    virtual bool checkTestDateCompare();
    bool checkDomesticIdoRange(brisco::IPelna* folder) override;
    bool checkDomesticKeidoRange(brisco::IPelna* folder) override;
    // A boring's folder (not an existing hole's or a site's) that names its BED file.
    bool isBoringFolder(brisco::IPelna* folder) override;
    // Once there are data-sheet folders, the record's folder holds each result list once.
    bool checkRegisterSTListFile(brisco::IPelna* record);
    // Files registered in the folder while it holds no data sheet, without which the image leaves
    // the folder out: said before the image is made, naming the folder, its management file (the
    // record) and the files.
    bool checkDeliveredFolder(brisco::IPelna* record);
    // A data sheet of a test whose exchange data the guideline publishes (its class names a
    // data-sheet DTD) holds its exchange file below its place-holder.
    virtual bool checkExchangeFileRegistered(brisco::IPelna* sheet);
    // Decimal degrees ("%3.8f"); "" when a part is empty.
    std::string calcCoordinate(std::string degrees, std::string minutes, std::string seconds);

private:
    bool isExchangeDataPublished(const std::string& testCode);
    bool compareWithBed(brisco::IPelna* folder, unsigned id, const char* checkContent, const std::string& message);
    bool comparePart(brisco::IPelna* folder, unsigned id, const char* checkContent);
    bool checkCoordinateRange(brisco::IPelna* folder, unsigned degrees, unsigned minutes, unsigned seconds,
                              bool latitude);

    KeyMap m_sheetFiles, m_imageFiles, m_photoFiles;
    // Found by the last walk of the tree: the files of the folder while it has no data sheet.
    std::string m_filesWithoutSheet;
};

}  // namespace rules_soiltest_120
