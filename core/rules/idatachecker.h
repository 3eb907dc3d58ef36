#pragma once
// The data checker of a guideline: asked object by object for findings. A
// rule module derives its checker from this class and combines the checks
// below in its own checkData and checkNextData steps.

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/masteritem.h"
#include "core/masters/schemadefstype.h"
#include "core/rules/checkresult.h"
#include "core/rules/iruleoperator.h"

class XcsXmlNode;

namespace brisco {

class IMaster;
class IPelna;
class PelnaXmlData;

class IDataChecker : public IRuleOperator {
public:
    enum RET_CODE { RET_UNDECIDED = -1, RET_ACCEPT = 0, RET_REJECT = 1 };
    using KeyMap = std::map<std::string, unsigned>;

    explicit IDataChecker(IRule* rule);
    ~IDataChecker() override;

    IDataChecker(const IDataChecker&) = delete;
    IDataChecker& operator=(const IDataChecker&) = delete;

    // Starts a run; true when there is something to check (first step done).
    virtual bool checkData() = 0;
    // The next step; false ends the run.
    virtual bool checkNextData() = 0;
    virtual std::vector<CheckResult>& getCheckResults();
    virtual IPelna* getCurrentObject();

protected:
    virtual bool checkXmlData(IPelna* object);

public:
    virtual bool checkXmlData(IPelna* object, std::string element);
    virtual bool findFile(std::string path);
    virtual void checkCharData(std::string value, std::string element, unsigned length, unsigned inputType,
                               std::string format, unsigned short repeatIndex, unsigned fileNameFlag);
    virtual bool checkRequired(IPelna* object, std::string value, std::string element, unsigned required,
                               unsigned inputForm);
    virtual bool checkFileExist(IPelna* object);
    virtual bool checkLocation(IPelna* object);
    virtual bool checkDrawingLocation(IPelna* object, unsigned kind);
    virtual bool checkDrawingStandard(IPelna* object, unsigned kind);
    virtual bool checkRelateMain(IPelna* object, std::list<MasterItem> ids);
    virtual bool checkRelateMain(IPelna* object);
    virtual bool checkRelateSub(IPelna* object);
    virtual bool checkDTDVersion(IPelna* object);
    virtual bool checkOverLapFile(IPelna* object);
    virtual bool checkOverLapFileName(IPelna* object);
    virtual bool checkOverLapSerial(IPelna* object);
    virtual KeyMap& getSerialMap(unsigned typeId) = 0;
    virtual KeyMap& getFileMap(unsigned typeId) = 0;
    virtual KeyMap& getFileNameMap(unsigned typeId) = 0;
    // Row of an element anywhere in the type's schema; null when unknown.
    virtual MasterData getSectionInfo(unsigned typeId, std::string element);
    // The schema section of a type, cached by the checker; null when unknown.
    virtual std::vector<MasterData>* getSectionInfo(unsigned typeId);
    virtual bool isShowElement(SchemaDefsType::DATATYPE type);
    virtual bool isRepeatData(unsigned code);
    virtual bool isResultFalse();
    virtual std::string getSerialNoData(IPelna* object);
    virtual std::string getTypeName(unsigned typeId);
    virtual bool getRelateID(unsigned typeId, std::list<MasterItem>& ids);
    virtual std::string getNameData(IPelna* object);
    virtual std::string getTargetSpecialValue(unsigned code);
    virtual bool checkImageName(IPelna* object);
    virtual bool checkNamingTag(IPelna* object);
    virtual bool checkSerialHeadZero(IPelna* object);
    virtual std::string getXmlData(std::string element);
    virtual bool getCompositeData(XcsXmlNode& node, std::vector<std::pair<std::string, std::string>>& out);
    virtual bool checkNumRange(const std::string& element, int low, int high, int width, bool absolute);
    virtual bool checkNumCompare(const std::string& lower, const std::string& upper, bool flag);
    virtual bool checkNumCompare2(const std::string& lower, const std::string& upper, int lowerValue,
                                  int upperValue, bool flag);
    virtual bool checkDataByCodeFile();
    virtual bool checkByCodeFile(const std::string& element, const std::string& codeFile, const std::string& skip);
    virtual bool FindDataInCodeFile(const std::string& value, const std::string& path);
    virtual RET_CODE FindDataInCodeFileEx(const std::string& element, const std::string& value,
                                          const std::string& path);
    virtual bool checkFindDataInFileIgnoreWidthChar(const std::string& value, const std::string& path);
    virtual std::string getParentName(const std::string& element);

protected:
    PelnaXmlData* getXmlDataRole();
    // The date check of the element checks: verikit's CheckDateTime unless a checker reads
    // dates its own way.
    virtual bool checkDateValue(const std::string& value, std::string& message);
    // The name by which a finding of a missing relation names the object the user relates from.
    virtual std::string relateOwnerName(IPelna* object);

    // Appends a finding with the fields a check fills; the rest stay empty.
    void addResult(const std::string& kind, const std::string& message, const std::string& item,
                   const std::string& mark, unsigned repeatIndex = 0, unsigned parentIndex = 0);

    std::vector<CheckResult> m_results;
    IPelna* m_currentObject = nullptr;
    std::list<IPelna*> m_targets;

private:
    bool checkDuplicate(IPelna* object, const std::string& key, KeyMap& map, const char* kind,
                        const char* message);
    bool findLineInCopy(const std::string& value, const std::string& path);
    void checkCodeValue(const std::string& element, const std::string& value, const std::string& skip,
                        const std::string& path, unsigned repeatIndex, unsigned parentIndex);

    std::map<unsigned, std::vector<MasterData>*> m_sections;

    // What the value checks read of an element's schema row.
    struct ValueRule {
        unsigned length;
        unsigned kind;
        unsigned required;
        unsigned inputForm;
        unsigned fileNameFlag;
        bool date;
        std::string format;
    };
    // What one check keeps of a version master's revision, by element name:
    // the rows (null for an element not checked) and the value rules.
    struct CheckedElements {
        std::map<std::string, MasterData> rows;
        std::map<std::string, ValueRule> rules;
    };
    static const ValueRule& valueRuleOf(CheckedElements& kept, const std::string& element, const MasterData& row);
    std::map<std::pair<const IMaster*, unsigned long long>, CheckedElements> m_checked;
};

} // namespace brisco
