#pragma once
// The sub-folders a moved subdivision entry takes along besides the one its first relation names
// (the WORK sub-folder): each, a DATA sub-folder say, goes in front of the sub-folder of its kind
// that the entry it was put before holds, or last in its folder, so that the folders stand in the
// order of the entries whose letters they bear.

namespace brisco {
class IPelna;
}  // namespace brisco

namespace surveykind {

// False when a move cannot be made as a command.
bool takeSubFoldersAlong(brisco::IPelna* moved, brisco::IPelna* before);

}  // namespace surveykind
