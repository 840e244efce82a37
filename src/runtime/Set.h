#pragma once

#include <cstdint>
#include <initializer_list>

namespace rb {

/// A set of the members of an enumeration, one bit for each ordinal value. `Bits` must be wide enough for them all.
template <typename Enum, typename Bits = std::uint64_t>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<Enum> members) {
        for (const Enum member : members)
            Include(member);
    }

    static constexpr TSet FromBits(Bits bits) {
        TSet set;
        set.FBits = bits;
        return set;
    }
    constexpr Bits ToBits() const { return FBits; }

    constexpr bool Empty() const { return FBits == 0; }
    constexpr bool Has(Enum member) const { return (FBits & BitOf(member)) != 0; }
    constexpr bool HasAny(TSet other) const { return (FBits & other.FBits) != 0; }
    constexpr bool HasAll(TSet other) const { return (FBits & other.FBits) == other.FBits; }

    constexpr void Include(Enum member) { FBits |= BitOf(member); }
    constexpr void Exclude(Enum member) { FBits &= static_cast<Bits>(~BitOf(member)); }
    constexpr void Put(Enum member, bool included) { included ? Include(member) : Exclude(member); }

    /// Union, difference, intersection and symmetric difference.
    friend constexpr TSet operator+(TSet a, TSet b) { return FromBits(a.FBits | b.FBits); }
    friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(a.FBits & ~b.FBits); }
    friend constexpr TSet operator&(TSet a, TSet b) { return FromBits(a.FBits & b.FBits); }
    friend constexpr TSet operator^(TSet a, TSet b) { return FromBits(a.FBits ^ b.FBits); }
    constexpr TSet& operator+=(TSet other) { return *this = *this + other; }
    constexpr TSet& operator-=(TSet other) { return *this = *this - other; }
    friend constexpr bool operator==(TSet, TSet) = default;

private:
    static constexpr Bits BitOf(Enum member) { return static_cast<Bits>(Bits{1} << static_cast<unsigned>(member)); }

    Bits FBits = 0;
};

} // namespace rb
