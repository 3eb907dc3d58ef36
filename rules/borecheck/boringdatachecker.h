#pragma once
// The check of a boring exchange data file (schema 7) or of a soil-test result list of guideline
// 1.00 (schema 10): the file's temporary copy is loaded against its DTD and every element is
// checked for required values, formats and codes, against the other items of the file and
// against the boring records of the project. Every finding is appended to the caller's results.

#include <list>
#include <string>

#include "core/rules/checkresult.h"
#include "rules/borecheck/filecheckerbase.h"

class XcsXmlNode;

namespace brisco {
class IDataChecker;
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace borecheck {

class BoringDataChecker : public FileCheckerBase {
public:
    BoringDataChecker(brisco::IDataChecker* checker, std::string version, unsigned schemaId);

    // False when the file could not be checked at all (no file, not loadable).
    virtual bool check(brisco::IPelna* object);
    ~BoringDataChecker() override;
    // False when an exception ended the walk.
    virtual bool checkDocument(const XcsXmlNode& root);

    bool checkItem(const XcsXmlNode& element, brisco::CheckResult& record, std::string version);
    bool isInCodeRange(const std::string& low, const std::string& high, const std::string& value);

    // Rules between the items of one file.
    bool checkTopBottomDepth(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkCodeNamePairs(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkOtherCodeName(const XcsXmlNode& element, brisco::CheckResult& record, const char* code,
                            const char* nameElement, unsigned message);
    bool checkBlowCountTotal(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkPenetrationTotal(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkRelativeDensityState(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkTestNumberSequence(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkDetailTestNumber(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkGroundwaterDetailNumber(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkLugeonDetailNumber(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkDepthOrder(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkSoilTestDepthOrder(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkFinalDepth(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkSurveyPeriod(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkFolderExists(brisco::CheckResult& record, const std::string& text);
    bool checkFolderUnique(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkRequiredInGroup(const XcsXmlNode& element, brisco::CheckResult& record,
                              const std::list<std::string>& required);

    // Comparisons with the boring records of the project.
    bool compareWithBoringData(brisco::PelnaXmlData& boring, const XcsXmlNode& element, brisco::CheckResult& record);
    bool compareBoringDataDms(brisco::PelnaXmlData& boring, const XcsXmlNode& element, brisco::CheckResult& record);
    bool compareBoringDataDecimal(brisco::PelnaXmlData& boring, const XcsXmlNode& element,
                                  brisco::CheckResult& record);
    bool compareSiteWithBoringData(brisco::PelnaXmlData& boring, const XcsXmlNode& element,
                                   brisco::CheckResult& record);
    bool compareCoordinate(const std::string& boringValue, const XcsXmlNode& degrees, brisco::CheckResult& record);
    bool compareItemText(const std::string& boringValue, const XcsXmlNode& element, brisco::CheckResult& record);
    bool compareDrillLength(const std::string& boringValue, const XcsXmlNode& element, brisco::CheckResult& record);
    bool compareLogDivision(const std::string& boringValue, const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkFinalDepthAgainstBoring(const std::string& boringValue, const XcsXmlNode& element,
                                      brisco::CheckResult& record);

private:
    void append(const brisco::CheckResult& record);
    // The boring management records (object type 5005) of the project, found afresh.
    std::list<brisco::PelnaXmlData*> boringRecords();
    // The code-table rule of the element; true when no row concerns it.
    bool checkCode(const std::string& name, const std::string& text, brisco::CheckResult& record);
    bool compareByTable(brisco::PelnaXmlData& boring, const XcsXmlNode& element, brisco::CheckResult& record,
                        bool dms);

};

}  // namespace borecheck
