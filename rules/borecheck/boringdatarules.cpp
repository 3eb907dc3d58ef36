// The rules that relate an item of a boring exchange file to other items of the same file.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>

#include "core/rules/idatachecker.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/borecheck/boringdatachecker.h"
#include "rules/borecheck/checkhelpers.h"
#include "rules/borecheck/tempcopies.h"

namespace borecheck {

using namespace brisco;

namespace {

// Checks one element against its neighbours in the same document, so the rules depend on the order
// and nesting of the elements. A rule first tests whether the element's name concerns it and
// returns true if not; then it reaches the related item through siblings and parents. False means
// a finding was written to the caller's record, which is not appended here. Nothing is remembered
// between calls: the preceding records are read from the tree again each time. Where the related
// item is missing, the rules mostly pass, the numbering rule being stricter.
bool isAnyOf(const std::string& name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&name](const char* n) { return name == n; });
}

// Text without a leading number gives 0, which would look like a real depth. Callers therefore
// test both texts with isDepthText before they compare.
double depthNumber(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

// The null test comes first, so a walk over siblings can use this as its loop condition and stop
// at the end of the list.
bool isNamedElement(const XcsXmlNode& node, const std::string& name)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE && node.getValue() == name;
}

// The kind is left alone, so the finding names whatever item the caller put there. The mark is ×
// unless another one is passed.
void fail(CheckResult& record, const std::string& message, const char* mark = "×")
{
    record.mark = mark;
    record.repeatIndex = 0;
    record.message = message;
}


// False (and the finding) when the depth of element lies above the depth of the same item one
// record before; an empty or unreadable depth passes.
bool notShallowerThan(const XcsXmlNode& previous, const XcsXmlNode& element, CheckResult& record)
{
    // The first record, a missing item and an empty one have no earlier depth to compare with and
    // pass.
    if (previous.isNull() || previous.getFirstChild().isNull())
        return true;
    const std::string before = elementText(previous);
    const std::string depth = elementText(element);
    // Equal depths are in order: 3.50 after 3.50 passes, 3.40 after 3.50 is a finding.
    if (isDepthText(before) && isDepthText(depth) && depthNumber(before) > depthNumber(depth)) {
        fail(record, "一つ前の深度より小さな値になっています。");
        return false;
    }
    return true;
}

}  // namespace

bool BoringDataChecker::checkTopBottomDepth(const XcsXmlNode& element, CheckResult& record)
{
    const std::string name = element.getValue();
    // 孔径孔壁保護_下端深度 takes part in version 1.10 alone; in other versions it passes without a
    // comparison.
    if (!isAnyOf(name, {"観察記事_下端深度", "ルジオン試験_下端深度", "透水試験_下端深度", "P波試験_下端深度",
                        "S波試験_下端深度", "その他原位置試験_下端深度", "採取試料_下端深度", "試料採取_下端深度",
                        "地質時代_下端深度", "地層区分_下端深度", "地層岩体区分_下端深度", "断層破砕帯区分_下端深度",
                        "断層区分_下端深度", "計測機器_下端深度", "地下水検層試験_下端深度",
                        "地下水検層試験判定結果_下端深度", "備考_下端深度", "土質試験結果_下端深度"})
        && !(name == "孔径孔壁保護_下端深度" && m_version == "1.10"))
        return true;
    // The prefix up to and including the first underscore is kept, so ルジオン試験_下端深度 looks for
    // ルジオン試験_上端深度.
    const std::string topName = name.substr(0, name.find('_') + 1) + "上端深度";
    // The upper depth must be the sibling directly before the lower one. With another element in
    // between, the pair is not compared.
    const XcsXmlNode before = element.getPreviousSibling();
    if (!isNamedElement(before, topName) || before.getFirstChild().isNull())
        return true;
    const std::string top = elementText(before);
    const std::string bottom = elementText(element);
    // A zero-length range is accepted: 5.00 to 5.00 passes, 5.00 to 4.80 is a finding.
    if (isDepthText(top) && isDepthText(bottom) && depthNumber(top) > depthNumber(bottom)) {
        fail(record, "上端深度以上でなければいけません。");
        return false;
    }
    return true;
}

bool BoringDataChecker::checkCodeNamePairs(const XcsXmlNode& element, CheckResult& record)
{
    // Mark and repeat index are set before the outcome is known, because checkOtherCodeName writes
    // just the message. They are therefore also set on a record that passes.
    record.mark = "×";
    record.repeatIndex = 0;
    struct Pair {
        const char* code;
        const char* other;
        const char* name;
        unsigned message;
    };
    // A row holds the code element, the code that calls for a name in words, the element of that
    // name and the number of the message. Both spellings, ハンマー and ハンマ, need their own row since
    // names are matched exactly.
    static const Pair bed[] = {
        {"ハンマー落下用具_コード", "9", "ハンマー落下用具_名称", 34},
        {"ハンマ落下用具_コード", "9", "ハンマ落下用具_名称", 34},
        {"N値記録用具_コード", "9", "N値記録用具_名称", 35},
        {"試料採取_採取方法コード", "500", "試料採取_採取方法", 36},
        {"採取試料_採取方法コード", "500", "採取試料_採取方法", 36},
    };
    static const Pair list = {"土質試験結果_圧密試験方法コード", "9", "土質試験結果_圧密試験方法", 40};
    const std::string name = element.getValue();
    // Schema 7 uses the table of rows; any other schema knows the single soil-test row.
    if (m_schemaId != 7)
        return name == list.code ? checkOtherCodeName(element, record, list.other, list.name, list.message) : true;
    for (const Pair& pair : bed)
        if (name == pair.code)
            return checkOtherCodeName(element, record, pair.other, pair.name, pair.message);
    return true;
}

bool BoringDataChecker::checkOtherCodeName(const XcsXmlNode& element, CheckResult& record, const char* code,
                                           const char* nameElement, unsigned message)
{
    if (elementText(element) != code)
        return true;
    // The name is expected as the very next sibling. If something else follows, the code passes
    // unchecked.
    const XcsXmlNode next = element.getNextSibling();
    if (!isNamedElement(next, nameElement))
        return true;
    const XcsXmlNode first = next.getFirstChild();
    // An empty name is a finding, and so is one that is just a number: code 9 followed by the name
    // 12 describes nothing. The text is read directly from the first child, so another kind of
    // child passes.
    if (first.isNull() || (first.getNodeType() == XcsXmlNode::TEXT_NODE && isNumberLikeText(first.getValue()))) {
        record.message = loadMessage(message);
        return false;
    }
    return true;
}

namespace {

// The total of a standard penetration test against its three parts.
bool totalMatches(const XcsXmlNode& element, std::initializer_list<const char*> parts)
{
    const XcsXmlNode parent = element.getParentNode();
    long sum = 0;
    bool digits = true;
    for (const char* part : parts) {
        const XcsXmlNode found = firstNamed(parent, part);
        // A missing part makes the sum incomplete, so the total is not judged at all.
        if (found.isNull())
            return true;
        // An empty part counts as 0, unlike a missing one. Parts of 3, 4 and empty sum to 7, so a
        // total of 7 passes and 8 does not.
        const std::string value = found.getFirstChild().isNull() ? std::string("0") : elementText(found);
        digits = digits && isDigitText(value);
        sum += std::atol(value.c_str());
    }
    const std::string total = elementText(element);
    // Just a clear mismatch between numbers gives false. One part or a total that is not made of
    // digits switches the comparison off.
    return !(digits && isDigitText(total) && std::atol(total.c_str()) != sum);
}

}  // namespace

bool BoringDataChecker::checkBlowCountTotal(const XcsXmlNode& element, CheckResult& record)
{
    if (element.getValue() != "標準貫入試験_合計打撃回数")
        return true;
    if (totalMatches(element, {"標準貫入試験_0_10打撃回数", "標準貫入試験_10_20打撃回数", "標準貫入試験_20_30打撃回数"}))
        return true;
    fail(record, "合計が誤っています。");
    return false;
}

bool BoringDataChecker::checkPenetrationTotal(const XcsXmlNode& element, CheckResult& record)
{
    if (element.getValue() != "標準貫入試験_合計貫入量")
        return true;
    if (totalMatches(element, {"標準貫入試験_0_10貫入量", "標準貫入試験_10_20貫入量", "標準貫入試験_20_30貫入量"}))
        return true;
    fail(record, "合計が誤っています。");
    return false;
}

bool BoringDataChecker::checkRelativeDensityState(const XcsXmlNode& element, CheckResult& record)
{
    const std::string name = element.getValue();
    const char* state = name == "相対密度_コード" ? "相対密度_状態" : name == "相対稠度_コード" ? "相対稠度_状態" : nullptr;
    if (!state)
        return true;
    const XcsXmlNode next = element.getNextSibling();
    // The finding needs three things together: the state element directly follows, the code is 9
    // and the state is empty. What a filled state says is not examined.
    if (!isNamedElement(next, state) || elementText(element) != "9" || !next.getFirstChild().isNull())
        return true;
    // The finding is moved from the code to the state, since that is the element left empty.
    record.kind = state;
    fail(record, "｢コード｣に9が記入されている時は、｢状態｣は文字入力でなければいけません。");
    return false;
}

bool BoringDataChecker::checkTestNumberSequence(const XcsXmlNode& element, CheckResult& record)
{
    record.mark = "×";
    record.repeatIndex = 0;
    const std::string name = element.getValue();
    const char* group = name == "地下水検層試験_試験番号" ? "地下水検層試験"
                        : name == "ルジオン試験_試験番号" ? "ルジオン試験"
                                                          : nullptr;
    if (!group)
        return true;
    // The rule starts from failure, so an empty number is a finding, and so is a number whose
    // predecessor is missing, empty or not made of digits.
    bool ok = false;
    if (!element.getFirstChild().isNull()) {
        const std::string current = elementText(element);
        const XcsXmlNode earlier = element.getParentNode().getPreviousSibling();
        // A group of the same kind directly before means the numbering continues: after 1, 2
        // passes, while 1 and 3 are findings. Without such a group this is the first test and must
        // be number 1.
        if (isNamedElement(earlier, group)) {
            const XcsXmlNode number = firstNamed(earlier, name);
            if (!number.isNull() && !number.getFirstChild().isNull()) {
                const std::string previous = elementText(number);
                ok = isDigitText(current) && isDigitText(previous) && !current.empty() && !previous.empty()
                     && std::atol(current.c_str()) - std::atol(previous.c_str()) == 1;
            }
        } else {
            ok = std::atoi(current.c_str()) == 1;
        }
    }
    if (!ok)
        record.message = "連番でなければいけません。";
    return ok;
}

bool BoringDataChecker::checkDetailTestNumber(const XcsXmlNode& element, CheckResult& record)
{
    // Mark and repeat index are set here for both detail rules, which write just the message.
    // Calling one of them directly leaves these two fields as they were.
    record.mark = "×";
    record.repeatIndex = 0;
    const std::string name = element.getValue();
    if (name == "地下水検層試験詳細データ_試験番号")
        return checkGroundwaterDetailNumber(element, record);
    if (name == "ルジオン試験詳細データ_試験番号")
        return checkLugeonDetailNumber(element, record);
    return true;
}

namespace {

// Whether a test group before the detail group holds the detail's number; true when no test
// group lies directly before it.
bool detailNumberFound(const XcsXmlNode& element, const char* group, const char* detailGroup, const char* numberName)
{
    const std::string number = elementText(element);
    bool searched = false;
    // The walk goes back over earlier detail groups as well as test groups, because details can
    // stand between this one and the tests. With tests 1 and 2 followed by details 1, 2 and 3,
    // detail 3 passes over all four groups before it and finds no match. Any other element ends
    // the walk.
    for (XcsXmlNode sibling = element.getParentNode().getPreviousSibling();
         isNamedElement(sibling, group) || isNamedElement(sibling, detailGroup); sibling = sibling.getPreviousSibling()) {
        searched = true;
        const XcsXmlNode found = firstNamed(sibling, numberName);
        // Numbers are compared as text, so 1 and 01 are different tests.
        if (!found.isNull() && !found.getFirstChild().isNull() && elementText(found) == number)
            return true;
    }
    return !searched;
}

}  // namespace

bool BoringDataChecker::checkGroundwaterDetailNumber(const XcsXmlNode& element, CheckResult& record)
{
    if (detailNumberFound(element, "地下水検層試験", "地下水検層試験詳細データ", "地下水検層試験_試験番号"))
        return true;
    record.message = "V1様式に試験番号が存在しません。";
    return false;
}

bool BoringDataChecker::checkLugeonDetailNumber(const XcsXmlNode& element, CheckResult& record)
{
    if (detailNumberFound(element, "ルジオン試験", "ルジオン試験詳細データ", "ルジオン試験_試験番号"))
        return true;
    record.message = "E2様式に試験番号が存在しません。";
    return false;
}

bool BoringDataChecker::checkDepthOrder(const XcsXmlNode& element, CheckResult& record)
{
    const std::string name = element.getValue();
    // Upper and lower depths are listed separately, and each is compared with the same item of the
    // record before, not with its partner; that is the task of checkTopBottomDepth. A depth
    // missing from this list is not checked for order.
    if (!isAnyOf(name, {"土質岩種区分_下端深度", "色調_下端深度", "観察記事_上端深度", "観察記事_下端深度",
                        "観察記事枠線_下端深度", "相対密度稠度_下端深度", "ルジオン試験_上端深度", "ルジオン試験_下端深度",
                        "硬軟区分_下端深度", "コア形状区分_下端深度", "割れ目区分_下端深度", "風化区分_下端深度",
                        "変質区分_下端深度", "透水試験_上端深度", "透水試験_下端深度", "P波試験_上端深度",
                        "P波試験_下端深度", "S波試験_上端深度", "S波試験_下端深度", "その他原位置試験_上端深度",
                        "その他原位置試験_下端深度", "試料採取_上端深度", "試料採取_下端深度", "地盤分類_下端深度",
                        "地質時代_上端深度", "地質時代_下端深度", "地層区分_上端深度", "地層区分_下端深度",
                        "地質岩体区分_上端深度", "地質岩体区分_下端深度", "掘削工程_ケーシング下端深度",
                        "孔径孔壁保護_上端深度", "孔径孔壁保護_下端深度", "断層区分_上端深度", "断層区分_下端深度",
                        "掘進速度_下端深度", "コアチューブビット_下端深度", "給圧条件_下端深度", "回転数_下端深度",
                        "送水条件_下端深度", "断層破砕帯区分_上端深度", "断層破砕帯区分_下端深度", "コア採取率_下端深度",
                        "最大コア長_下端深度", "RQD_下端深度", "岩級区分_下端深度", "保孔管_下端深度",
                        "計測機器_上端深度", "計測機器_下端深度", "地下水検層試験_上端深度", "地下水検層試験_下端深度",
                        "地下水検層試験判定結果_上端深度", "地下水検層試験判定結果_下端深度", "備考_上端深度",
                        "備考_下端深度", "標準貫入試験_開始深度"}))
        return true;
    const XcsXmlNode parent = element.getParentNode();
    const XcsXmlNode previousRecord = parent.getPreviousSibling();
    // The record before must be a group of the same name. The first record of a run has none and
    // passes.
    if (!isNamedElement(previousRecord, parent.getValue()))
        return true;
    const XcsXmlNode previous = firstNamed(previousRecord, name);
    return notShallowerThan(previous, element, record);
}

bool BoringDataChecker::checkSoilTestDepthOrder(const XcsXmlNode& element, CheckResult& record)
{
    const std::string name = element.getValue();
    if (name != "土質試験結果_上端深度" && name != "土質試験結果_下端深度")
        return true;
    const XcsXmlNode parent = element.getParentNode();
    // Each result sits in a sample of its own, so the preceding depth is not in a sibling of the
    // parent but one level higher, in the sample before. checkDepthOrder would not find it.
    const XcsXmlNode sample = parent.isNull() ? XcsXmlNode() : parent.getParentNode();
    if (sample.isNull() || sample.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        return true;
    const XcsXmlNode previousSample = sample.getPreviousSibling();
    if (previousSample.isNull())
        return true;
    const XcsXmlNode previous = firstNamed(firstNamed(previousSample, parent.getValue()), name);
    return notShallowerThan(previous, element, record);
}

bool BoringDataChecker::checkFinalDepth(const XcsXmlNode& element, CheckResult& record)
{
    const std::string name = element.getValue();
    if (!isAnyOf(name, {"土質岩種区分_下端深度", "色調_下端深度", "観察記事_下端深度", "観察記事枠線_下端深度",
                        "相対密度稠度_下端深度", "ルジオン試験_下端深度", "硬軟区分_下端深度", "コア形状区分_下端深度",
                        "割れ目区分_下端深度", "風化区分_下端深度", "変質区分_下端深度", "透水試験_下端深度",
                        "P波試験_下端深度", "S波試験_下端深度", "その他原位置試験_下端深度", "採取試料_下端深度",
                        "土質試験結果_下端深度", "試料採取_下端深度", "地盤分類_下端深度", "地質時代_下端深度",
                        "地層岩体区分_下端深度", "地層区分_下端深度", "孔径孔壁保護_下端深度", "掘進速度_下端深度",
                        "断層区分_下端深度", "コアチューブビット_下端深度", "給圧条件_下端深度", "回転数_下端深度",
                        "送水条件_下端深度", "断層破砕帯区分_下端深度", "コア採取率_下端深度", "最大コア長_下端深度",
                        "RQD_下端深度", "岩級区分_下端深度", "保孔管_下端深度", "計測機器_下端深度",
                        "地下水検層試験_下端深度", "地下水検層試験判定結果_下端深度", "備考_下端深度"}))
        return true;
    const XcsXmlNode parent = element.getParentNode();
    const XcsXmlNode next = parent.getNextSibling();
    // Depths inside a run are not final. A following group of the same name shows that the run
    // goes on, so the comparison is left to the last record.
    if (next.isNull() || next.getValue() == parent.getValue())
        return true;
    const XcsXmlNode section = parent.getParentNode();
    // 総掘進長 is looked up in the section before the one that holds this record, so the rule depends
    // on the order of the sections.
    const XcsXmlNode before = section.isNull() ? XcsXmlNode() : section.getPreviousSibling();
    if (before.isNull())
        return true;
    const XcsXmlNode totalElement = firstNamed(before, "総掘進長");
    if (totalElement.isNull() || totalElement.getFirstChild().isNull())
        return true;
    const std::string total = elementText(totalElement);
    const std::string depth = elementText(element);
    // Reaching the full length is allowed: with 20.00 drilled, 20.00 passes and 20.45 is reported.
    // The mark is △ instead of ×, because the message itself names a case in which the larger
    // depth is no problem.
    if (isDepthText(depth) && isDepthText(total) && depthNumber(depth) > depthNumber(total)) {
        fail(record,
             "最終深度は、総掘進長の数値以下でなければなりません。ただし、最終深度で標準貫入試験等の試験を実施している場合は問題ありません。",
             "△");
        return false;
    }
    return true;
}

bool BoringDataChecker::checkSurveyPeriod(const XcsXmlNode& element, CheckResult& record)
{
    if (element.getValue() != "調査期間_開始年月日" || element.getFirstChild().isNull())
        return true;
    const std::string start = elementText(element);
    // The end date is taken to be the next sibling, whatever its name. A missing or empty end
    // passes.
    const XcsXmlNode endElement = element.getNextSibling();
    if (endElement.isNull() || endElement.getFirstChild().isNull())
        return true;
    const std::string end = elementText(endElement);
    // The lengths and dashes are checked first because the key below cuts the date at fixed
    // positions; substr would throw on a text that is too short.
    auto dashed = [](const std::string& date) { return date.size() >= 10 && date[4] == '-' && date[7] == '-'; };
    if (!dashed(start) || !dashed(end))
        return true;
    // The dashes are dropped to get a number that sorts by date: 2004-03-15 becomes 20040315.
    // Equal dates pass, so a survey of one day is accepted.
    auto key = [](const std::string& date) {
        return std::atol((date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2)).c_str());
    };
    if (key(end) < key(start)) {
        // Just the message is written, so the caller must have set the mark and the repeat index.
        record.message = "調査期間_開始年月日が調査期間_終了年月日より大きな値になっています。";
        return false;
    }
    return true;
}

bool BoringDataChecker::checkFolderExists(CheckResult& record, const std::string& text)
{
    IPelna* object = m_checker->getCurrentObject();
    // Without a current object that has both roles there is no path to look beside, and the name
    // passes unchecked. The roles are tested before getRole is called.
    if (!object || !object->hasRole(ROLE_MEDIA) || !object->hasRole(ROLE_REALFILE))
        return true;
    auto* file = dynamic_cast<PelnaRealFile*>(&object->getRole(ROLE_REALFILE));
    if (!file)
        return true;
    // A folder beside the file: a name that leads elsewhere names no such folder.
    const bool plainName = text.find_first_of("/\\") == std::string::npos && text != "." && text != "..";
    // For a file data/LIST.XML and the text BRG0001 the path looked for is data/BRG0001. A name
    // with a slash or backslash, or one of the two dot names, is reported without a look at the
    // disk.
    if (plainName && existsFile(folderOf(file->getPath()) + "/" + text))
        return true;
    record.message = loadMessage(42);
    return false;
}

bool BoringDataChecker::checkFolderUnique(const XcsXmlNode& element, CheckResult& record)
{
    if (element.getValue() != "地点情報_フォルダ名")
        return true;
    const std::string folder = elementText(element);
    // The folder name lies two levels below the site record, so the sites are compared through the
    // grandparent.
    const XcsXmlNode parent = element.getParentNode();
    const XcsXmlNode site = parent.isNull() ? XcsXmlNode() : parent.getParentNode();
    if (site.isNull() || site.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        return true;
    // The walk looks backwards only, so the first use of a name passes and each later one is
    // reported: with BRG0001 in three adjoining sites, the second and the third are findings.
    for (XcsXmlNode earlier = site.getPreviousSibling(); isNamedElement(earlier, site.getValue());
         earlier = earlier.getPreviousSibling()) {
        const XcsXmlNode found = firstNamed(earlier.getFirstChild(), "地点情報_フォルダ名");
        if (!found.isNull() && !found.getFirstChild().isNull() && elementText(found) == folder) {
            fail(record, "同じフォルダ名が記入されています。");
            return false;
        }
    }
    return true;
}

bool BoringDataChecker::checkRequiredInGroup(const XcsXmlNode& element, CheckResult& record,
                                             const std::list<std::string>& required)
{
    const XcsXmlNode parent = element.getParentNode();
    const XcsXmlNode grandparent = parent.isNull() ? XcsXmlNode() : parent.getParentNode();
    // The items of these two groups are exempt, whatever else is filled in beside them.
    if (parent.getValue() == "土質岩種区分" || grandparent.getValue() == "標題情報")
        return true;
    for (const std::string& name : required) {
        const XcsXmlNode item = firstNamed(parent, name);
        // One filled item of the list is enough for the finding; if all are missing or empty, the
        // group counts as unused and passes. The text of the element itself is not read here, so
        // the caller has to decide that it is the empty one.
        if (!item.isNull() && !item.getFirstChild().isNull()) {
            fail(record, loadMessage(3));
            return false;
        }
    }
    return true;
}

}  // namespace borecheck
