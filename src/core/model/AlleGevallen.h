#pragma once

namespace vdl {

// A visitor for std::visit made of one lambda per alternative, without a
// generic one: a variant that gains an alternative no lambda takes fails to
// compile instead of falling into another case.
template <class... Gevallen>
struct AlleGevallen : Gevallen... {
    using Gevallen::operator()...;
};

template <class... Gevallen>
AlleGevallen(Gevallen...) -> AlleGevallen<Gevallen...>;

}  // namespace vdl
