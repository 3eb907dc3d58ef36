#pragma once
// Base of every operator that a rule module hands out.

namespace brisco {

class IRule;

class IRuleOperator {
public:
    explicit IRuleOperator(IRule* rule) : rule_(rule) {}
    IRuleOperator(const IRuleOperator&) = default;
    IRuleOperator& operator=(const IRuleOperator&) = default;
    virtual ~IRuleOperator() = default;
    virtual IRule* getIRule() { return rule_; }

private:
    IRule* rule_;
};

}  // namespace brisco
