#pragma once
// The data check of the soil-test folder (guideline 1.00): its objects in delivery order, then the
// soil-test result list, each with the checks of its type: the management record's version and
// values; the result list's format, existence and content (through the boring check library); a
// data-sheet folder's name (unique within its kind), and for a boring's folder its name, file
// name, coordinates and altitude against the related BED file; a data sheet's sample number and
// depths; duplicate files within a folder. A run pauses after each object with findings.

#include <map>
#include <memory>
#include <string>

#include "rules/rules_soiltest_100/boringdatachecker.h"
#include "rules/rules_soiltest_100/boringfilereaderex.h"

namespace brisco {
class TreeNode;
}  // namespace brisco

namespace rules_soiltest_100 {

class DataChecker : public BoringDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    bool checkData() override;
    bool checkNextData() override;
    bool checkOverLapFile(brisco::IPelna* object) override;
    bool checkOverLapFileName(brisco::IPelna* object) override;
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    // True when it stopped at an object with findings, false at the end of the run.
    virtual bool check();
    virtual bool checkOverlapFolder(brisco::IPelna* folder);
    virtual KeyMap& getFolderNameMap(brisco::IPelna* folder);
    virtual bool checkLocationName(brisco::IPelna* folder);
    // For derived checkers: a data sheet outside a site folder names its sample.
    virtual bool checkSampleZero(brisco::IPelna* file);
    virtual bool checkSampleNumber(brisco::IPelna* file);
    virtual bool checkLatitude(brisco::IPelna* folder);
    virtual bool checkLongitude(brisco::IPelna* folder);
    virtual bool checkExistDataFile(brisco::IPelna* folder);
    virtual bool checkAltitude(brisco::IPelna* folder);
    // Whether the file recorded under the file's path lies in the file's folder.
    virtual bool isSameFolder(brisco::IPelna* file, KeyMap& table);
    virtual bool checkSoilTestList(brisco::IPelna* file);
    // A list the boring check library finds no schema for (no DTD of 1.00 is published): checked for
    // being XML with the list's root, and the user told that it was not validated.
    void checkListWithoutSchema(brisco::IPelna* file);
    virtual bool checkTopdepthAndBottomdepthCompare(brisco::IPelna* file);
    virtual bool checkDomesticIdoRange(brisco::IPelna* folder);
    virtual bool checkDomesticKeidoRange(brisco::IPelna* folder);
    virtual bool existSampleNumber(brisco::IPelna* file);
    // Unless its kind is an existing hole's (2) or a site's (3).
    virtual bool isBoringFolder(brisco::IPelna* folder);
    // The checks of the object's type.
    virtual void checkObject(brisco::IPelna* object);
    // Appends the objects outside the delivery order that a run checks after it: the result list.
    virtual void addTreeTargets(brisco::TreeNode* root);
    // Empties the folder-name and file maps for a new run.
    virtual void clearMaps();
    // The reader of the BED file's sample numbers, of the BED version of the guideline.
    virtual std::unique_ptr<BoringFileReaderEx> sampleReader(brisco::IPelna* bed);

private:
    // A boring folder's special item against the same item of its BED file.
    bool compareWithBed(brisco::IPelna* folder, unsigned code, const char* checkContent, const char* message);
    bool checkRange(brisco::IPelna* folder, const char* element, bool latitude);
    bool checkDuplicateIn(brisco::IPelna* file, const std::string& key, const char* checkContent, const char* message);

    KeyMap m_boringFolders, m_holeFolders, m_siteFolders;
    KeyMap m_sheetNames, m_exchangeNames;
    KeyMap m_sheetFiles, m_exchangeFiles;
    KeyMap m_none;
};

}  // namespace rules_soiltest_100
