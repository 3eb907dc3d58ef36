// The checks of the graphs and sketches of a data sheet (the group DTD).

#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/borecheck/checkhelpers.h"
#include "rules/borecheck/dscbase.h"

namespace borecheck {

using namespace brisco;

namespace {

constexpr unsigned TS_FOLDER = 5033;
constexpr unsigned GRAPH_IMAGE = 5035;
constexpr unsigned SKETCH_IMAGE = 5037;

// requiredOf compares these names exactly. They are tested on elements that the walk meets, so an
// element absent from the file gives no finding here.
const char* const REQUIRED[] = {
    "グラフ番号", "グラフタイトル", "横方向オフセット", "縦方向オフセット", "横方向長さ", "縦方向長さ", "データ項目番号",
    "データ番号", "XY値", "使用するX軸番号", "使用するY軸番号", "軸番号", "軸の位置", "タイトル名", "直交方向オフセット",
    "水平方向オフセット", "最小値", "最大値", "表示", "点_中心点X", "点_中心点y", "線_XY", "四角形_開始位置X",
    "四角形_開始位置Y", "四角形_X方向長さ", "四角形_Y方向長さ", "円弧_中心点X", "円弧_中心点Y", "円弧_半径",
    "文字_テキスト", "文字_開始位置X", "文字_開始位置Y",
};

bool isOneOf(const std::string& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

// The value checks below use this to pass over elements without text; emptiness is the business of
// checkRequired alone, which avoids a second finding.
bool hasTextValue(const XcsXmlNode& element)
{
    const XcsXmlNode first = element.getFirstChild();
    return !first.isNull() && first.getNodeType() == XcsXmlNode::TEXT_NODE;
}

// Two-digit codes from low to high.
bool isTwoDigitCode(const std::string& value, int low, int high)
{
    // The length is tested before the number, as atoi would read "4", "04" and "004" alike; only
    // "04" is a valid code.
    if (value.size() != 2 || !isDigitText(value))
        return false;
    const int code = std::atoi(value.c_str());
    return low <= code && code <= high;
}

}  // namespace

// Runs every check whatever the others found, so one element can add several findings. The return
// value is true in either case; failures show only in the appended records. All checks write into
// the same record, which works because append() stores a copy each time.
bool DSCGrp01::check(const XcsXmlNode& element, CheckResult& record)
{
    if (!checkRequired(element, record))
        append(record);
    if (!checkGraphImage(element, record))
        append(record);
    if (!checkSketchImage(element, record))
        append(record);
    return true;
}

bool DSCGrp01::checkRequired(const XcsXmlNode& element, CheckResult& record)
{
    return requiredOf(element, record, REQUIRED, std::size(REQUIRED));
}

IPelna* DSCGrp01::getTSFolder(PelnaXmlData*)
{
    // The search starts from the test object kept by setup(), not from the record passed in. When
    // several folders are related, the first is used.
    if (!m_testObject || !m_testObject->hasRole(ROLE_RELATE))
        return nullptr;
    auto* relate = dynamic_cast<PelnaRelate*>(&m_testObject->getRole(ROLE_RELATE));
    if (!relate)
        return nullptr;
    PelnaRelate::RelateList folders;
    relate->getRelateByPelnaID(TS_FOLDER, folders);
    return folders.empty() ? nullptr : folders.front();
}

bool DSCGrp01::imageFound(const XcsXmlNode& element, CheckResult& record, unsigned type, const char* word)
{
    IPelna* folder = getTSFolder(m_test);
    // Without a folder there is nothing to compare with, so the image name passes unreported.
    if (!folder || !folder->getTreeMainRef())
        return true;
    const std::string value = elementText(element);
    // Only the images of the sheet's own TS folder lie beside it on the medium, each under the
    // name the checker gives it.
    std::vector<TreeNode*> pending{folder->getTreeMainRef()};
    // Visits the folder's whole subtree with an explicit stack. The order of the visit does not
    // matter, since one match settles the result.
    while (!pending.empty()) {
        TreeNode* node = pending.back();
        pending.pop_back();
        for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling())
            pending.push_back(child);
        IPelna* image = node->getReference();
        // The main-node test leaves out images that are only referenced here and have their main
        // place elsewhere in the tree. The name has to agree exactly, case included.
        if (image && image->getTreeMainRef() == node && image->getType().pelnaID == type &&
            m_checker->getNameData(image) == value)
            return true;
    }
    // The finding names the sheet as the checker does, falling back to the object's own name when
    // the checker gives none.
    std::string sheet = m_sheetObject ? m_checker->getNameData(m_sheetObject) : std::string();
    if (sheet.empty() && m_sheetObject)
        sheet = m_sheetObject->getName();
    // The texts go into the message's placeholders in this order: sheet, kind of image, image
    // name.
    record.message = fillIn(loadMessage(47), {sheet, word, value});
    return false;
}

bool DSCGrp01::checkGraphImage(const XcsXmlNode& element, CheckResult& record)
{
    record.mark = "×";
    if (!hasTextValue(element) || !isOneOf(element.getValue(), {"イメージファイル名", "グラフイメージファイル名"}))
        return true;
    return imageFound(element, record, GRAPH_IMAGE, "グラフ");
}

bool DSCGrp01::checkSketchImage(const XcsXmlNode& element, CheckResult& record)
{
    record.mark = "×";
    if (!hasTextValue(element) || !isOneOf(element.getValue(), {"供試体スケッチ", "試験装置スケッチ", "金属製リブスケッチ"}))
        return true;
    return imageFound(element, record, SKETCH_IMAGE, "スケッチ");
}

// The inherited checks come first; their sketch step calls the override in this class, so the
// longer list of sketch names applies there and needs no call of its own.
bool DSCGrp02::check(const XcsXmlNode& element, CheckResult& record)
{
    DSCGrp01::check(element, record);
    if (!checkCodes(element, record))
        append(record);
    if (!checkAngles(element, record))
        append(record);
    if (!checkGraphReferences(element, record))
        append(record);
    return true;
}

// Replaces the inherited list instead of adding to it, which is why the three names of DSCGrp01
// are repeated.
bool DSCGrp02::checkSketchImage(const XcsXmlNode& element, CheckResult& record)
{
    record.mark = "×";
    if (!hasTextValue(element)
        || !isOneOf(element.getValue(), {"供試体スケッチ", "試験装置スケッチ", "金属製リブスケッチ", "試料状態スケッチ",
                                         "試験方法スケッチ", "直線勾配法_試験方法スケッチ", "観測井の構造"}))
        return true;
    return imageFound(element, record, SKETCH_IMAGE, "スケッチ");
}

bool DSCGrp02::checkCodes(const XcsXmlNode& element, CheckResult& record)
{
    record.mark = "×";
    if (!hasTextValue(element))
        return true;
    const std::string name = element.getValue();
    const std::string value = elementText(element);
    // Each branch that can clear accepted also sets both limits. An element name outside the table
    // leaves accepted true, so the null limits never reach fillIn, where building a string from
    // null would be undefined.
    const char* low = nullptr;
    const char* high = nullptr;
    bool accepted = true;
    // The one code written with a single digit; the codes in the other branches need two, so "00"
    // is refused here.
    if (name == "グラフの向き") {
        low = "0", high = "1";
        accepted = value == "0" || value == "1";
    } else if (isOneOf(name, {"外枠線の書式_線種", "データ系列_線_線種", "軸_線種", "目盛グリッド_線種", "補助目盛グリッド_線種",
                              "線_線種", "四角形_線種", "円弧_線種"})) {
        low = "00", high = "04";
        accepted = isTwoDigitCode(value, 0, 4);
    } else if (isOneOf(name, {"データ系列_点_スタイル", "点_スタイル"})) {
        low = "00", high = "11";
        accepted = isTwoDigitCode(value, 0, 11);
    } else if (name == "軸の位置") {
        low = "01", high = "04";
        accepted = isTwoDigitCode(value, 1, 4);
    } else if (isOneOf(name, {"軸タイトル_横書き縦書き", "目盛ラベル_横書き縦書き", "文字_横書き縦書き", "軸反転", "表示",
                              "四角形_塗りつぶし"})) {
        low = "00", high = "01";
        accepted = isTwoDigitCode(value, 0, 1);
    } else if (name == "使用する目盛") {
        low = "00", high = "02";
        accepted = isTwoDigitCode(value, 0, 2);
    } else if (isOneOf(name, {"目盛_種類", "補助目盛_種類"})) {
        low = "00", high = "03";
        accepted = isTwoDigitCode(value, 0, 3);
    }
    if (accepted)
        return true;
    // A line style of "05", for example, fails the range 0 to 4 and the message is filled with
    // "00" and "04".
    record.message = fillIn(loadMessage(52), {low, high});
    return false;
}

bool DSCGrp02::checkAngle(const std::string& value, std::string& message)
{
    const double angle = std::atof(value.c_str());
    // Both ends belong to the range: "0" and "360" pass, "-0.5" and "360.5" do not.
    if (angle >= 0.0 && angle <= 360.0)
        return true;
    message = loadMessage(53);
    return false;
}

bool DSCGrp02::checkAngles(const XcsXmlNode& element, CheckResult& record)
{
    record.mark = "×";
    if (!hasTextValue(element)
        || !isOneOf(element.getValue(), {"軸タイトル_回転角", "目盛ラベル_回転角", "円弧_開始角度", "円弧_終了角度", "文字_回転角"}))
        return true;
    return checkAngle(elementText(element), record.message);
}

bool DSCGrp02::checkCommaList(const std::string& value, std::string& message)
{
    // Only the presence of a comma is tested: "1.5,2.0" passes and "1.5" fails, while the number
    // and form of the parts are not looked at.
    if (value.find(',') != std::string::npos)
        return true;
    message = loadMessage(54);
    return false;
}

// Takes the element's grandparent as the graph and searches everything below it, so an axis number
// defined outside that graph does not count. An element without a grandparent finds nothing and
// leads to a finding.
bool DSCGrp02::findAxisNumber(const XcsXmlNode& element, const std::string& tagName, const std::string& value)
{
    const XcsXmlNode parent = element.getParentNode();
    const XcsXmlNode graph = parent.isNull() ? XcsXmlNode() : parent.getParentNode();
    if (graph.isNull())
        return false;
    const XcsXmlNodeList axes = graph.getElementsByTagName(tagName);
    // sameName demands equal byte length, so a reference "1" does not match an axis numbered "01".
    for (int i = 0; i < axes.getLength(); ++i)
        if (sameName(axes.item(i).getFirstChild().getValue(), value))
            return true;
    return false;
}

bool DSCGrp02::checkAxisNumber(const XcsXmlNode& element, const std::string& value, std::string& message)
{
    // An empty reference passes here; checkRequired reports it, as both reference names are in its
    // list.
    if (value.empty() || findAxisNumber(element, "軸番号", value))
        return true;
    message = fillIn(loadMessage(55), {element.getValue(), value, "軸番号"});
    return false;
}

bool DSCGrp02::checkGraphReferences(const XcsXmlNode& element, CheckResult& record)
{
    record.mark = "×";
    if (!hasTextValue(element))
        return true;
    const std::string name = element.getValue();
    const std::string value = elementText(element);
    // A name falls under one rule at most, so each branch can return its result directly.
    if (name == "XY値" || name == "線_XY")
        return checkCommaList(value, record.message);
    // Unlike the exact comparison above, sameName ignores case, so a name written with a small "x"
    // or "y" is checked as well.
    if (sameName(name, "使用するX軸番号") || sameName(name, "使用するY軸番号"))
        return checkAxisNumber(element, value, record.message);
    return true;
}

}  // namespace borecheck
