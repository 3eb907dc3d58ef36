/*
 * Reads "masteritem" records by target and, optionally, by condition. getData takes the record
 * positions from an index kept for the master's revision, or walks all records when there is no
 * such index, and then applies the same tests to either set of positions.
 */
#include "core/masters/commonmasteroperator.h"

#include <list>

#include "core/masters/recordindex.h"

namespace brisco {

const char* const CommonMasterOperator::PRT_TARGET = "対象";
const char* const CommonMasterOperator::PRT_CONDITION = "条件";
const char* const CommonMasterOperator::PRT_DATA = "データ";
const char* const CommonMasterOperator::PRT_DISP = "表示";

namespace {

// Checks the master's own type, so it opens any common master.
unsigned ownType(IMaster* master)
{
    return master != nullptr ? master->getType().masterTypeID : 0;
}

}  // namespace

CommonMasterOperator::CommonMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, ownType(master), editable)
{
    setTargetName("masteritem");
}

const CommonMasterOperator::TargetIndex* CommonMasterOperator::targets()
{
    return recordIndexOf<TargetIndex>(readRevision(), getCount(), [this](TargetIndex& index) {
        // Positions go in ascending, so a search through the index returns entries in the same
        // order as the full scan.
        for (unsigned i = 1; i <= index.count; ++i)
            index.positions[indexOf(i).getParam(PRT_TARGET).toString()].push_back(i);
    });
}

unsigned CommonMasterOperator::getData(std::vector<MasterData>& out, std::string target, std::string condition)
{
    // Every edit asks the environment master for its options: only the target's entries are read.
    std::vector<unsigned> all;
    const std::vector<unsigned>* positions = nullptr;
    if (const TargetIndex* index = targets()) {
        // A target missing from the index gets this empty list, so the loop below runs zero times.
        // It is static because positions still points to it after this block ends.
        static const std::vector<unsigned> none;
        const auto found = index->positions.find(target);
        positions = found == index->positions.end() ? &none : &found->second;
    } else {
        all.resize(getCount());
        for (unsigned i = 1; i <= all.size(); ++i)
            all[i - 1] = i;
        positions = &all;
    }
    unsigned appended = 0;
    for (unsigned i : *positions) {
        MasterData entry = indexOf(i);
        if (entry.getParam(PRT_TARGET).toString() != target)
            continue;
        // An empty condition accepts every entry of the target. Otherwise one equal value among
        // the entry's conditions is enough, and an entry that lists none is left out.
        bool matches = condition.empty();
        if (!matches) {
            std::list<MasterItem> conditions;
            entry.getParam(PRT_CONDITION, conditions);
            for (const MasterItem& value : conditions) {
                if (value.toString() == condition) {
                    matches = true;
                    break;
                }
            }
        }
        if (matches) {
            out.push_back(entry);
            ++appended;
        }
    }
    // Counts this call's entries only: a vector that came in with 2 and gains 3 ends with 5, and 3
    // is returned.
    return appended;
}

}  // namespace brisco
