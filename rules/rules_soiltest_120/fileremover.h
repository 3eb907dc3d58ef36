#pragma once
// Removing from the soil-test folder of guideline 1.20: a data sheet takes its exchange-file
// place-holder and its store folder (with their files) along, noting their ids so that undoing
// the removal makes them again under the same ids; a place-holder takes the files below it; an
// image place-holder clears its sheet's image flag; the sheets after a removed one get their
// delivery names again and their store folders the matching names. Every change runs as a
// command inside the removal, so that its undo takes it back. No state.

#include <list>

#include "core/rules/ifileremover.h"

namespace rules_soiltest_120 {

class FileRemover : public brisco::IFileRemover {
public:
    explicit FileRemover(brisco::IRule* rule);
    ~FileRemover() override;

    // False (a failed step) stops the removal of a data sheet.
    bool beforeAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool ActionEx(std::list<brisco::IPelna*>& objects, unsigned typeId, veltro::CommandParameter* parameter) override;
    bool afterAction(brisco::IPelna* next, unsigned typeId, veltro::CommandParameter* parameter) override;

protected:
    // Writes "0" into the image flag of the sheet whose store folder holds the place-holder.
    bool resetVirtualImageFile(brisco::IPelna* placeholder);
    bool executeRemoveVirtualFile(brisco::IPelna* object, veltro::CommandParameter* parameter, unsigned typeId);
    bool executeRemoveRelatedFolder(brisco::IPelna* dataSheetFile, veltro::CommandParameter* parameter);
    bool executeRemoveXmlFile(brisco::IPelna* placeholder, veltro::CommandParameter* parameter);
    // The first object of the type from the object's own node on, deep; null when none.
    static brisco::IPelna* searchIPelna(brisco::IPelna* object, unsigned typeId);
};

}  // namespace rules_soiltest_120
