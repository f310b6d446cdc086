#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace korva::boleto {

// Text of bounded length kept inline, so that the digit arithmetic never touches the heap.
// Characters beyond the capacity are dropped and remembered, so a caller can refuse a
// value that did not fit instead of using a silently shortened one.
template <std::size_t N> class TextoFixo {
public:
    constexpr TextoFixo() = default;
    constexpr TextoFixo(std::string_view s) { *this += s; }

    constexpr TextoFixo& operator+=(char c) {
        if (tamanho_ < N)
            dados_[tamanho_++] = c;
        else
            excedeu_ = true;
        return *this;
    }
    constexpr TextoFixo& operator+=(std::string_view s) {
        const std::size_t cabe = N - tamanho_ < s.size() ? N - tamanho_ : s.size();
        std::char_traits<char>::copy(dados_.data() + tamanho_, s.data(), cabe);
        tamanho_ += cabe;
        excedeu_ = excedeu_ || cabe < s.size();
        return *this;
    }
    // Makes room for n more characters (as many as fit) and returns where they go.
    constexpr char* acrescentar(std::size_t n) {
        const std::size_t cabe = N - tamanho_ < n ? N - tamanho_ : n;
        char* destino = dados_.data() + tamanho_;
        tamanho_ += cabe;
        excedeu_ = excedeu_ || cabe < n;
        return destino;
    }

    constexpr std::string_view view() const { return {dados_.data(), tamanho_}; }
    constexpr operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }

    constexpr std::size_t size() const { return tamanho_; }
    constexpr bool empty() const { return tamanho_ == 0; }
    constexpr bool excedeu() const { return excedeu_; }
    static constexpr std::size_t capacidade() { return N; }
    constexpr char operator[](std::size_t i) const { return dados_[i]; }

    friend constexpr bool operator==(const TextoFixo& a, std::string_view b) {
        return a.view() == b;
    }

private:
    std::array<char, N> dados_{};
    std::size_t tamanho_ = 0;
    bool excedeu_ = false;
};

} // namespace korva::boleto
