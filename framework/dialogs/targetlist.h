// What the find, replace and data check dialogs share: their list of guideline folders to work on,
// with a "select all" box, and the active project's tree.
#pragma once

class CButton;
class CCheckListBox;

namespace brisco {
class HierarchyManager;
}

namespace veltro::targetlist {

// Ticks every row as the "select all" box stands.
void checkAll(CCheckListBox& list, const CButton& selectAll);

// The "select all" box follows the rows: ticked once every row is, cleared by any untick. The user
// ticks a row by its box; choosing a row only selects it.
void followRows(CCheckListBox& list, CButton& selectAll);

// Whether every row is ticked (false for an empty list).
bool allChecked(CCheckListBox& list);

// Adds a row per guideline folder under the root (its name) and, when asked, per index file (its
// delivery name), each with its object id as item data.
void addTargets(CCheckListBox& list, bool indexFiles);

brisco::HierarchyManager* hierarchy();

// The id of the tree's root object, 0 without one.
unsigned rootId();

}  // namespace veltro::targetlist
