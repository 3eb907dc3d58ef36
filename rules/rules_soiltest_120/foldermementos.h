#pragma once
// The undo records of the data-sheet folder commands of guideline 1.20: those of 1.00, the
// registration record taking the folder's sample-photo folder "TESTPIC" in place of "ORG".

#include "rules/rules_soiltest_100/foldermementos.h"

namespace rules_soiltest_120 {

using rules_soiltest_100::FolderRemoveMement;

class FolderRegistMemento : public rules_soiltest_100::FolderRegistMemento {
public:
    FolderRegistMemento(brisco::IPelna* folder, unsigned commandId);
};

}  // namespace rules_soiltest_120
