#pragma once
// The checkers of the soil-test list's versions: the title items, then every test entry matched
// with its soil-test folder (5018) and test record (5019) of the project.

#include <string>
#include <vector>

#include "platform/win/types.h"

class XcsXmlNode;

namespace brisco {
class CheckResult;
class IDataChecker;
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace borecheck {

class STLBase {
public:
    STLBase() = default;
    STLBase(const STLBase&) = delete;
    STLBase& operator=(const STLBase&) = delete;
    virtual ~STLBase();

    virtual bool init(brisco::IPelna* object, brisco::IDataChecker* checker, unsigned schemaId, std::string version);
    // Always true; the findings go to the caller's result list.
    virtual bool check(const XcsXmlNode& root) = 0;
    virtual bool checkItem(const XcsXmlNode& element, brisco::CheckResult* record) = 0;
    // Every element of the entry, the entry first; false when an exception ended the walk.
    virtual bool checkAllItems(const XcsXmlNode& entry);
    virtual HINSTANCE getModuleHandle();

    bool checkFolderName(const XcsXmlNode& element, brisco::CheckResult* record);
    bool checkSampleNumber(const XcsXmlNode& element, brisco::CheckResult* record);
    // A difference of a text made only of "1234567890.-" (as written); other texts pass.
    bool compareNumber(const std::string& value, const std::string& expected, brisco::CheckResult* record);
    bool compareText(const std::string& value, const std::string& expected, brisco::CheckResult* record);
    std::string loadMessage(unsigned id);

protected:
    // The walk that both versions share; their own checks come through checkItem and the lists.
    bool checkList(const XcsXmlNode& root);
    void append(const brisco::CheckResult& record);
    bool checkRequired(const XcsXmlNode& element, brisco::CheckResult* record, const std::vector<const char*>& names);
    virtual bool checkTitle(const XcsXmlNode& element, brisco::CheckResult* record) = 0;
    // The sample-collection word of a test record as the list's code ("0", "1", else "9999").
    virtual std::string sampleCode(const std::string& word) = 0;
    bool compareWithRecords(const XcsXmlNode& element, brisco::CheckResult* record);
    bool formatOf(const XcsXmlNode& element, brisco::CheckResult* record);

    brisco::IPelna* m_object = nullptr;
    brisco::IDataChecker* m_checker = nullptr;
    std::string m_version;
    unsigned m_schemaId = 10;
    brisco::PelnaXmlData* m_folder = nullptr;
    brisco::IPelna* m_folderObject = nullptr;
    brisco::PelnaXmlData* m_test = nullptr;
};

class STL0200 : public STLBase {
public:
    bool check(const XcsXmlNode& root) override;
    bool checkItem(const XcsXmlNode& element, brisco::CheckResult* record) override;
    virtual bool checkTitleRequired(const XcsXmlNode& element, brisco::CheckResult* record);
    virtual bool checkTestRequired(const XcsXmlNode& element, brisco::CheckResult* record);
    bool compareWithDataSheet(const XcsXmlNode& element, brisco::CheckResult* record);

protected:
    bool checkTitle(const XcsXmlNode& element, brisco::CheckResult* record) override;
    std::string sampleCode(const std::string& word) override;
};

// Version 2.10 keeps the walk and the title of 2.00; its entries take coded values.
class STL0210 : public STL0200 {
public:
    bool checkItem(const XcsXmlNode& element, brisco::CheckResult* record) override;
    bool checkTestRequired(const XcsXmlNode& element, brisco::CheckResult* record) override;
    virtual bool checkCodeValue(const XcsXmlNode& element, brisco::CheckResult* record);

protected:
    std::string sampleCode(const std::string& word) override;
};

}  // namespace borecheck
