#pragma once
// The names and node helpers of the "photodata" documents (PHOTO.XML and the project-file
// section) that the writers and readers of every photo version share.

#include <string>

#include "interfaces/xmlshim/xcsxmlnode.h"

namespace rules_photo_100::photoxml {

inline constexpr const char* ROOT = "photodata";
inline constexpr const char* UNREG = "unreg";
inline constexpr const char* VERSION_ATTRIBUTE = "DTD_version";
inline constexpr const char* PHOTO = "写真情報";
inline constexpr const char* PHOTO_FOLDER_NAME = "PHOTO";
inline constexpr const char* PIC_FOLDER_NAME = "PIC";
inline constexpr const char* DRA_FOLDER_NAME = "DRA";

// The node itself or the first element after it; null when there is none.
XcsXmlNode firstElement(XcsXmlNode node);
// The text of an element's first child when that is a text node, else empty.
std::string textOf(const XcsXmlNode& element);
// True when the element's first child is a text node.
bool holdsText(const XcsXmlNode& element);
// Element names compared as the guideline's files are read: same length, letter case aside.
bool sameName(const std::string& a, const std::string& b);

}  // namespace rules_photo_100::photoxml
