#pragma once
// Removing and moving boring exchange data files in guideline 1.50: those of 1.30, with the
// soil-test folder of its generation: the data-sheet folders are named by the soil-test 1.20
// naming rule; beside a soil-test folder of another guideline they are left as they are.

#include "rules/rules_boring_130/filemover.h"

namespace rules_boring_150 {

class FileRemover : public rules_boring_130::FileRemover {
public:
    using rules_boring_130::FileRemover::FileRemover;

protected:
    std::string folderNameOf(brisco::IPelna* bedFile, bool& ok) override;
};

class FileMover : public rules_boring_130::FileMover {
public:
    using rules_boring_130::FileMover::FileMover;

protected:
    std::string folderNameOf(brisco::IPelna* bedFile, bool& ok) override;
};

}  // namespace rules_boring_150
