#pragma once
// The list of operator classes that a module's rule creates. Each class serves the kind of the
// operator interface it derives from (naming rule, image creater, ...); a kind that no listed
// class serves gets no operator from the rule.

#include <type_traits>

#include "core/rules/irule.h"

namespace brisco {
class IImageReadChecker;
}

namespace rules_skeleton {

template <class... Ops>
struct Creates;

namespace detail {

template <class... Kinds>
struct KindList {};

using OperatorKinds = KindList<brisco::INamingRule, brisco::IRelate, brisco::IImageCreater, brisco::IImageReader,
                               brisco::IDataChecker, brisco::IAssistFileCreater, brisco::IAssistFileReader,
                               brisco::IComboSelectDataCreater, brisco::IPelnaSequenceOperator,
                               brisco::IFileRegister, brisco::IFileRemover, brisco::IFileMover,
                               brisco::IDataEditValidatation, brisco::IRepeatParentElement,
                               brisco::IImageReadChecker>;

template <class Op, class Kinds = OperatorKinds>
constexpr int kindCount = 0;
template <class Op, class... Kinds>
constexpr int kindCount<Op, KindList<Kinds...>> = (0 + ... + int(std::is_base_of_v<Kinds, Op>));

template <class A, class B, class Kinds = OperatorKinds>
constexpr bool sameKind = false;
template <class A, class B, class... Kinds>
constexpr bool sameKind<A, B, KindList<Kinds...>> =
    (... || (std::is_base_of_v<Kinds, A> && std::is_base_of_v<Kinds, B>));

template <class Interface, class... Ops>
struct Serving {
    using type = void;
};
template <class Interface, class Op, class... Rest>
struct Serving<Interface, Op, Rest...> {
    using type =
        std::conditional_t<std::is_base_of_v<Interface, Op>, Op, typename Serving<Interface, Rest...>::type>;
};

// `Kept` followed by those of `Older` that serve no kind of `Newer`.
template <class Kept, class Newer, class... Older>
struct KeepOlder {
    using type = Kept;
};
template <class... Kept, class... Newer, class Op, class... Older>
struct KeepOlder<Creates<Kept...>, Creates<Newer...>, Op, Older...> {
    using type = typename KeepOlder<std::conditional_t<(... || sameKind<Op, Newer>), Creates<Kept...>,
                                                       Creates<Kept..., Op>>,
                                    Creates<Newer...>, Older...>::type;
};

}  // namespace detail

template <class... Ops>
struct Creates {
    static_assert(((detail::kindCount<Ops> == 1) && ...), "an operator class serves exactly one kind");

    // The listed class serving `Interface`, void when none does.
    template <class Interface>
    using For = typename detail::Serving<Interface, Ops...>::type;

    // This list with `Newer` in place of the classes of the same kinds: how a newer module
    // keeps the operators of the older module it links and states only what changed.
    template <class... Newer>
    using Replacing = typename detail::KeepOlder<Creates<Newer...>, Creates<Newer...>, Ops...>::type;
};

}  // namespace rules_skeleton
