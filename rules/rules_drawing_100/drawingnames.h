#pragma once
// Element names of DRAWING.XML and of the "drawingdata" section that the readers look for,
// compared as the guideline's names are: equal byte length and equal without the case of
// Latin letters.

#include <cstddef>
#include <string>

class XcsXmlNode;

namespace brisco {
class PelnaXmlData;
}

namespace rules_drawing_100 {

inline constexpr const char* BASE_DATA = "基礎情報";
inline constexpr const char* SOFTWARE_DATA = "ソフトウェア情報";
inline constexpr const char* DRAWING_RECORD = "図面情報";
inline constexpr const char* SECTION_ROOT = "drawingdata";

// The parts of the delivery name D0PL001Z.P21 that DRAWING.XML leaves out: element, start, length.
struct NamePart {
    const char* element;
    std::size_t start;
    std::size_t length;
};
inline constexpr NamePart NAME_PARTS[] = {
    {"ライフサイクル", 0, 1}, {"整理番号", 1, 1}, {"図面種類", 2, 2}, {"改訂履歴", 7, 1}};

bool sameName(const std::string& a, const std::string& b);
// The node is an element of that name.
bool isNamed(const XcsXmlNode& node, const char* name);
// The text of the element's first child; false when that child is no text node.
bool textOf(const XcsXmlNode& element, std::string& text);
// Stores the text of each child element of `parent` that holds one under its name, the run of a
// repeated element as its values; without `overwrite` only where the record holds no value yet.
void copyValues(const XcsXmlNode& parent, brisco::PelnaXmlData& record, bool overwrite);
// Stores the text of every element below `record` that holds one, depth first, under its name,
// the run of a repeated element as its values.
void copyRecord(const XcsXmlNode& record, brisco::PelnaXmlData& data);
// The parts of a delivery name of eight characters before its extension ("図面ファイル名")
// stored where the record holds none, so that a drawing read from a medium is named as it was.
void fillNameParts(brisco::PelnaXmlData& data);

}  // namespace rules_drawing_100
