// The comparisons of a boring exchange file, or of a soil-test list's sites, with the boring
// records (BORING.XML) of the project.

#include <cstdlib>
#include <string>

#include "core/rules/idatachecker.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/borecheck/boringdatachecker.h"
#include "rules/borecheck/checkhelpers.h"

namespace borecheck {

using namespace brisco;

namespace {

// Compares an element with one boring record of the project, through two entries: one for the
// items of an exchange file, one for the sites of a soil-test list. Both first map the element's
// name to an item of the record, then require the boring numbers to agree, and then hand the
// record's value to a comparison that suits the item. Elements or records that do not belong
// together count as agreeing. The comparisons fill the caller's record and return false on a
// difference; the exchange-file entry appends that record itself, while the site entry leaves it
// to its caller.
double number(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

// Fills the finding but does not append it. The kind stays as the caller set it, so a caller that
// wants another name in the finding must change it separately.
void differs(CheckResult& record, const std::string& message)
{
    record.mark = "×";
    record.repeatIndex = 0;
    record.message = message;
}

// The boring number of a file's title: the first "ボーリング連番" under the first child of the
// element's grandparent, which must be "標題情報"; false when there is none.
bool titleBoringNumber(const XcsXmlNode& element, std::string& number)
{
    const XcsXmlNode parent = element.getParentNode();
    const XcsXmlNode grandparent = parent.isNull() ? XcsXmlNode() : parent.getParentNode();
    if (grandparent.isNull() || grandparent.getValue() != "標題情報")
        return false;
    const XcsXmlNode found = firstNamed(grandparent.getFirstChild(), "ボーリング連番");
    if (found.isNull())
        return false;
    number = elementText(found);
    return true;
}

}  // namespace

bool BoringDataChecker::compareWithBoringData(PelnaXmlData& boring, const XcsXmlNode& element, CheckResult& record)
{
    // For versions 2.01 and 2.10 degrees, minutes and seconds are compared item by item; for other
    // versions the three are combined into one decimal value first.
    const bool same = (m_version == "2.01" || m_version == "2.10") ? compareBoringDataDms(boring, element, record)
                                                                   : compareBoringDataDecimal(boring, element, record);
    if (!same)
        append(record);
    // The result is true even after a difference; the finding shows in the appended record alone.
    return true;
}

bool BoringDataChecker::compareBoringDataDms(PelnaXmlData& boring, const XcsXmlNode& element, CheckResult& record)
{
    return compareByTable(boring, element, record, true);
}

bool BoringDataChecker::compareBoringDataDecimal(PelnaXmlData& boring, const XcsXmlNode& element,
                                                 CheckResult& record)
{
    return compareByTable(boring, element, record, false);
}

bool BoringDataChecker::compareByTable(PelnaXmlData& boring, const XcsXmlNode& element, CheckResult& record,
                                       bool dms)
{
    // The row is chosen by the kind of the record, not by the element, so the caller must have set
    // it to the element's name. A coordinate finding shortens that kind, so it has to be set again
    // before the record serves another comparison.
    const std::string name = record.kind;
    enum { NONE, DMS_ITEM, COORDINATE, HEIGHT, LENGTH, DIVISION } row = NONE;
    std::string item;
    if (dms && (name == "経度_度" || name == "経度_分" || name == "経度_秒" || name == "緯度_度" || name == "緯度_分"
                || name == "緯度_秒" || name == "測地系")) {
        row = DMS_ITEM;
        item = name;
    } else if (!dms && (name == "経度_度" || name == "緯度_度")) {
        // The degree element stands for the whole coordinate here, as its minutes and seconds are
        // read from the siblings after it. Those two elements match no row themselves and pass.
        row = COORDINATE;
        item = name == "経度_度" ? "経度" : "緯度";
    } else if (name == "孔口標高") {
        row = HEIGHT;
        item = "孔口標高";
    } else if (name == "総掘進長") {
        row = LENGTH;
        item = "掘進長";
    } else if (name == "柱状図様式") {
        row = DIVISION;
        item = "柱状図区分";
    }
    if (row == NONE)
        return true;
    std::string fileNumber;
    // A record of another boring is no mismatch, it is skipped. An element can therefore be held
    // against one record after another, and just the one with its own number can give a finding.
    if (!titleBoringNumber(element, fileNumber) || !sameSerial(fileNumber, boring.getData("ボーリング連番")))
        return true;
    const std::string value = boring.getData(item);
    // The format test for heights and lengths depends on the route. A record value that fails it
    // passes the element, as there is nothing usable to compare with.
    auto numeric = [dms](const std::string& text) { return dms ? isDepthText(text) : isNumberLikeText(text); };
    switch (row) {
    case DMS_ITEM:
        return !isDepthText(value) || compareItemText(value, element, record);
    case COORDINATE:
        return !isNumberLikeText(value) || compareCoordinate(value, element, record);
    case HEIGHT:
        return value.empty() || !numeric(value) || compareItemText(value, element, record);
    case LENGTH:
        return value.empty() || !numeric(value) || compareDrillLength(value, element, record);
    case DIVISION:
        return value.empty() || compareLogDivision(value, element, record);
    case NONE:
        break;
    }
    return true;
}

bool BoringDataChecker::compareSiteWithBoringData(PelnaXmlData& boring, const XcsXmlNode& element,
                                                  CheckResult& record)
{
    const std::string name = element.getValue();
    const char* item = name == "地点情報_経度_度"         ? "経度"
                       : name == "地点情報_緯度_度"       ? "緯度"
                       : name == "地点情報_標高"          ? "孔口標高"
                       : name == "土質試験結果_下端深度" ? "掘進長"
                                                          : nullptr;
    if (!item)
        return true;
    XcsXmlNode site = element.getParentNode();
    // The search starts at the parent itself: a coordinate inside 地点情報 finds its own group at
    // once, while the depth of a test result walks back to the nearest 地点情報 before it.
    while (!site.isNull() && site.getValue() != "地点情報")
        site = site.getPreviousSibling();
    if (site.isNull())
        return true;
    const XcsXmlNode folder = firstNamed(site, "地点情報_フォルダ名");
    if (folder.isNull())
        return true;
    // The boring's number follows the first "0" of the site's folder name (BRG0001 is boring 1);
    // a name without one belongs to no boring.
    const std::string folderName = elementText(folder);
    const std::size_t zero = folderName.find('0');
    if (zero == std::string::npos || !sameSerial(folderName.substr(zero), boring.getData("ボーリング連番")))
        return true;
    const std::string value = boring.getData(item);
    if (name == "地点情報_経度_度" || name == "地点情報_緯度_度")
        return !isNumberLikeText(value) || compareCoordinate(value, element, record);
    if (value.empty() || !isNumberLikeText(value))
        return true;
    if (name == "地点情報_標高")
        return compareItemText(value, element, record);
    // Just 土質試験結果_下端深度 is left at this point, and it is checked against a limit, not for equality.
    return checkFinalDepthAgainstBoring(value, element, record);
}

bool BoringDataChecker::compareCoordinate(const std::string& boringValue, const XcsXmlNode& degrees,
                                          CheckResult& record)
{
    const std::string d = elementText(degrees);
    bool spoiled = !isDepthText(d);
    const XcsXmlNode minutesElement = degrees.getNextSibling();
    const std::string m = minutesElement.isNull() ? std::string() : elementText(minutesElement);
    spoiled = spoiled || (!m.empty() && !isDepthText(m));
    const XcsXmlNode secondsElement = minutesElement.isNull() ? XcsXmlNode() : minutesElement.getNextSibling();
    const std::string s = secondsElement.isNull() ? std::string() : elementText(secondsElement);
    spoiled = spoiled || (!s.empty() && !isDepthText(s));
    if (m.empty() || s.empty())
        return !spoiled;
    if (!spoiled) {
        std::string formatted;
        // 139 degrees, 44 minutes and 28 seconds give 139 + 0.73333333 + 0.00777778 =
        // 139.74111111. Rounding to eight decimals comes before the comparison, which is exact: a
        // record with 139.74111111 agrees, one with 139.7411 differs.
        formatString(formatted, "%3.8f", number(d) + number(m) * (1.0 / 60.0) + number(s) * (1.0 / 3600.0));
        if (number(formatted) == number(boringValue))
            return true;
    }
    const std::string name = record.kind;
    // The finding concerns all three parts, so a trailing _度 is cut from the kind: 地点情報_経度_度 is
    // reported as 地点情報_経度. The length check keeps a _度 in the middle of a name untouched.
    const std::size_t suffix = name.rfind("_度");
    if (suffix != std::string::npos && suffix + std::string("_度").size() == name.size())
        record.kind = name.substr(0, suffix);
    differs(record, loadMessage(43));
    return false;
}

bool BoringDataChecker::compareItemText(const std::string& boringValue, const XcsXmlNode& element,
                                        CheckResult& record)
{
    const std::string text = elementText(element);
    // The values are compared as text, so 12.5 and 12.50 would count as different. Text in the
    // file that is no depth passes here.
    if (isDepthText(text) && text != boringValue) {
        differs(record, loadMessage(43));
        return false;
    }
    return true;
}

bool BoringDataChecker::compareDrillLength(const std::string& boringValue, const XcsXmlNode& element,
                                           CheckResult& record)
{
    const std::string text = elementText(element);
    // Stricter than compareItemText: a length that cannot be read as a number is itself reported
    // as a difference.
    if (!isNumberLikeText(text) || text != boringValue) {
        differs(record, loadMessage(43));
        return false;
    }
    return true;
}

bool BoringDataChecker::compareLogDivision(const std::string& boringValue, const XcsXmlNode& element,
                                           CheckResult& record)
{
    const std::string code = elementText(element);
    bool same = false;
    if (code == "1")
        same = boringValue == "土質";
    else if (code == "2")
        same = boringValue == "岩盤";
    else if (code == "3")
        same = boringValue == "地すべり";
    else
        same = boringValue != "土質" && boringValue != "岩盤" && boringValue != "地すべり";
    if (!same)
        differs(record, "ボーリング交換用データファイルの「柱状図区分」と一致していません。");
    return same;
}

bool BoringDataChecker::checkFinalDepthAgainstBoring(const std::string& boringValue, const XcsXmlNode& element,
                                                     CheckResult& record)
{
    if (element.getValue() != "土質試験結果_下端深度")
        return true;
    const std::string depth = elementText(element);
    // A depth equal to the drilled length passes: with a length of 20.00, a depth of 20.00 is
    // accepted and 20.01 is reported. An unreadable depth is reported too.
    if (isDepthText(depth) && !(number(boringValue) < number(depth)))
        return true;
    differs(record, "最終深度は、BORING.XMLの〔掘進長〕以下の値を記入してください。");
    return false;
}

}  // namespace borecheck
