// kotaran-qr TEXT: prints TEXT's QR code in the terminal, two modules a
// character (half blocks in black and white, whatever the terminal's own
// colours), with a light margin of four modules.
#include <cstdio>
#include <string>

#include "base/QrCode.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kotaran-qr TEXT\n");
        return 2;
    }
    kt::QrCode qr;
    if (!kt::QrCode::Encode(argv[1], qr)) {
        std::fprintf(stderr, "kotaran-qr: too long for a QR code of version %d\n", kt::QrCode::kMaxVersion);
        return 1;
    }
    const int margin = 4, from = -margin, to = qr.Size() + margin;
    auto colour = [](bool dark) { return dark ? 16 : 231; };
    std::string out;
    for (int y = from; y < to; y += 2) {
        for (int x = from; x < to; x++)
            out += "\033[38;5;" + std::to_string(colour(qr.Dark(x, y))) + "m\033[48;5;" +
                   std::to_string(colour(y + 1 < to && qr.Dark(x, y + 1))) + "m\u2580";
        out += "\033[0m\n";
    }
    std::fputs(out.c_str(), stdout);
    return 0;
}
