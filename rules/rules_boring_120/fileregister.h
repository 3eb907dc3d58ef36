#pragma once
// Registering a boring exchange data file (guideline 1.20): its items are read into its record,
// and a file that is no boring exchange data stays registered only when the user agrees. Files
// registered while a delivery or a project file is read take their data from there instead.

#include <string>

#include "rules/rules_boring_100/fileregister.h"
#include "core/runtime/msgloader.h"

namespace rules_boring_120 {

class FileRegister : public rules_boring_100::FileRegister {
public:
    explicit FileRegister(brisco::IRule* rule);
    ~FileRegister() override;

protected:
    // False only when the file could not be read and the user chose not to register it.
    virtual bool setBoringDataFileInfo(brisco::IPelna* object);
    // The record's values read from the file; the undo of the file's removal ("Restore") gives the
    // record back as the user left it instead, whatever the file holds now, and asks only about a
    // file gone away. False when the user chose not to register the file.
    bool takeBoringData(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    // Asks whether a file that could not be read stays registered, saying why (`refusal`, the
    // reader's words, or that the file is gone or cannot be opened).
    bool askToKeep(brisco::IPelna* object, const std::string& refusal = {});

    // Reads the file with the module's BED reader; false when it is no exchange data of its version,
    // with why in `refusal` ("" when the reader knows nothing more particular).
    virtual bool readBoringFile(brisco::IPelna* object, std::string& refusal);

private:
    // The texts of the module that governs the BORING folder, and the caption of its questions.
    brisco::MsgLoader texts();
    std::string caption();
};

}  // namespace rules_boring_120
