#pragma once
// The order of a data-sheet folder's children kept in the project file. The reader builds a
// folder's data sheets before its other children; a user can move one after them (behind ORG, a
// photo or store folder). Such a folder's entry in the project file's section names its children
// in order in "order", each as "<type>:<name>" joined by '/', and the reader puts them back so. An
// entry without it (every folder in the reader's own order, every older file) stays as read. The
// image builds its management file from the same section, and the medium's DTD knows no such
// attribute: the image's copy drops it.

#include <string>

class XcsXmlDOMDocument;

namespace brisco {
class HierarchyManager;
class IPelna;
}  // namespace brisco

namespace rules_soiltest_100 {

inline constexpr const char* SAVED_ORDER = "order";

// The folder's children in order when a data sheet stands after another child; else empty.
std::string savedOrderOf(brisco::IPelna* folder);

// Puts the folder's children named in `order` in that order, each after the one named before it;
// a child it does not name keeps its place, a name no child has is passed over.
void placeAsSaved(brisco::HierarchyManager* hierarchy, brisco::IPelna* folder, const std::string& order);

// Takes "order" off every data-sheet folder's entry of the image's management file.
void dropSavedOrder(XcsXmlDOMDocument* document);

}  // namespace rules_soiltest_100
