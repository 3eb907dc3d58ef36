/*
 * Decides whether the text of a data item is acceptable for its element name and file version.
 * Small builders such as setOf, range and threeDigitCode return acceptance functions, and table()
 * ties these to names, versions and a failure message through row and ownText. A caller asks
 * findCodeRule for the row, deals with a FOLDER row itself, and hands other rows to
 * passesCodeRule. Tests made by range call back into the BoringDataChecker given with the text, so
 * the table holds no checker of its own.
 */
#include "rules/borecheck/boringcodes.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "rules/borecheck/boringdatachecker.h"

namespace borecheck {

namespace {

using Accepts = std::function<bool(const std::string&, BoringDataChecker&)>;
using Ranges = std::vector<std::pair<int, int>>;

const char* const OWN_CODE_TEXT = "要領で定義されていない値が記入されています。";

// Compares whole strings, so "1" does not match "01". The returned function owns its copy of the
// codes and can outlive the caller's list.
Accepts setOf(std::vector<std::string> codes)
{
    return [codes](const std::string& text, BoringDataChecker&) {
        return std::find(codes.begin(), codes.end(), text) != codes.end();
    };
}

// The number of characters in `low` sets the length a text must have: range("01", "18") takes "07"
// but not "7". Write both bounds with the same number of digits.
Accepts range(std::string low, std::string high)
{
    return [low, high](const std::string& text, BoringDataChecker& checker) {
        return checker.isInCodeRange(low, high, text);
    };
}

// One of the codes, or a code of the range.
Accepts setOrRange(std::vector<std::string> codes, std::string low, std::string high)
{
    Accepts inSet = setOf(std::move(codes));
    Accepts inRange = range(std::move(low), std::move(high));
    return [inSet, inRange](const std::string& text, BoringDataChecker& checker) {
        return inSet(text, checker) || inRange(text, checker);
    };
}

// A `length` of 0 leaves the number of characters open. With integerBetween(122, 153, 3), "135"
// passes, while "0135" is refused for its length although its value lies in the range.
Accepts integerBetween(int low, int high, std::size_t length = 0)
{
    return [low, high, length](const std::string& text, BoringDataChecker&) {
        if (length && text.size() != length)
            return false;
        const int value = std::atoi(text.c_str());
        return low <= value && value <= high;
    };
}

Accepts numberBetween(double low, double high)
{
    return [low, high](const std::string& text, BoringDataChecker&) {
        const double value = std::strtod(text.c_str(), nullptr);
        return low <= value && value <= high;
    };
}

// One digit and two digits have separate ranges because isInCodeRange wants the length of its
// lower bound. "4" and "04" both pass; "0", "00" and "13" do not.
bool isMonth(const std::string& text, BoringDataChecker& checker)
{
    if (text.size() == 1)
        return checker.isInCodeRange("1", "9", text);
    return text.size() == 2 && checker.isInCodeRange("01", "12", text);
}

// Knows nothing of the month, so "31" passes for each of them. Only isExistingDate compares a day
// with the length of its month.
bool isDay(const std::string& text, BoringDataChecker& checker)
{
    if (text.size() == 1)
        return checker.isInCodeRange("1", "9", text);
    return text.size() == 2 && checker.isInCodeRange("01", "31", text);
}

bool isYear(const std::string& text, BoringDataChecker&)
{
    const int value = std::atoi(text.c_str());
    return text.size() == 4 && 1900 <= value && value <= 9999;
}

// "0", or three characters: with a leading "0" a code of the ranges, else 901 to 999.
Accepts threeDigitCode(Ranges ranges)
{
    return [ranges](const std::string& text, BoringDataChecker&) {
        if (text == "0")
            return true;
        if (text.size() != 3)
            return false;
        const int value = std::atoi(text.c_str());
        if (text[0] != '0')
            return 901 <= value && value <= 999;
        return std::any_of(ranges.begin(), ranges.end(),
                           [value](const std::pair<int, int>& r) { return r.first <= value && value <= r.second; });
    };
}

// Not built with threeDigitCode because the last digit is limited as well: both remaining digits
// are bound, the tens by 11 to 45 and the units to 1 to 5. "023" passes, "026" lies within 11 to
// 45 but fails on its 6, and "901" to "999" are taken as they are.
bool isHardnessCode(const std::string& text, BoringDataChecker&)
{
    if (text == "0")
        return true;
    if (text.size() != 3)
        return false;
    const int value = std::atoi(text.c_str());
    if (text[0] == '0')
        return value >= 11 && value <= 45 && value % 10 >= 1 && value % 10 <= 5;
    return 901 <= value && value <= 999;
}

// Accepts a fixed list plus the run 501 to 510, so "505" passes and "511" does not. Unlike the
// three-digit codes above, a lone "0" is refused here.
bool isSamplingCode(const std::string& text, BoringDataChecker&)
{
    if (text.size() != 3)
        return false;
    static const char* const codes[] = {"100", "200", "250", "300", "350", "400", "999"};
    if (std::find(std::begin(codes), std::end(codes), text) != std::end(codes))
        return true;
    const int value = std::atoi(text.c_str());
    return 501 <= value && value <= 510;
}

// Gives isExistingDate the signature a rule needs; the checker is not used.
bool isDate(const std::string& text, BoringDataChecker&)
{
    return isExistingDate(text);
}

// Without `versions` the row holds for every version. With `except` set, the listed versions are
// the ones left out. Names and versions are kept as bare pointers, so pass string literals or
// other text that lives as long as the table.
CodeRule row(std::vector<const char*> names, Accepts accepts, unsigned message,
             std::vector<const char*> versions = {}, bool except = false)
{
    CodeRule rule;
    rule.names = std::move(names);
    rule.versions = std::move(versions);
    rule.except = except;
    rule.accepts = std::move(accepts);
    rule.message = message;
    return rule;
}

// The message id stays 0 and is not looked up, since checkCode prefers `text` when it is set. The
// pointer is stored as it is and must stay valid as long as the table.
CodeRule ownText(std::vector<const char*> names, Accepts accepts, const char* text)
{
    CodeRule rule = row(std::move(names), std::move(accepts), 0);
    rule.text = text;
    return rule;
}

// Built on the first call and not changed afterwards, so the pointers that findCodeRule answers
// stay valid. Rows are searched from the top: where two rows share a name and both hold for a
// version, the upper one wins.
const std::vector<CodeRule>& table()
{
    static const std::vector<CodeRule> rows = [] {
        std::vector<CodeRule> t;
        t.push_back(row({"N値記録用具_コード", "地下水検層試験_試験方法コード", "土質試験結果_圧密試験方法コード"},
                        setOf({"1", "2", "9"}), 15));
        t.push_back(row({"調査目的"}, range("01", "18"), 4));
        t.push_back(row({"調査対象"}, range("01", "21"), 5));
        // Before 2.10 the code 09 did not exist; message 51 names what is accepted.
        t.push_back(row({"取得方法コード"}, setOf({"01", "02", "03"}), 51, {"2.10"}, true));
        t.push_back(row({"取得方法コード"}, setOf({"01", "02", "03", "09"}), 6, {"2.10"}));
        t.push_back(row({"読取精度コード"}, range("0", "4"), 7));
        t.push_back(row({"測地系"}, setOf({"0", "1"}), 8));
        t.push_back(row({"ルジオン試験_ルジオン値区分"}, setOf({"1", "2"}), 9));
        // Paired with the 2.10 row further down, which stops at "3": the text "4" passes under
        // 2.01 but fails under 2.10 with message 13.
        t.push_back(row({"柱状図様式"}, setOrRange({"9"}, "1", "4"), 10, {"2.10"}, true));
        t.push_back(row({"ハンマー落下用具_コード", "孔内水位_掘削状況コード", "保孔管_種別コード", "ハンマ落下用具_コード",
                         "地質柱状図様式"},
                        setOrRange({"9"}, "1", "4"), 10));
        t.push_back(row({"孔内水平載荷試験_試験方法コード"}, setOrRange({"99"}, "01", "03"), 11));
        t.push_back(row({"透水試験_試験コード"}, setOrRange({"10", "20", "30", "99"}, "01", "03"), 12));
        t.push_back(row({"柱状図様式"}, setOrRange({"9"}, "1", "3"), 13, {"2.10"}));
        // 1.10 wrote the boring method as 01 to 04; message 21 names them.
        t.push_back(row({"試錐機_方法"}, setOf({"01", "02", "03", "04"}), 21, {"1.10"}));
        // The counterpart of the 1.10 row. Its codes have one digit, so "01" is refused here, just
        // as "1" is under 1.10.
        t.push_back(row({"試錐機_方法"}, setOrRange({"9"}, "1", "3"), 13, {"1.10"}, true));
        t.push_back(row({"孔径孔壁保護_孔壁保護コード", "送水条件_送水種類コード"}, setOrRange({"9"}, "1", "3"), 13));
        t.push_back(row({"相対密度_コード", "相対稠度_コード"}, setOrRange({"9"}, "0", "5"), 14));
        t.push_back(row({"ルジオン試験_圧力管理方法コード"}, setOf({"1", "2", "9"}), 15));
        // The three-character length applies to longitude degrees only; the latitude row below
        // leaves it open.
        t.push_back(row({"経度_度", "地点情報_経度_度"}, integerBetween(122, 153, 3), 16));
        t.push_back(row({"緯度_度", "地点情報_緯度_度"}, integerBetween(20, 45), 19));
        t.push_back(row({"緯度_分", "経度_分", "地点情報_緯度_分", "地点情報_経度_分"}, integerBetween(0, 59), 17));
        t.push_back(row({"緯度_秒", "経度_秒", "地点情報_緯度_秒", "地点情報_経度_秒"}, numberBetween(0.0, 59.9999), 18));
        t.push_back(row({"櫓種類コード"}, setOrRange({"9"}, "1", "4"), 10));
        t.push_back(row({"掘進角度", "掘進方位"}, numberBetween(0.0, 180.0), 24));
        t.push_back(row({"掘進方向"}, numberBetween(-360.0, 360.0), 59));
        t.push_back(row({"地盤勾配"}, numberBetween(-90.0, 90.0), 25));
        t.push_back(row({"断層破砕帯区分_性状コード"}, setOrRange({"9"}, "1", "6"), 26));
        t.push_back(ownText({"調査期間_開始年月日", "調査期間_終了年月日", "孔内水位_測定年月日", "掘削工程_測定年月日"}, isDate,
                            "実際に存在する日付ではありません。"));
        t.push_back(row({"調査期間_開始月", "調査期間_終了月", "孔内水位_測定月", "掘削工程_測定月"}, isMonth, 29));
        t.push_back(row({"調査期間_開始日", "調査期間_終了日", "孔内水位_測定日", "掘削工程_測定日"}, isDay, 30));
        // Must stay above the next row for the same name. That one holds for every version, 1.10
        // included, and would hide this one if it came first.
        t.push_back(row({"柱状図区分"}, setOf({"土質", "岩盤"}), 31, {"1.10"}));
        // Under any other version the widest list of the guideline holds.
        t.push_back(row({"柱状図区分"}, setOf({"土質", "岩盤", "地すべり", "その他"}), 32));
        t.push_back(row({"土質試験結果_せん断試験条件"}, setOrRange({"99"}, "01", "13"), 33));
        t.push_back(row({"土質試験結果_試料状態"}, range("1", "8"), 28));
        t.push_back(row({"硬軟区分_硬軟区分"}, isHardnessCode, 22));
        // No acceptance function, as the test needs more than the text: checkCode sees the kind
        // and calls checkFolderExists instead. row() leaves the kind at VALUE, so it is set by
        // hand.
        CodeRule folder = row({"地点情報_フォルダ名"}, nullptr, 42);
        folder.kind = CodeRule::FOLDER;
        t.push_back(folder);
        t.push_back(row({"調査期間_開始年", "調査期間_終了年", "孔内水位_測定年", "掘削工程_測定年"}, isYear, 41));
        t.push_back(ownText({"コア形状区分_コア形状区分"}, threeDigitCode({{11, 18}, {21, 26}}), OWN_CODE_TEXT));
        t.push_back(ownText({"割れ目区分_割れ目区分"}, threeDigitCode({{11, 14}}), OWN_CODE_TEXT));
        t.push_back(ownText({"風化区分_風化区分"}, threeDigitCode({{11, 15}, {21, 25}, {31, 35}, {51, 56}}), OWN_CODE_TEXT));
        t.push_back(ownText({"変質区分_変質区分"}, threeDigitCode({{11, 14}, {21, 24}}), OWN_CODE_TEXT));
        t.push_back(row({"試料採取_採取方法コード"}, isSamplingCode, 57));
        return t;
    }();
    return rows;
}

// Versions are compared as text, so "2.1" is not "2.10". For a row with {"2.10"} and `except`,
// version "2.10" gives listed = true and the row is out; "2.01" gives false and the row holds.
bool holdsFor(const CodeRule& rule, const std::string& version)
{
    if (rule.versions.empty())
        return true;
    const bool listed = std::any_of(rule.versions.begin(), rule.versions.end(),
                                    [&version](const char* v) { return version == v; });
    return listed != rule.except;
}

}  // namespace

// Null means that no rule exists for this name and version, which checkCode treats as a pass. The
// version is tested before the names, so a row for another version is passed over and a later row
// with the same name can still match.
const CodeRule* findCodeRule(const std::string& name, const std::string& version)
{
    for (const CodeRule& rule : table()) {
        if (!holdsFor(rule, version))
            continue;
        for (const char* candidate : rule.names)
            if (name == candidate)
                return &rule;
    }
    return nullptr;
}

// A row without an acceptance function answers false here; calling the empty std::function would
// throw.
bool passesCodeRule(const CodeRule& rule, const std::string& text, BoringDataChecker& checker)
{
    return rule.accepts && rule.accepts(text, checker);
}

bool isExistingDate(const std::string& text)
{
    if (text.size() != 8 && text.size() != 10)
        return false;
    // A dash moves the month from offset 4 to offset 5. The day is taken from the end, so both
    // forms share that line. "2023/01/05" has no dash, its month is read from "/0" as 0, and it is
    // refused.
    const bool dashed = text.find('-') != std::string::npos;
    const int year = std::atoi(text.substr(0, 4).c_str());
    const int month = std::atoi(text.substr(dashed ? 5 : 4, 2).c_str());
    const int day = std::atoi(text.substr(text.size() - 2).c_str());
    // Must come before the table lookup below, because `month - 1` is used as an index.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2000 and 2024 are leap years, 1900 and 2023 are not. "20240229" therefore
    // passes, while "2023-02-29" fails against a last day of 28.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = lengths[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= last;
}

}  // namespace borecheck
