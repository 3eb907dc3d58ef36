#pragma once
// Follow-ups of an edit in the soil-test folder of guideline 1.20: a test code fills the test's
// name and codes from the class master; a data sheet's exchange-file name or sample number renames
// its store folder and its exchange file's name; a graph kind already borne by a graph without
// repetition beside it is refused; kinds and repetition give the following images their names
// again; a sketch kind or test-method code clears what depended on it. Every follow-up runs as a
// command whose undo joins the edit's.

#include <string>

#include "core/rules/idataeditvalidatation.h"

namespace rules_soiltest_120 {

class DataEditValidatation : public brisco::IDataEditValidatation {
public:
    explicit DataEditValidatation(brisco::IRule* rule);
    ~DataEditValidatation() override;

    bool action(brisco::IPelna* object, const std::string& elementName, veltro::CommandParameter* parameter) override;
    // False refuses the edit.
    bool action(brisco::IPelna* object, const std::string& elementName, const std::string& elementData,
                veltro::CommandParameter* parameter) override;

    // Whether the graph kind may be set: no graph beside the object bears it without repetition.
    bool IsUpdateValidate(brisco::IPelna* object, const std::string& elementName, const std::string& elementData);
    // The objects of the type after the object take their delivery names into the element.
    bool renameImageFilename(brisco::IPelna* object, unsigned typeId, const std::string& elementName);
    // The exchange file's name item takes the stem of the file name, keeping its extension.
    bool modiDataSheetExFileName(brisco::IPelna* dataSheetFile, const std::string& elementName,
                                 const std::string& fileName, veltro::CommandParameter* parameter);
    // The sheet's store folder takes the stem of the file name.
    bool modiFolderName(brisco::IPelna* dataSheetFile, const std::string& elementName, const std::string& fileName,
                        veltro::CommandParameter* parameter);
    bool setData(std::string elementName, std::string elementData, brisco::IPelna* object);
};

}  // namespace rules_soiltest_120
