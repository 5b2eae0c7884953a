#pragma once
// QR code symbols for short texts: versions 1 to 10 (21 to 57 modules a
// side), error correction level M (about 15% of the symbol may be lost).
// A text whose characters are all among alphanumeric mode's 45 (0-9, A-Z,
// space, $%*+-./:) goes in that mode; else bytes, with a tail of those
// characters (a base45 code at the end of an address) in alphanumeric mode
// where that makes it shorter. The mask is the one the standard's penalty
// rules rate best.
//
//   QrCode qr;
//   if (QrCode::Encode("HTTPS://EXAMPLE.ORG/#JOIN=...", qr))
//       for (int y = 0; y < qr.Size(); y++)
//           for (int x = 0; x < qr.Size(); x++) draw(x, y, qr.Dark(x, y));
//
// Draw it with a light margin of four modules on every side.
#include <cstdint>
#include <string>
#include <vector>

namespace kt {

class QrCode {
public:
    static constexpr int kMinVersion = 1, kMaxVersion = 10;
    // The smallest version that holds `text`; false (and `out` untouched)
    // when even the largest does not. `mask` 0-7 forces that mask.
    static bool Encode(const std::string& text, QrCode& out, int mask = -1);
    // Whether every character of `text` is one of alphanumeric mode's.
    static bool Alphanumeric(const std::string& text);

    int Version() const { return version; }
    int Size() const { return size; }
    int Mask() const { return mask; }
    // x is the column, y the row, from the top left; outside reads light.
    bool Dark(int x, int y) const;
    // The data and error correction codewords in the order they are placed.
    const std::vector<uint8_t>& Codewords() const { return codewords; }

private:
    void DrawFunctionPatterns();
    void DrawFormat(int mask);
    void DrawVersion();
    void PlaceCodewords();
    void ApplyMask(int mask);
    int Penalty() const;
    void Set(int x, int y, bool dark, bool function);

    int version = 0, size = 0, mask = 0;
    std::vector<uint8_t> modules, reserved;  // size * size, row by row
    std::vector<uint8_t> codewords;
};

}  // namespace kt
