#pragma once
// A data sheet's delivery name counts the sheets before it in its folder; its record and the
// records of the originals related to it hold that name.

namespace brisco {
class TreeNode;
}

namespace rules_soiltest_100 {

// Every data sheet below the node and every original related to one takes its delivery name
// again, each as a nested command that the running command's undo takes back; false when there
// is no command to do it.
bool renewSheetNamesBelow(brisco::TreeNode* top);

}  // namespace rules_soiltest_100
