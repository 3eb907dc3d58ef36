/*
 * Holds, as shared constants, the element names and the version attribute with which the cadastral
 * section is addressed in XML.
 */
#pragma once
// The element names of the cadastral kind's section, which is also its management file.

namespace rules_cadastre_hnb_200::section {

// These strings are the document's own vocabulary: if one changes, sections already written under
// the old name no longer match it.
inline constexpr const char* ROOT = "SURV_DATA";
inline constexpr const char* VERSION_ATTRIBUTE = "DTD_version";
inline constexpr const char* OTHER = "その他";
inline constexpr const char* MAKER_TAG = "ソフトメーカ用TAG";
// The kind model in rule.cpp takes this as its result element and FILE_ENTRY as its result file
// element.
inline constexpr const char* ENTRY = "地籍調査成果情報";
inline constexpr const char* FILE_ENTRY = "成果ファイル情報";
inline constexpr const char* DIVISION = "地籍調査区分フォルダ名";
inline constexpr const char* RESULT_CLASS = "地籍調査成果区分フォルダ名";
inline constexpr const char* SUBDIVISION_FOLDER = "地籍調査細区分フォルダ名";
inline constexpr const char* RESULT_NAME = "地籍調査成果名称";
inline constexpr const char* SUBDIVISION_INFO = "地籍調査細区分情報";
inline constexpr const char* FILE_NAME = "地籍調査成果ファイル名";
inline constexpr const char* PATH = "filepath";
inline constexpr const char* PATH_EX = "filepathEx";

}  // namespace rules_cadastre_hnb_200::section
