#pragma once
// Completes what was just registered into the kind: a subdivision entry gets its survey
// category and subdivision (whose follow-up makes its WORK and DATA sub-folders), a sub-folder is
// related to the entry it was made for, a result entry learns its folders and subdivision (but
// for one its removal's undo gives back as related to none), and a result file makes the names of
// the files after it current. The entries lettered anew rename their result files, but for the undo
// of a removal, whose records give the names back. Every change is an XML update.

#include <vector>

#include "rules/surveykind/kindfileregister.h"

namespace surveykind {

class FileRegister : public KindFileRegister {
public:
    explicit FileRegister(brisco::IRule* rule);
    ~FileRegister() override;

    bool actionVirtualFileRegister(brisco::IPelna* entry) override;
    bool actionVirtualFileKanriRegister(brisco::IPelna* entry) override;
    bool actionRelateRegulationFolderRegister(brisco::IPelna* folder) override;

protected:
    bool isSubdivisionEntry(unsigned type) override;
    bool isSubFolder(unsigned type) override;
    bool isResultEntry(unsigned type) override;
    bool isResultFile(unsigned type) override;
    // The subdivision of the entries after a new one, from their delivery names; the answer of the
    // entry's registration.
    virtual bool refreshSiblings(brisco::IPelna* entry);
    // The subdivision entries that directly follow the entry.
    std::vector<brisco::IPelna*> followingEntries(brisco::IPelna* entry);

    // The steps in the shape of guideline 1.00, which counts: a new subdivision entry refreshes
    // the one other entry when there are two, those after it when more, then the survey kinds'
    // count; a result file writes the count of its entry's files, an OTHRS file then the count of
    // the result kinds.
    bool refreshCountedSiblings(brisco::IPelna* entry);
    bool countResultFiles(brisco::IPelna* file);
};

}  // namespace surveykind
