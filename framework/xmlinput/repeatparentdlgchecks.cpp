// The checks of the repetition dialog's OK: empty repetitions and nested
// groups dropped, empty repeated values dropped (each step asking once), and
// the rule module's verdict on every group.

#include <algorithm>
#include <iterator>
#include <memory>

#include "core/rules/irepeatparentelement.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/xmlinput/repeatparentdlg.h"
#include "platform/mfc/afxwin.h"

namespace veltro {

// Callers pass the level of `row` itself: 1 for a repetition, 2 for a nested group. The scan runs
// over the rows below while they lie deeper than that, so it stops at the next group of the same
// level or at the end of the grid. Group rows on the way are passed over, so a group holding
// nothing but headers counts as empty.
bool CRepeatParentDlg::EmptyNode(long row, long level)
{
    for (long r = row + 1; r < m_grid.GetRows() && levelOf(r) > level; ++r) {
        if (!isValueRow(r))
            continue;
        const std::string value = getCellData(r, 1);
        // A value of one single space counts as no value here.
        if (!value.empty() && value != " ")
            return true;
    }
    return false;
}

// `answered` belongs to the calling check and is shared by its calls, so after one OK the
// remaining empty groups pass without asking. A cancel pushes the row below the header as the row
// to make current, or the header itself when it is the last row of the grid.
bool CRepeatParentDlg::IsMessageBox(bool& answered, std::string name, long row, std::vector<long>& rows)
{
    if (answered)
        return true;
    const std::string text = formatString(loadFrameworkString(61297).c_str(), name.c_str());
    if (AfxMessageBox(text.c_str(), MB_OKCANCEL | MB_ICONWARNING) == IDOK) {
        answered = true;
        return true;
    }
    rows.push_back(row + 1 < m_grid.GetRows() ? row + 1 : row);
    return false;
}

// On success `rows` holds the groups to remove, highest first, none of them
// inside another one that goes too.
bool CRepeatParentDlg::EmptyNodeCheck(std::vector<long>& rows)
{
    rows.clear();
    std::vector<long> repetitionRows;
    for (long r = 1; r < m_grid.GetRows(); ++r) {
        if (isRepetitionRow(r))
            repetitionRows.push_back(r);
    }
    bool answered = false;
    std::vector<long> emptyRepetitions;
    // A single repetition is never proposed for removal, even when it is empty.
    if (repetitionRows.size() >= 2) {
        for (long r : repetitionRows) {
            if (EmptyNode(r, 1))
                continue;
            if (!IsMessageBox(answered, getCellData(r, 0), r, rows))
                return false;
            emptyRepetitions.push_back(r);
        }
    }
    // Nested groups are examined only if the first repetition was not found empty. With a single
    // repetition nothing was collected above, so its nested groups are examined too.
    const bool firstEmpty = !emptyRepetitions.empty() && emptyRepetitions.front() == repetitionRows.front();

    std::vector<long> emptyNested;
    if (!repetitionRows.empty() && !firstEmpty) {
        std::string runName;
        std::vector<long> run;  // bottom up
        // Judges one finished run of nested groups of the same name. A run of one stays even if
        // empty. For a run 9, 7, 5 with 9 and 5 empty, both go; if all three are empty, 5 is taken
        // off the list and stays.
        const auto endRun = [&]() -> bool {
            std::vector<long> empty;
            std::copy_if(run.begin(), run.end(), std::back_inserter(empty), [&](long r) { return !EmptyNode(r, 2); });
            if (run.size() > 1 && !empty.empty()) {
                if (!IsMessageBox(answered, runName, empty.back(), rows))
                    return false;
                if (empty.size() == run.size())
                    empty.pop_back();  // the topmost stays
                emptyNested.insert(emptyNested.end(), empty.begin(), empty.end());
            }
            run.clear();
            return true;
        };
        // Going upwards makes `run` and `empty` bottom up, which is why back() is the topmost
        // entry in endRun.
        for (long r = m_grid.GetRows() - 1; r > repetitionRows.front(); --r) {
            if (!isNestedGroupRow(r))
                continue;
            const std::string name = getCellData(r, 0);
            if (!run.empty() && name != runName && !endRun())
                return false;
            runName = name;
            run.push_back(r);
        }
        // A change of name closes a run inside the loop; the topmost run has no such change after
        // it and is closed here.
        if (!run.empty() && !endRun())
            return false;
    }
    // If all repetitions are empty the last one stays: of empty repetitions at rows 1, 4 and 7,
    // rows 1 and 4 go.
    if (!repetitionRows.empty() && emptyRepetitions.size() == repetitionRows.size())
        emptyRepetitions.pop_back();

    // A nested group inside a repetition that goes is not removed again.
    const auto insideRemoved = [&](long row) {
        for (long r : emptyRepetitions) {
            // `end` becomes the first row after the repetition that is back at level 1, or the row
            // count for the last repetition.
            long end = r + 1;
            while (end < m_grid.GetRows() && levelOf(end) > 1)
                ++end;
            if (row > r && row < end)
                return true;
        }
        return false;
    };
    rows = emptyRepetitions;
    for (long r : emptyNested) {
        if (!insideRemoved(r))
            rows.push_back(r);
    }
    // Highest first, so that removing one row and its subtree does not shift the rows still to be
    // removed.
    std::sort(rows.rbegin(), rows.rend());
    return true;
}

bool CRepeatParentDlg::EmptyCheck(std::vector<long>& rows)
{
    rows.clear();
    bool answered = false;
    std::vector<long> collected;
    long r = m_grid.GetRows() - 1;
    while (r >= 1) {
        // A run of rows with one name, bottom up.
        const std::string name = getCellData(r, 0);
        long top = r;
        while (top - 1 >= 1 && getCellData(top - 1, 0) == name)
            --top;
        // Only two or more adjacent value rows of one name are treated as repeated values; a lone
        // empty value stays. With rows 4 to 6 of one name and 5 empty, row 5 is collected.
        bool values = r - top + 1 >= 2;
        for (long i = top; values && i <= r; ++i)
            values = isValueRow(i);
        if (values) {
            std::vector<long> empty;
            for (long i = top; i <= r; ++i) {
                if (!getCellData(i, 1).empty())
                    continue;
                if (!answered) {
                    if (AfxMessageBox(loadFrameworkString(61298).c_str(), MB_OKCANCEL | MB_ICONWARNING) != IDOK) {
                        // After a cancel `rows` holds just the empty row that raised the question,
                        // not the ones collected so far.
                        rows.assign(1, i);
                        return false;
                    }
                    answered = true;
                }
                empty.push_back(i);
            }
            if (static_cast<long>(empty.size()) == r - top + 1)
                empty.pop_back();  // the bottom-most stays
            collected.insert(collected.end(), empty.begin(), empty.end());
        }
        r = top - 1;
    }
    rows = collected;
    return true;
}

bool CRepeatParentDlg::ruleVisitor(long& errorRow)
{
    // The lookup result is owned here and freed on return. If the active product has no such rule,
    // every group passes.
    std::unique_ptr<brisco::IRepeatParentElement> rule(
        GuidelineLookup(brisco::CoreMain::getActiveProductID())
            .findOperator(m_object, &brisco::RulesFactory::createRepeatParentElement));
    if (!rule)
        return true;
    const long count = m_grid.GetRows();
    for (long row = 1; row < count; ++row) {
        if (isValueRow(row))
            continue;
        std::vector<std::string> names;
        std::vector<std::string> values;
        // A group is judged by the value rows directly below its header; the next group row ends
        // the list. A group without such rows is not passed to the rule.
        for (long r = row + 1; r < count && isValueRow(r); ++r) {
            names.push_back(getCellData(r, 0));
            values.push_back(getCellData(r, 1));
        }
        if (names.empty())
            continue;
        std::string group = getCellData(row, 0);
        long errorIndex = 0;
        if (!rule->checkEndDialog(m_object, group, row, count, names, values, errorIndex)) {
            // The rule answers with a zero-based index into `names`, whose first entry lies at row
            // + 1: for a group at row 4, index 2 means row 7. An index the rule leaves at 0 points
            // to the first value.
            errorRow = row + errorIndex + 1;
            return false;
        }
    }
    return true;
}

}  // namespace veltro
