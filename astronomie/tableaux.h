// Arrays with the inclusive bounds the program's tables are numbered by.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

// Fixed array (Bas To Haut): callers index it by the numbers of the tables, never shifted.
template <typename T, int Bas, int Haut>
class Tableau {
 public:
  static constexpr int bas = Bas;
  static constexpr int haut = Haut;
  T& operator[](int i) { return valeurs_[Position(i)]; }
  const T& operator[](int i) const { return valeurs_[Position(i)]; }
  void Efface() { valeurs_.fill(T{}); }

 private:
  static size_t Position(int i) {
    if (i < Bas || i > Haut)
      throw std::out_of_range("indice " + std::to_string(i) + " hors de " + std::to_string(Bas) +
                              " à " + std::to_string(Haut));
    return static_cast<size_t>(i - Bas);
  }
  std::array<T, Haut - Bas + 1> valeurs_{};
};

// Resizable array whose bounds the using computation sets with Redim (contents cleared).
template <typename T>
class TableauDynamique {
 public:
  void Redim(int bas, int haut) {
    bas_ = bas;
    valeurs_.assign(haut >= bas ? static_cast<size_t>(haut - bas + 1) : 0, T{});
  }
  // Bounds kept, contents kept where they overlap (Redim Preserve).
  void RedimConserve(int haut) {
    valeurs_.resize(haut >= bas_ ? static_cast<size_t>(haut - bas_ + 1) : 0, T{});
  }
  int Bas() const { return bas_; }
  int Haut() const { return bas_ + static_cast<int>(valeurs_.size()) - 1; }
  bool Vide() const { return valeurs_.empty(); }
  T& operator[](int i) { return valeurs_[Position(i)]; }
  const T& operator[](int i) const { return valeurs_[Position(i)]; }

 private:
  size_t Position(int i) const {
    if (i < bas_ || i > Haut())
      throw std::out_of_range("indice " + std::to_string(i) + " hors de " + std::to_string(bas_) +
                              " à " + std::to_string(Haut()));
    return static_cast<size_t>(i - bas_);
  }
  int bas_ = 0;
  std::vector<T> valeurs_;
};
