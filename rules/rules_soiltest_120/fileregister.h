#pragma once
// Registering into the soil-test folder of guideline 1.20: a result list only as STLIST.XML or
// STLIST.PDF; an exchange file once per data-sheet folder; a new data sheet gets its exchange-file
// place-holder and its store folder, and every sheet its delivery name again; a new
// exchange file fills the management data of its sheet and folder; a new image place-holder is
// named and sets its sheet's image flag. Every change runs as a command
// inside the registration, so that its undo takes it back.

#include <list>
#include <memory>
#include <string>

#include "core/rules/ifileregister.h"

namespace veltro {
class CommandParameter;
class ICommand;
}  // namespace veltro

namespace rules_soiltest_120 {

class FileRegister : public brisco::IFileRegister {
public:
    explicit FileRegister(brisco::IRule* rule);
    ~FileRegister() override;

    bool beforeAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    // False refuses the registration.
    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

protected:
    virtual bool registDataSheetVirtualFile(brisco::IPelna* dataSheetFile, veltro::CommandParameter* parameter);
    virtual bool registStoreFolder(brisco::IPelna* dataSheetFile, veltro::CommandParameter* parameter);
    // Reads the exchange file into the management data; false refuses the registration.
    virtual bool setDataSheetFileInfo(brisco::IPelna* exchangeFile, veltro::CommandParameter* parameter);
    // A store folder made again after the sample-photo folder (undo of a data-sheet folder's
    // removal brings its folders back at its end) goes back before it, where the store folders
    // stand; one behind a data sheet, or behind the store folders that follow one, stays there,
    // with the sheets moved after that folder.
    static void keepBeforePhotoFolder(brisco::IPelna* store);

    bool setVirtualImageFile(brisco::IPelna* placeholder, const std::string& name);
    // Sets "1" into the image flag of the sheet whose store folder holds the place-holder.
    bool updateVirtualImageFile(brisco::IPelna* placeholder);
    static void transferParam(veltro::CommandParameter* from, veltro::CommandParameter* to);

public:
    // What a data sheet's registration gives it, shared with the change to guideline 1.20: the
    // commands that make its exchange-file place-holder and its store folder (under the ids `kept`
    // when given), and the store folder's name, that of the sheet without its extension.
    static std::unique_ptr<veltro::ICommand> placeHolderCommand(brisco::IPelna* dataSheetFile, unsigned kept);
    static std::unique_ptr<veltro::ICommand> storeFolderCommand(brisco::IPelna* dataSheetFile, const std::string& name,
                                                                unsigned kept);
    static std::string storeFolderName(brisco::IPelna* dataSheetFile);

    // The steps the remover shares.

    // Whether the command runs for an undo ("Restore"), which gives back by its own records what
    // the follow-ups derive.
    static bool isRestored(veltro::CommandParameter* parameter);

    // The sheet and those after it take their delivery names again, their store folders too.
    static bool updateDataSheetFile(unsigned typeId, unsigned objectId);
    // Writes the value into the image flag (graph or sketch, by the place-holder's type) of the
    // sheet whose store folder holds the place-holder; false when there is none or no such item.
    static bool setImageFlag(brisco::IPelna* placeholder, const char* value);
    static brisco::IPelna* getVirtualFile(brisco::IPelna* object, bool deep);
    static brisco::IPelna* getDataSheetExFile(brisco::IPelna* object, bool deep);
    static brisco::IPelna* getSenderFolder(brisco::IPelna* object);
    // Moves what the nested command made or took into the running command's "InstanceRemoveObject".
    static void listupRemoveObject(veltro::ICommand* command, veltro::CommandParameter* parameter);
};

}  // namespace rules_soiltest_120
