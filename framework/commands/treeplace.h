#pragma once

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

// The first child of a folder's node whose object is a folder; null when none.
brisco::TreeNode* firstSubFolder(brisco::TreeNode* folder);

// Puts a new object into the tree: before the node of the object `insertId`
// names (when not null or 0 and the object is in the tree), else before
// `defaultPlace`, else as the folder's last child. An object that undo gives
// back to where it stood last (`last`) skips `defaultPlace`.
bool insertIntoFolder(brisco::IPelna* object, brisco::TreeNode* folder, const unsigned* insertId,
                      brisco::TreeNode* defaultPlace, bool last = false);

}  // namespace veltro
