#pragma once
// A set of the members of an enumeration whose ordinals run from 0 to below 32, kept
// as bits (bit n = ordinal n), as the button sets of the picture buttons and the edit
// bar are stored.
#include <QtGlobal>

#include <initializer_list>

template <class E>
class TConjunto {
public:
  constexpr TConjunto() = default;
  constexpr TConjunto(std::initializer_list<E> Membros) {
    for (E m : Membros) bits_ |= bit(m);
  }
  static constexpr TConjunto deBITS(quint32 Bits) {
    TConjunto c;
    c.bits_ = Bits;
    return c;
  }
  constexpr quint32 bits() const { return bits_; }
  constexpr bool contem(E m) const { return (bits_ & bit(m)) != 0; }
  constexpr bool vazio() const { return bits_ == 0; }
  constexpr void incluir(E m) { bits_ |= bit(m); }
  constexpr bool operator==(const TConjunto&) const = default;

private:
  static constexpr quint32 bit(E m) { return quint32(1) << quint32(m); }
  quint32 bits_ = 0;
};
