#pragma once
// The drawing file operators: a drawing registered once only below the DRAWING folder, and a
// drawing's record naming the sub-folder that holds it after a registration or a move; a
// removal withdraws the drawing's work type from the common information.

#include <string>

#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"

namespace rules_drawing_300 {

class FileRegister : public brisco::IFileRegister {
public:
    explicit FileRegister(brisco::IRule* rule);

    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    // False, with a log entry unless an image is being read, when the path is registered already.
    bool beforeAction(brisco::IPelna* target, veltro::CommandParameter* parameter) override;
    // The id of the drawing below the folder whose file has that path (case aside); 0 when none.
    virtual unsigned checkRegistFilePath(brisco::IPelna* folder, std::string path);
};

class FileRemover : public brisco::IFileRemover {
public:
    explicit FileRemover(brisco::IRule* rule);
    bool beforeAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
};

class FileMover : public brisco::IFileMover {
public:
    explicit FileMover(brisco::IRule* rule);
    bool action(brisco::IPelna* moved, brisco::IPelna* target) override;
    bool afterAction(brisco::IPelna* moved, brisco::IPelna* target) override;
};

// Writes into a drawing's record the name of the sub-folder it lies in, or empties it.
bool recordSubFolder(brisco::IPelna* object);

}  // namespace rules_drawing_300
