#pragma once
// The checks that compare an object of a boring's folders (soil tests, core photos, other files)
// with the boring exchange data file it is related to: name, serial number, depths and
// coordinates inside Japan. The data checkers of these folders derive from it.

#include <string>

#include "core/rules/idatachecker.h"

namespace rules_soiltest_100 {

class BoringDataChecker : public brisco::IDataChecker {
public:
    explicit BoringDataChecker(brisco::IRule* rule);
    ~BoringDataChecker() override;

    // Whether two boring serial numbers name the same boring: written in digits they are compared
    // as numbers ("0001" is "1"), otherwise as text without regard to case at equal length.
    static bool sameSerial(const std::string& a, const std::string& b);

protected:
    virtual bool checkBoringName(brisco::IPelna* object);
    virtual bool checkBoringSequence(brisco::IPelna* object);
    virtual bool checkTopdepthAndBottomdepth(std::string top, std::string bottom, std::string itemName);
    virtual bool checkDomesticIdo(std::string latitude);
    virtual bool checkDomesticKeido(std::string longitude);
    virtual bool checkBottomdepthAndAlldepth(brisco::IPelna* object, std::string bottom, std::string itemName);
    virtual void setCheckResults(std::string checkContent, std::string resultText, std::string evaluation,
                                 std::string itemName);
    // The special item of the object read as a number (0 when empty or not a number).
    virtual double getXmlDataEx(brisco::IPelna* object, unsigned code);
    // The first object related to the object (its BED file); null when none.
    virtual brisco::IPelna* searchBoringDataFile(brisco::IPelna* object);
    // The object's special item against the same item of its BED file; false (with the finding)
    // when they differ or there is no BED file.
    bool compareWithBoringFile(brisco::IPelna* object, unsigned code, const char* checkContent, const char* message);
    // A coordinate in decimal degrees strictly between low and high (the frame around Japan); an
    // empty value passes.
    bool checkInsideJapan(const std::string& value, double low, double high, const char* checkContent,
                          const char* itemName);
    // A coordinate part read as an integer (its leading digits) within low..high; an empty value
    // passes. The finding names the element.
    bool checkIntegerRange(const std::string& element, const std::string& value, int low, int high);
    // Seconds of a coordinate read as a real number within 0..59.9999; an empty value passes.
    bool checkSecondsRange(const std::string& element, const std::string& value);
};

}  // namespace rules_soiltest_100
