/*
 * Turns the answer to an input-rule query into one string that a grid can use as a choice list.
 * listOnlyChoices sends the query through XMLObserver and passes the filled bag on to choiceListOf
 * only when the form is list-only.
 */
#include "framework/xmlinput/choicelist.h"

#include <list>

#include "core/runtime/coremain.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkids.h"
#include "framework/kernel/helpers.h"
#include "framework/xmlinput/xmlobserver.h"

namespace veltro {

namespace {

constexpr int CHOOSE_OR_TYPE = 3;

}  // namespace

std::string choiceListOf(CommandParameter& answered)
{
    const int* form = getFirstParameter<int>(&answered, "InputRuleForm");
    std::list<void*>* values = answered.getParameter("InputRule");
    std::list<void*>* texts = answered.getParameter("InputRuleDisp");
    // The loop below steps through both lists together, so lists of unequal length are refused
    // before the text iterator could run past its end.
    if (!form || (*form != LIST_ONLY_FORM && *form != CHOOSE_OR_TYPE) || !values || !texts || values->empty() ||
        values->size() != texts->size())
        return {};
    // With form 3, values 1 and 2 and texts Yes and No, the result is "|#1;Yes|#2;No|"; form 1
    // gives the same without the leading bar.
    std::string list = *form == CHOOSE_OR_TYPE ? "|" : "";
    auto text = texts->begin();
    for (void* value : *values) {
        list += "#" + *static_cast<std::string*>(value) + ";" + *static_cast<std::string*>(*text) + "|";
        ++text;
    }
    return list;
}

std::string listOnlyChoices(unsigned objectId, const std::string& element)
{
    CommandParameter bag({brisco::CoreMain::getActiveProductID(), frameworkids::INPUT_RULE, 0});
    if (!XMLObserver::getInputForm(objectId, element, &bag))
        return {};
    const int* form = getFirstParameter<int>(&bag, "InputRuleForm");
    return form && *form == LIST_ONLY_FORM ? choiceListOf(bag) : std::string();
}

}  // namespace veltro
