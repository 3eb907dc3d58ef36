#pragma once
// The data check of the BORING folder (guidelines 1.00 and 1.20): the objects in delivery order,
// then the user files below the folder, each with the checks of its type; the boring exchange
// data files also through the boring check library. A run pauses after each object with findings.

#include <functional>
#include <list>
#include <optional>
#include <string>

#include "core/rules/idatachecker.h"

namespace rules_boring_100 {

// What both generations of the boring checker share.
namespace boringcheck {

// The duplicate maps the core's checks fill: delivery names and files of the BED files, logs and
// drawings, and with `folderFiles` the files of PIC and TEST.
class KeyMaps {
public:
    using KeyMap = brisco::IDataChecker::KeyMap;
    explicit KeyMaps(bool folderFiles) : m_folderFiles(folderFiles) {}
    KeyMap& files(unsigned typeId);
    KeyMap& names(unsigned typeId);
    void clear();

private:
    bool m_folderFiles;
    KeyMap m_bedNames, m_logNames, m_draNames;
    KeyMap m_bedFiles, m_logFiles, m_draFiles, m_picFiles, m_testFiles;
    KeyMap m_none;
};

// Where a check run goes on: after the current object, or at the first when it is not listed.
std::list<brisco::IPelna*>::iterator nextTarget(std::list<brisco::IPelna*>& targets, brisco::IPelna* current);

// Whether the object is the first boring exchange data file of its folder.
bool isFirstBoring(brisco::IPelna* object);

// A serial-number finding: check content "ボーリング連番", its result text and item name.
struct SerialFinding {
    std::string message;
    std::string item;
};
// The first boring of its folder that does not start at 1.
std::optional<SerialFinding> serialStart(brisco::IPelna* object,
                                         const std::function<unsigned(brisco::IPelna*)>& serialOf);
// A boring whose serial number does not follow that of the boring before it.
std::optional<SerialFinding> serialStep(brisco::IPelna* object,
                                        const std::function<unsigned(brisco::IPelna*)>& serialOf);
// The progress notice of the BORING folder in the result tab.
void postHeading();
// A boring exchange data file by the boring's name once it has one, else by its own.
std::string boringName(brisco::IPelna* object);
// Appends the user files below the first BORING folder; false without one.
bool appendUserFiles(std::list<brisco::IPelna*>& targets);

}  // namespace boringcheck

class DataChecker : public brisco::IDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    bool checkData() override;
    bool checkNextData() override;
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    virtual bool check();
    // The first boring of its folder has the serial number 1.
    virtual bool checkBoringNo(brisco::IPelna* object);
    // A boring after another has the next serial number.
    virtual bool checkBoringNo_Seq(brisco::IPelna* object);
    // The first boring's latitude and longitude lie inside Japan.
    virtual bool checkDomesticIdoRange(brisco::IPelna* object);
    virtual bool checkDomesticKeidoRange(brisco::IPelna* object);
    // The special item as an integer (0 when empty or not a number).
    virtual unsigned getXmlDataEx(brisco::IPelna* object, unsigned code);
    virtual void setCheckResults(std::string checkContent, std::string resultText, std::string evaluation,
                                 std::string itemName);
    // Appends the user files below the BORING folder; false when the project has none.
    virtual bool setUserFile();

    // The BED version the boring check library reads the exchange data files as.
    virtual std::string bedVersion();
    // A boring by its name, once it has one.
    std::string relateOwnerName(brisco::IPelna* object) override;

private:
    boringcheck::KeyMaps m_maps{true};
};


}  // namespace rules_boring_100
