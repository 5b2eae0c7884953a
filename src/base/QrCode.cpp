/*
 * Turns a text into a square of dark and light modules. Encode picks version and modes, packs the
 * bits into codewords, adds error correction, then works on a fresh QrCode: function patterns
 * first, then the codewords, then a mask. The reserved array ties these steps together:
 * DrawFunctionPatterns marks its modules there, PlaceCodewords steps around them and ApplyMask
 * leaves them alone, so the order cannot change. Penalty scores the masked picture, and out is
 * replaced only at the end.
 */
#include "QrCode.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace kt {

namespace {

constexpr char kAlphanumeric[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

// Per version at level M: all codewords, error correction codewords per
// block, blocks.
constexpr int kTotalCodewords[] = {0, 26, 44, 70, 100, 134, 172, 196, 242, 292, 346};
constexpr int kEcPerBlock[] = {0, 10, 16, 26, 18, 24, 16, 18, 22, 22, 26};
constexpr int kBlocks[] = {0, 1, 1, 1, 2, 2, 4, 4, 4, 5, 5};
// Centres of the alignment patterns along each axis.
constexpr int kAlignment[][3] = {{}, {}, {6, 18}, {6, 22}, {6, 26}, {6, 30}, {6, 34}, {6, 22, 38}, {6, 24, 42}, {6, 26, 46}, {6, 28, 50}};
constexpr int kRemainderBits[] = {0, 0, 7, 7, 7, 7, 7, 0, 0, 0, 0};

// Version 5 has 134 - 24 * 2 = 86 data codewords. The version must be 1 to 10; index 0 only fills
// the first place of the tables.
int DataCodewords(int version) { return kTotalCodewords[version] - kEcPerBlock[version] * kBlocks[version]; }

// The length field grows at version 10, so a segment's size depends on the version and Encode
// works it out anew for each one.
int CountBits(int version, bool alnum) {
    if (version < 10) return alnum ? 9 : 8;
    return alnum ? 11 : 16;
}

int AlnumValue(char c) {
    // strchr also finds the closing NUL, so without the test a zero character would get the value
    // 45.
    const char* at = c ? std::strchr(kAlphanumeric, c) : nullptr;
    return at ? static_cast<int>(at - kAlphanumeric) : -1;
}

struct BitBuffer {
    std::vector<bool> bits;
    void Put(unsigned value, int count) {
        // Highest bit first: Put(0x4, 4) appends 0, 1, 0, 0.
        for (int i = count - 1; i >= 0; i--) bits.push_back(((value >> i) & 1) != 0);
    }
};

// GF(256) with the polynomial x^8 + x^4 + x^3 + x^2 + 1.
uint8_t Multiply(uint8_t a, uint8_t b) {
    unsigned r = 0;
    // Goes through b from its top bit, doubling r each time and folding bit 8 back with 0x11D:
    // 0x80 times 2 gives 0x100 ^ 0x11D = 0x1D.
    for (int i = 7; i >= 0; i--) {
        r = (r << 1) ^ ((r >> 7) * 0x11D);
        r ^= ((b >> i) & 1u) * a;
    }
    return static_cast<uint8_t>(r);
}

// The generator (x - 1)(x - a)...(x - a^(degree-1)), leading term left out.
std::vector<uint8_t> Generator(int degree) {
    std::vector<uint8_t> g(static_cast<size_t>(degree), 0);
    // Starts as the polynomial 1, highest power first. Each round multiplies by one factor, where
    // minus is XOR: degree 2 goes from {0, 1} to {1, 1} to {3, 2}.
    g[static_cast<size_t>(degree) - 1] = 1;
    uint8_t root = 1;
    for (int i = 0; i < degree; i++) {
        for (size_t j = 0; j < g.size(); j++) {
            g[j] = Multiply(g[j], root);
            // g[j + 1] still holds the last round's value here, which is why j must rise.
            if (j + 1 < g.size()) g[j] ^= g[j + 1];
        }
        root = Multiply(root, 2);
    }
    return g;
}

std::vector<uint8_t> Remainder(const std::vector<uint8_t>& data, const std::vector<uint8_t>& g) {
    std::vector<uint8_t> r(g.size(), 0);
    for (uint8_t b : data) {
        // One step of long division: the leading term picks the multiple of the generator that
        // cancels it, and the shift makes room for the next.
        const uint8_t factor = b ^ r[0];
        r.erase(r.begin());
        r.push_back(0);
        for (size_t i = 0; i < r.size(); i++) r[i] ^= Multiply(g[i], factor);
    }
    return r;
}

}  // namespace

bool QrCode::Alphanumeric(const std::string& text) {
    for (char c : text)
        if (AlnumValue(c) < 0) return false;
    return true;
}

bool QrCode::Encode(const std::string& text, QrCode& out, int forcedMask) {
    // Bytes, or alphanumeric, or bytes then an alphanumeric tail where that is
    // shorter (an address whose fragment holds a code).
    size_t tail = text.size();
    while (tail > 0 && AlnumValue(text[tail - 1]) >= 0) tail--;
    // Mode, length field and characters: five alphanumeric characters below version 10 take 4 + 9
    // + 22 + 6 = 41 bits, as bytes 4 + 8 + 40 = 52.
    auto segmentBits = [](int v, bool alnum, size_t n) {
        return 4 + CountBits(v, alnum) + static_cast<int>(alnum ? n / 2 * 11 + n % 2 * 6 : n * 8);
    };
    // The length itself must fit its field: at most 255 bytes below version 10.
    auto fits = [](int v, bool alnum, size_t n) { return n < (1u << CountBits(v, alnum)); };
    int version = kMinVersion;
    size_t split = 0;  // where the alphanumeric part starts; text.size(): none
    for (; version <= kMaxVersion; version++) {
        const int capacity = DataCodewords(version) * 8;
        const int bytesOnly = segmentBits(version, false, text.size());
        const int mixed = tail == 0 ? segmentBits(version, true, text.size())
                                    : segmentBits(version, false, tail) + segmentBits(version, true, text.size() - tail);
        // A tie stays in bytes. Below version 10 a tail after bytes pays from six characters on:
        // 13 + 33 = 46 bits against 48, while five need 41 against 40.
        const bool useMixed = tail < text.size() && mixed < bytesOnly && fits(version, false, tail) &&
                              fits(version, true, text.size() - tail);
        split = useMixed ? tail : text.size();
        if ((useMixed ? mixed : bytesOnly) <= capacity && (useMixed || fits(version, false, text.size()))) break;
    }
    if (version > kMaxVersion) return false;

    BitBuffer bb;
    // An empty text still writes a byte segment, with length 0.
    if (split > 0 || text.empty()) {
        bb.Put(0x4, 4);
        bb.Put(static_cast<unsigned>(split), CountBits(version, false));
        for (size_t i = 0; i < split; i++) bb.Put(static_cast<unsigned char>(text[i]), 8);
    }
    if (split < text.size()) {
        const size_t n = text.size() - split;
        bb.Put(0x2, 4);
        bb.Put(static_cast<unsigned>(n), CountBits(version, true));
        // A pair becomes one number of at most 44 * 45 + 44 = 2024, which fits 11 bits: AB is 10 *
        // 45 + 11 = 461.
        for (size_t i = split; i + 1 < text.size(); i += 2)
            bb.Put(static_cast<unsigned>(AlnumValue(text[i]) * 45 + AlnumValue(text[i + 1])), 11);
        if (n % 2) bb.Put(static_cast<unsigned>(AlnumValue(text.back())), 6);
    }
    const size_t capacity = static_cast<size_t>(DataCodewords(version)) * 8;
    // The closing zeros are cut short when fewer than four bits are left. The subtraction cannot
    // wrap, as the version loop chose a capacity that holds the bits.
    bb.Put(0, static_cast<int>(std::min<size_t>(4, capacity - bb.bits.size())));
    bb.Put(0, static_cast<int>((8 - bb.bits.size() % 8) % 8));
    for (unsigned pad = 0xEC; bb.bits.size() < capacity; pad ^= 0xEC ^ 0x11) bb.Put(pad, 8);
    std::vector<uint8_t> data(capacity / 8, 0);
    for (size_t i = 0; i < bb.bits.size(); i++)
        if (bb.bits[i]) data[i / 8] |= static_cast<uint8_t>(0x80 >> (i % 8));

    // Blocks (the short ones first), each with its error correction; then
    // their codewords interleaved, data first.
    const int blocks = kBlocks[version], ec = kEcPerBlock[version];
    // Version 8 splits 154 codewords over 4 blocks: 38 each and 2 left, so the last two blocks
    // hold 39.
    const int shortLen = DataCodewords(version) / blocks, longBlocks = DataCodewords(version) % blocks;
    const std::vector<uint8_t> gen = Generator(ec);
    std::vector<std::vector<uint8_t>> dataBlocks, ecBlocks;
    size_t at = 0;
    for (int b = 0; b < blocks; b++) {
        const size_t len = static_cast<size_t>(shortLen + (b >= blocks - longBlocks ? 1 : 0));
        dataBlocks.emplace_back(data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + len));
        ecBlocks.push_back(Remainder(dataBlocks.back(), gen));
        at += len;
    }
    QrCode qr;
    qr.version = version;
    qr.size = 17 + 4 * version;
    // Runs one past shortLen to pick up the extra codeword of the longer blocks.
    for (int i = 0; i <= shortLen; i++)
        for (auto& block : dataBlocks)
            if (static_cast<size_t>(i) < block.size()) qr.codewords.push_back(block[static_cast<size_t>(i)]);
    for (int i = 0; i < ec; i++)
        for (auto& block : ecBlocks) qr.codewords.push_back(block[static_cast<size_t>(i)]);

    qr.modules.assign(static_cast<size_t>(qr.size * qr.size), 0);
    qr.reserved = qr.modules;
    qr.DrawFunctionPatterns();
    qr.PlaceCodewords();
    int best = forcedMask;
    if (best < 0 || best > 7) {
        int lowest = 0;
        for (int m = 0; m < 8; m++) {
            qr.ApplyMask(m);
            // The format bits name the mask and count in the penalty, so they are drawn before
            // scoring.
            qr.DrawFormat(m);
            const int p = qr.Penalty();
            // Strictly lower, so on a tie the smaller mask number stays.
            if (m == 0 || p < lowest) {
                lowest = p;
                best = m;
            }
            qr.ApplyMask(m);  // a mask is its own inverse
        }
    }
    qr.mask = best;
    qr.ApplyMask(best);
    qr.DrawFormat(best);
    out = std::move(qr);
    return true;
}

bool QrCode::Dark(int x, int y) const {
    if (x < 0 || y < 0 || x >= size || y >= size) return false;
    return modules[static_cast<size_t>(y * size + x)] != 0;
}

void QrCode::Set(int x, int y, bool dark, bool function) {
    // DrawFunctionPatterns draws finder borders past the edge, at x = -1 for one, and counts on
    // them being dropped here.
    if (x < 0 || y < 0 || x >= size || y >= size) return;
    const size_t i = static_cast<size_t>(y * size + x);
    modules[i] = dark ? 1 : 0;
    if (function) reserved[i] = 1;
}

void QrCode::DrawFunctionPatterns() {
    for (int i = 0; i < size; i++) {
        Set(6, i, i % 2 == 0, true);
        Set(i, 6, i % 2 == 0, true);
    }
    // Finders with their light separators.
    const std::pair<int, int> finders[] = {{3, 3}, {size - 4, 3}, {3, size - 4}};
    for (const auto& [cx, cy] : finders)
        for (int dy = -4; dy <= 4; dy++)
            for (int dx = -4; dx <= 4; dx++) {
                // Distance in square rings: 0 and 1 dark, 2 light, 3 dark, 4 the light separator.
                const int d = std::max(std::abs(dx), std::abs(dy));
                Set(cx + dx, cy + dy, d != 2 && d != 4, true);
            }
    const int* centres = kAlignment[version];
    // Versions 2 to 6 fill two of the three table entries; the third is 0 and must not be read as
    // a centre.
    const int count = version == 1 ? 0 : version < 7 ? 2 : 3;
    for (int i = 0; i < count; i++)
        for (int j = 0; j < count; j++) {
            const bool onFinder = (i == 0 && j == 0) || (i == 0 && j == count - 1) || (i == count - 1 && j == 0);
            if (onFinder) continue;
            for (int dy = -2; dy <= 2; dy++)
                for (int dx = -2; dx <= 2; dx++)
                    Set(centres[i] + dx, centres[j] + dy, std::max(std::abs(dx), std::abs(dy)) != 1, true);
        }
    DrawFormat(0);  // reserves its modules; drawn again with the mask chosen
    DrawVersion();
}

// Level M's two bits are 00, then the mask; BCH(15, 5), then XOR 101010000010010.
void QrCode::DrawFormat(int m) {
    const unsigned data = static_cast<unsigned>(m);
    unsigned rem = data;
    // Division by 0x537, one bit a turn. Mask 1 leaves 0x137, so the bits are 0x537 ^ 0x5412 =
    // 0x5125.
    for (int i = 0; i < 10; i++) rem = (rem << 1) ^ ((rem >> 9) * 0x537);
    const unsigned bits = ((data << 10) | rem) ^ 0x5412;
    auto bit = [&](int i) { return ((bits >> i) & 1) != 0; };
    for (int i = 0; i <= 5; i++) Set(8, i, bit(i), true);
    // Jumps over row 6, and the lines below over column 6, which belong to the timing patterns.
    Set(8, 7, bit(6), true);
    Set(8, 8, bit(7), true);
    Set(7, 8, bit(8), true);
    for (int i = 9; i < 15; i++) Set(14 - i, 8, bit(i), true);
    for (int i = 0; i < 8; i++) Set(size - 1 - i, 8, bit(i), true);
    for (int i = 8; i < 15; i++) Set(8, size - 15 + i, bit(i), true);
    Set(8, size - 8, true, true);
}

// From version 7: the version in six bits, BCH(18, 6), twice.
void QrCode::DrawVersion() {
    if (version < 7) return;
    unsigned rem = static_cast<unsigned>(version);
    // The same division with 0x1F25: version 7 leaves 0xC94 and gives 0x7C94.
    for (int i = 0; i < 12; i++) rem = (rem << 1) ^ ((rem >> 11) * 0x1F25);
    const unsigned bits = static_cast<unsigned>(version) << 12 | rem;
    for (int i = 0; i < 18; i++) {
        const bool dark = ((bits >> i) & 1) != 0;
        const int a = size - 11 + i % 3, b = i / 3;
        Set(a, b, dark, true);
        Set(b, a, dark, true);
    }
}

// Two columns at a time from the right, up then down, around the timing column.
void QrCode::PlaceCodewords() {
    const size_t total = codewords.size() * 8 + static_cast<size_t>(kRemainderBits[version]);
    size_t i = 0;
    for (int right = size - 1; right >= 1; right -= 2) {
        // Shifts the remaining pairs to 5 and 4, 3 and 2, 1 and 0, so that column 6 is in none.
        if (right == 6) right = 5;
        // size - 1 is a multiple of 4, so the first pair runs up. The directions keep alternating
        // past the shift: 8 up, 5 down, 3 up.
        const bool upward = ((right + 1) & 2) == 0;
        for (int v = 0; v < size; v++)
            for (int j = 0; j < 2; j++) {
                const int x = right - j, y = upward ? size - 1 - v : v;
                if (reserved[static_cast<size_t>(y * size + x)] || i >= total) continue;
                // Remainder bits have no codeword behind them and are placed light.
                const bool dark = i < codewords.size() * 8 && ((codewords[i / 8] >> (7 - i % 8)) & 1) != 0;
                Set(x, y, dark, false);
                i++;
            }
    }
}

void QrCode::ApplyMask(int m) {
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            bool flip = false;
            switch (m) {
                case 0: flip = (x + y) % 2 == 0; break;
                case 1: flip = y % 2 == 0; break;
                case 2: flip = x % 3 == 0; break;
                case 3: flip = (x + y) % 3 == 0; break;
                case 4: flip = (x / 3 + y / 2) % 2 == 0; break;
                // Zero only when both remainders are, so where x * y divides by 6.
                case 5: flip = x * y % 2 + x * y % 3 == 0; break;
                case 6: flip = (x * y % 2 + x * y % 3) % 2 == 0; break;
                default: flip = ((x + y) % 2 + x * y % 3) % 2 == 0; break;
            }
            const size_t i = static_cast<size_t>(y * size + x);
            if (flip && !reserved[i]) modules[i] ^= 1;
        }
}

// The standard's four penalties: runs of five or more, 2x2 blocks, finder-like
// 1:1:3:1:1 runs beside four light modules, and dark modules away from half.
int QrCode::Penalty() const {
    int penalty = 0;
    for (int pass = 0; pass < 2; pass++)
        for (int a = 0; a < size; a++) {
            auto at = [&](int b) { return pass == 0 ? Dark(b, a) : Dark(a, b); };
            int run = 1;
            // Goes one past the end so that a run touching the edge is counted too.
            for (int b = 1; b <= size; b++) {
                if (b < size && at(b) == at(b - 1)) {
                    run++;
                    continue;
                }
                if (run >= 5) penalty += 3 + run - 5;
                run = 1;
            }
            // Outside the symbol reads light.
            static const bool kFinderLeft[11] = {1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0};
            // Starts before the edge so that the light part of the pattern may lie in the margin.
            for (int b = -10; b < size; b++) {
                bool left = true, right = true;
                for (int k = 0; k < 11; k++) {
                    left = left && at(b + k) == kFinderLeft[k];
                    right = right && at(b + k) == kFinderLeft[10 - k];
                }
                penalty += (left ? 40 : 0) + (right ? 40 : 0);
            }
        }
    int dark = 0;
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            dark += Dark(x, y);
            if (x + 1 < size && y + 1 < size && Dark(x, y) == Dark(x + 1, y) && Dark(x, y) == Dark(x, y + 1) &&
                Dark(x, y) == Dark(x + 1, y + 1))
                penalty += 3;
        }
    const int percent = dark * 100 / (size * size);
    // Whole steps of five percent: 57 percent dark gives 7 / 5 * 10 = 10.
    penalty += std::abs(percent - 50) / 5 * 10;
    return penalty;
}

}  // namespace kt
