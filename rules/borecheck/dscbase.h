#pragma once
// The sheet checkers of a data sheet: the header of the individual DTD (T_IND) and the graphs and
// sketches of the group DTD (T_GRP), each of sheet version "01" and "02". They compare the sheet
// with the records of the test and the site above the sheet in the project tree.

#include <string>

#include "platform/win/types.h"

class XcsXmlNode;

namespace brisco {
class CheckResult;
class IDataChecker;
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace borecheck {

class DSCBase {
public:
    DSCBase() = default;
    DSCBase(const DSCBase&) = delete;
    DSCBase& operator=(const DSCBase&) = delete;
    virtual ~DSCBase();

    // Runs the class's checks on the element; every failure appends a copy of the record.
    virtual bool check(const XcsXmlNode& element, brisco::CheckResult& record) = 0;
    virtual void setup(brisco::IPelna* object, brisco::IDataChecker* checker, unsigned schemaId, std::string version);
    virtual HINSTANCE getModuleHandle();

    // A difference of a sheet value made only of "1234567890.-" (as written); other values pass.
    bool compareNumber(const std::string& expected, const XcsXmlNode& element, brisco::CheckResult& record);
    bool compareText(const std::string& expected, const XcsXmlNode& element, brisco::CheckResult& record);
    std::string loadMessage(unsigned id);

protected:
    void append(const brisco::CheckResult& record);
    // Evaluation "×", the required message, false, when the value is empty and the name is listed.
    bool requiredOf(const XcsXmlNode& element, brisco::CheckResult& record, const char* const* names, std::size_t count);

    brisco::PelnaXmlData* m_site = nullptr;
    brisco::PelnaXmlData* m_test = nullptr;
    brisco::IPelna* m_testObject = nullptr;
    // The exchange file checked.
    brisco::IPelna* m_sheetObject = nullptr;
    brisco::IDataChecker* m_checker = nullptr;
    std::string m_version;
    unsigned m_schemaId = 20;
};

class DSCGrp01 : public DSCBase {
public:
    bool check(const XcsXmlNode& element, brisco::CheckResult& record) override;
    bool checkRequired(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkGraphImage(const XcsXmlNode& element, brisco::CheckResult& record);
    virtual bool checkSketchImage(const XcsXmlNode& element, brisco::CheckResult& record);
    // The TS folder (5033) related to the test record; null when none.
    brisco::IPelna* getTSFolder(brisco::PelnaXmlData* testRecord);

protected:
    // Whether the TS folder delivers an image of the type under the name the element gives; the
    // finding names the exchange file and the image otherwise.
    bool imageFound(const XcsXmlNode& element, brisco::CheckResult& record, unsigned type, const char* word);
};

class DSCGrp02 : public DSCGrp01 {
public:
    bool check(const XcsXmlNode& element, brisco::CheckResult& record) override;
    bool checkSketchImage(const XcsXmlNode& element, brisco::CheckResult& record) override;
    bool checkCodes(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkAngles(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkGraphReferences(const XcsXmlNode& element, brisco::CheckResult& record);
    bool checkAngle(const std::string& value, std::string& message);
    bool checkCommaList(const std::string& value, std::string& message);
    bool checkAxisNumber(const XcsXmlNode& element, const std::string& value, std::string& message);
    bool findAxisNumber(const XcsXmlNode& element, const std::string& tagName, const std::string& value);
};

class DSCInd01 : public DSCBase {
public:
    bool check(const XcsXmlNode& element, brisco::CheckResult& record) override;
    virtual bool checkRequired(const XcsXmlNode& element, brisco::CheckResult& record);
    bool compareWithTestData(const XcsXmlNode& element, brisco::CheckResult& record);

protected:
    bool checkFormat(const XcsXmlNode& element, brisco::CheckResult& record);
    // The test record's sample word as the sheet's code ("0", "1", else "9999").
    virtual std::string sampleCode(const std::string& word);
};

class DSCInd02 : public DSCInd01 {
public:
    bool check(const XcsXmlNode& element, brisco::CheckResult& record) override;
    bool checkRequired(const XcsXmlNode& element, brisco::CheckResult& record) override;
    bool checkCodes(const XcsXmlNode& element, brisco::CheckResult& record);

protected:
    std::string sampleCode(const std::string& word) override;
};

}  // namespace borecheck
