/*
 * Compares an object of a boring's folders with its BED file, the first object in its relate list,
 * and checks depths and coordinate parts by value. Each check returns true on a pass, and a failed
 * one normally appends one finding through setCheckResults. The exception is a missing BED file:
 * the comparing checks then return false and add nothing, so false alone doesn't prove that a
 * finding exists. Numbers are read with atof or atoi, so text that doesn't start with a number
 * counts as 0.
 */
#include "rules/rules_soiltest_100/boringdatachecker.h"

#include <cstdio>
#include <cstdlib>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/borecheck/checkhelpers.h"

namespace rules_soiltest_100 {

using namespace brisco;
using vanto::DesignCommonFunction;

namespace {

// This code makes compareWithBoringFile compare by sameSerial; other codes are compared as text.
constexpr unsigned BORING_SERIAL = 1008;
constexpr unsigned BORING_NAME = 1009;
constexpr unsigned TOTAL_LENGTH = 1013;

bool sameText(const std::string& a, const std::string& b)
{
    // The lengths in CP932 bytes must agree as well, so texts of different length differ whatever
    // the comparison without case says.
    return cp932::byteLength(a) == cp932::byteLength(b) && cp932::equalsNoCase(a, b);
}

}  // namespace

BoringDataChecker::BoringDataChecker(IRule* rule) : IDataChecker(rule) {}

BoringDataChecker::~BoringDataChecker() = default;

bool BoringDataChecker::sameSerial(const std::string& a, const std::string& b)
{
    return borecheck::sameSerial(a, b);
}

IPelna* BoringDataChecker::searchBoringDataFile(IPelna* object)
{
    if (!object || !object->hasRole(ROLE_RELATE))
        return nullptr;
    // The pointer form of the cast gives null for a role of another class, where the reference
    // form would throw.
    auto* relate = dynamic_cast<PelnaRelate*>(&object->getRole(ROLE_RELATE));
    if (!relate || relate->getRelateList().empty())
        return nullptr;
    return relate->getRelateList().front();
}

bool BoringDataChecker::compareWithBoringFile(IPelna* object, unsigned code, const char* checkContent,
                                              const char* message)
{
    IPelna* bed = searchBoringDataFile(object);
    if (!bed)
        return false;
    const std::string ours = DesignCommonFunction::getXMLSpecialData(bed, code);
    const std::string theirs = DesignCommonFunction::getXMLSpecialData(object, code);
    // As plain text "0001" and "1" would already fail on their lengths, 4 against 1, so the serial
    // item needs its own comparison.
    if (code == BORING_SERIAL ? sameSerial(ours, theirs) : sameText(ours, theirs))
        return true;
    // The element name is taken from the checked object, not from the BED file, so the finding
    // points at the item the user can correct.
    setCheckResults(checkContent, message, "×", DesignCommonFunction::getXMLSpecialElement(object, code));
    return false;
}

bool BoringDataChecker::checkBoringName(IPelna* object)
{
    return compareWithBoringFile(object, BORING_NAME, "ボーリング名",
                                 "ボーリング交換用データファイルの「ボーリング名」と一致していません。");
}

bool BoringDataChecker::checkBoringSequence(IPelna* object)
{
    return compareWithBoringFile(object, BORING_SERIAL, "ボーリング連番",
                                 "ボーリング交換用データファイルの「ボーリング連番」と一致していません。");
}

bool BoringDataChecker::checkTopdepthAndBottomdepth(std::string top, std::string bottom, std::string itemName)
{
    // The check is skipped only when both depths are empty. A single empty one is read as 0: top
    // "" with bottom "5.0" passes, top "3.0" with bottom "" is reported because 0 < 3.
    if (top.empty() && bottom.empty())
        return true;
    if (std::atof(bottom.c_str()) < std::atof(top.c_str())) {
        setCheckResults("下端深度", "下端深度は上端深度以上でなければいけません。", "×", itemName);
        return false;
    }
    return true;
}

bool BoringDataChecker::checkInsideJapan(const std::string& value, double low, double high, const char* checkContent,
                                         const char* itemName)
{
    if (value.empty())
        return true;
    const double number = std::atof(value.c_str());
    // Both limits are excluded: for latitude 45.5 passes and 45.55528 itself is reported. Text
    // that atof reads as NaN fails both comparisons and is reported too.
    if (low < number && number < high)
        return true;
    setCheckResults(checkContent, "経度または緯度が、日本の国土を含む境界座標の範囲外となっています。", "×", itemName);
    return false;
}

bool BoringDataChecker::checkDomesticIdo(std::string latitude)
{
    return checkInsideJapan(latitude, 20.42055, 45.55528, "緯度", "緯度");
}

bool BoringDataChecker::checkDomesticKeido(std::string longitude)
{
    return checkInsideJapan(longitude, 122.933, 153.9867, "経度", "経度");
}

bool BoringDataChecker::checkBottomdepthAndAlldepth(IPelna* object, std::string bottom, std::string itemName)
{
    IPelna* bed = searchBoringDataFile(object);
    if (!bed)
        return false;
    const std::string total = DesignCommonFunction::getXMLSpecialData(bed, TOTAL_LENGTH);
    // A BED file without a total length gives nothing to compare with, so any bottom depth passes.
    if (total.empty())
        return true;
    // Equal depths pass: with a total of 30.0, a bottom of 30.0 is accepted and 30.5 is reported.
    // An empty bottom counts as 0.
    if (std::atof(bottom.c_str()) > std::atof(total.c_str())) {
        setCheckResults("下端深度", "下端深度はBORING.XMLの総掘進長以下でなければいけません。", "×", itemName);
        return false;
    }
    return true;
}

bool BoringDataChecker::checkIntegerRange(const std::string& element, const std::string& value, int low, int high)
{
    if (value.empty())
        return true;
    // atoi stops at the first character that isn't a digit, so "59.9" is tested as 59 and passes a
    // range of 0 to 59.
    const int number = std::atoi(value.c_str());
    if (number >= low && number <= high)
        return true;
    char message[128];
    std::snprintf(message, sizeof message, "%d～%dでなければいけません。", low, high);
    setCheckResults("データ内容", message, "×", element);
    return false;
}

bool BoringDataChecker::checkSecondsRange(const std::string& element, const std::string& value)
{
    if (value.empty())
        return true;
    const double seconds = std::atof(value.c_str());
    // Both ends belong to the range, so 59.9999 passes and 60 is reported.
    if (seconds >= 0.0 && seconds <= 59.9999)
        return true;
    setCheckResults("データ内容", "0.0000～59.9999でなければいけません。", "×", element);
    return false;
}

void BoringDataChecker::setCheckResults(std::string checkContent, std::string resultText, std::string evaluation,
                                        std::string itemName)
{
    CheckResult finding;
    finding.kind = std::move(checkContent);
    finding.message = std::move(resultText);
    finding.mark = std::move(evaluation);
    finding.item = std::move(itemName);
    getCheckResults().push_back(finding);
}

double BoringDataChecker::getXmlDataEx(IPelna* object, unsigned code)
{
    return std::atof(DesignCommonFunction::getXMLSpecialData(object, code).c_str());
}

}  // namespace rules_soiltest_100
