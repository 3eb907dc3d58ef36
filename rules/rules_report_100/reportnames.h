#pragma once
// Element names of REPORT.XML and of the "reportdata" section that the
// readers look for, compared as the guideline's names are: equal byte length
// and equal without the case of Latin letters.

#include <string>
#include <string_view>

class XcsXmlNode;

namespace rules_report_100 {

inline constexpr const char* BASE_DATA = "基礎情報";
inline constexpr const char* SOFTWARE_DATA = "ソフトウェア情報";
inline constexpr const char* REPORT_RECORD = "報告書ファイル情報";
inline constexpr const char* ORG_RECORD = "報告書オリジナルファイル情報";
inline constexpr const char* UNREG = "unreg";
inline constexpr const char* SECTION_ROOT = "reportdata";

bool sameName(std::string_view a, std::string_view b);
// The node is an element of that name.
bool isNamed(const XcsXmlNode& node, const char* name);
// The text of the element's first child; false when that child is no text node.
bool textOf(const XcsXmlNode& element, std::string& text);

}  // namespace rules_report_100
