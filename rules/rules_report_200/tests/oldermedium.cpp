/*
 * Writes a small REPORT folder for the conversion tests, with its XML and the files it names. The
 * software block and the records are shared by both versions; the head alone differs. The table of
 * expected values repeats the texts of the records, so a change to one needs the same change in
 * the other.
 */
#include "oldermedium.h"

#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/text/cp932.h"
#include "rules/rules_report_100/tests/reportfixture.h"

namespace fs = std::filesystem;

namespace reporttest {

namespace {

// The two records differ on purpose: the first has two originals and a repeated "予備", the second
// has neither and also lacks the subtitle. The second original has no Japanese file name. Line
// breaks stand between the blocks, so a reader may meet text nodes there.
const char* const RECORDS =
    "<報告書ファイル情報><報告書名>第1編 設計報告書</報告書名><報告書副題>本編</報告書副題>"
    "<報告書ファイル名>REPORT03.PDF</報告書ファイル名><報告書ファイル日本語名>設計報告書.PDF</報告書ファイル日本語名>"
    "<報告書ファイル作成ソフトウェア名>PDF作成ソフト</報告書ファイル作成ソフトウェア名>\n"
    "<報告書オリジナルファイル情報><報告書オリジナルファイル名>REP03_01.DOC</報告書オリジナルファイル名>"
    "<報告書オリジナルファイル日本語名>第1章.DOC</報告書オリジナルファイル日本語名>"
    "<報告書オリジナルファイル作成ソフトウェア名>ワープロソフト</報告書オリジナルファイル作成ソフトウェア名>"
    "</報告書オリジナルファイル情報>\n"
    "<報告書オリジナルファイル情報><報告書オリジナルファイル名>REP03_02.XLS</報告書オリジナルファイル名>"
    "<報告書オリジナルファイル作成ソフトウェア名>表計算ソフト</報告書オリジナルファイル作成ソフトウェア名>"
    "</報告書オリジナルファイル情報>\n"
    "<その他><受注者説明文>設計の報告</受注者説明文><予備>予備A</予備><予備>予備B</予備></その他></報告書ファイル情報>\n"
    "<報告書ファイル情報><報告書名>第2編 資料編</報告書名><報告書ファイル名>REPORT07.PDF</報告書ファイル名>"
    "<報告書ファイル作成ソフトウェア名>PDF作成ソフト2</報告書ファイル作成ソフトウェア名>"
    "<その他><受注者説明文>資料</受注者説明文></その他></報告書ファイル情報>\n";

const char* const SOFTWARE =
    "<ソフトウェア情報><ソフトウェア名>作成ソフト</ソフトウェア名><バージョン情報>2.5</バージョン情報>"
    "<ソフトウェアメーカ名>作成社</ソフトウェアメーカ名><ソフトメーカ用TAG>T1</ソフトメーカ用TAG></ソフトウェア情報>\n";

}  // namespace

// The first number picks the record: 0 and 1 are the report files, 2 and 3 the originals. Record 1
// expects an empty subtitle because its XML has no such element. The repeated "予備" is missing
// here, as one string cannot hold its two values.
const std::vector<OlderValue> kOlderValues = {
    {0, "報告書名", "第1編 設計報告書"},
    {0, "報告書副題", "本編"},
    {0, "報告書ファイル名", "REPORT03.PDF"},
    {0, "報告書ファイル日本語名", "設計報告書.PDF"},
    {0, "報告書ファイル作成ソフトウェア名", "PDF作成ソフト"},
    {0, "受注者説明文", "設計の報告"},
    {1, "報告書名", "第2編 資料編"},
    {1, "報告書副題", ""},
    {1, "報告書ファイル名", "REPORT07.PDF"},
    {1, "報告書ファイル作成ソフトウェア名", "PDF作成ソフト2"},
    {1, "受注者説明文", "資料"},
    {2, "報告書オリジナルファイル名", "REP03_01.DOC"},
    {2, "報告書オリジナルファイル日本語名", "第1章.DOC"},
    {2, "報告書オリジナルファイル作成ソフトウェア名", "ワープロソフト"},
    {3, "報告書オリジナルファイル名", "REP03_02.XLS"},
    {3, "報告書オリジナルファイル作成ソフトウェア名", "表計算ソフト"},
};

// The base list would destroy just the pointers, so the documents are deleted here; they must not
// be deleted elsewhere as well.
SectionList::~SectionList()
{
    for (auto& entry : *this)
        delete entry.first;
}

// Answers the path of REPORT.XML; the test finds the ORG folder from its parent.
fs::path writeOlderMedium(const fs::path& medium, OlderVersion version)
{
    // The 1.00 head carries the base-information block and no version attribute; the 2.00 head has
    // "DTD_version" on the root and no such block.
    const std::string head = version == OlderVersion::V100
                                 ? "<!DOCTYPE reportdata SYSTEM \"REP01.DTD\">\n<reportdata>\n"
                                   "<基礎情報><報告書フォルダ名>REPORT</報告書フォルダ名>"
                                   "<報告書オリジナルファイルフォルダ名>REPORT/ORG</報告書オリジナルファイルフォルダ名>"
                                   "<適用要領基準>土木200108-01</適用要領基準></基礎情報>\n"
                                 : "<!DOCTYPE reportdata SYSTEM \"REP03.DTD\">\n<reportdata DTD_version=\"03\">\n";
    const std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n" + head + SOFTWARE + RECORDS +
                            "</reportdata>\n";
    const fs::path folder = medium / "REPORT";
    // The literals are UTF-8 while the XML declares Shift_JIS, so the bytes are converted before
    // writing. The result is dereferenced unchecked, so the texts above must stay within CP932.
    writeFile(folder / "REPORT.XML", *cp932::fromUtf8(xml));
    // These names must match the file names in the records. The content differs from file to file,
    // so a mix-up can be told from the bytes.
    for (const char* file : {"REPORT03.PDF", "REPORT07.PDF", "ORG/REP03_01.DOC", "ORG/REP03_02.XLS"})
        writeFile(folder / file, std::string("content of ") + file);
    return folder / "REPORT.XML";
}

}  // namespace reporttest
