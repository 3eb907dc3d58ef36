#pragma once
#include <vector>

#include "core/rules/idatachecker.h"

namespace rules_index_100 {

// Checks the index record against its schema master and the index
// guideline's own rules: TECRIS text items, the main business content and
// the fixed guideline folder names.
class DataChecker : public brisco::IDataChecker {
public:
    // A guideline folder's name element and the only value it may hold.
    struct FolderRule {
        const char* element;
        const char* value;
    };

    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    bool checkData() override;
    bool checkNextData() override;
    bool checkXmlData(brisco::IPelna* object) override;
    bool checkXmlData(brisco::IPelna* object, std::string element) override;
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    virtual void checkGyomuNaiyohData(std::string name, std::string value);
    virtual bool check();
    // The checks of one index object in a whole-record run.
    virtual void checkObject(brisco::IPelna* object);
    virtual const std::vector<FolderRule>& specFolderRules() const;
    virtual void checkTecrisCharData(std::string value, std::string name, unsigned dataLength, unsigned inputType,
                                     std::string format, unsigned short repeatIndex);
    void checkSpecFolderName(std::string name, std::string value);

private:
    // One schema row; `whole` runs the checks of a whole-record run.
    void checkRow(brisco::IPelna* object, const brisco::MasterData& row, bool whole);
    void checkValue(const std::string& value, const std::string& name, const brisco::MasterData& row,
                    unsigned short position);
};

}  // namespace rules_index_100
