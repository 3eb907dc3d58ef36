/*
 * Decides whether the input for one repeated group may be accepted: wholly empty or wholly filled
 * passes, partly filled is refused. A refusal shows the message for the group's role, if there is
 * one, and reports the position of the first empty value.
 */
#include "rules/rules_index_300/repeatparentelement.h"

#include <algorithm>

#include "core/runtime/msgloader.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/win/messagebox.h"

namespace rules_index_300 {

namespace {

// Element roles of the design schema definitions.
constexpr unsigned ROLE_ADDRESS = 1228;
constexpr unsigned ROLE_UNCHECKED = 1229;
constexpr unsigned ROLE_SURVEY_POINTS = 1230;
constexpr unsigned ROLE_DISTANCE_MARKERS = 1231;
constexpr unsigned PRODUCT_NAME_TEXT = 61228;

struct GroupMessage {
    unsigned role;
    const char* message;
};

// Roles without a row here are checked just the same but refused without a message.
const GroupMessage messages[] = {
    {ROLE_ADDRESS, "住所コードと住所の両方に入力する必要があります。"},
    {ROLE_SURVEY_POINTS, "測点情報以下の項目の入力が不完全です。"},
    {ROLE_DISTANCE_MARKERS, "距離標情報以下の項目の入力が不完全です。"},
};

}  // namespace

bool RepeatParentElement::checkEndDialog(brisco::IPelna* object, std::string& groupName, long, long,
                                         std::vector<std::string>& names, std::vector<std::string>& values,
                                         long& errorIndex)
{
    const auto roleName = [object](unsigned role) {
        return vanto::DesignCommonFunction::getXMLSpecialElement(object, role);
    };
    // This group is accepted however it is filled in.
    if (groupName == roleName(ROLE_UNCHECKED))
        return true;
    // Looks no further than the shorter of the two lists, so surplus values without a name do not
    // count.
    const auto end = values.begin() + static_cast<long>(std::min(names.size(), values.size()));
    // Tested before the search for a gap, since an unused group would otherwise be refused at its
    // first item.
    if (std::all_of(values.begin(), end, [](const std::string& value) { return value.empty(); }))
        return true;
    const auto empty = std::find_if(values.begin(), end, [](const std::string& value) { return value.empty(); });
    if (empty == end)
        return true;
    for (const GroupMessage& group : messages) {
        if (groupName == roleName(group.role)) {
            std::string caption;
            brisco::MsgLoader::LoadMsg(PRODUCT_NAME_TEXT, caption);
            MessageBox(nullptr, group.message, caption.c_str(), MB_OK);
            break;
        }
    }
    // Zero-based: the values {"12204", ""} give 1. On acceptance errorIndex is left untouched.
    errorIndex = static_cast<long>(empty - values.begin());
    return false;
}

}  // namespace rules_index_300
