#pragma once
// The camera through the page (web/scanner.mjs): the browser's barcode
// detector where it has one for QR codes, else the jsQR decoder the app
// ships. What the page reads reaches the app in the engine's next frame.
#include <functional>
#include <string>

#include "../ScanService.h"

namespace kt {

class WebScan : public ScanService {
public:
    void Start(Rect area, std::function<void(const std::string&)> read, std::function<void()> failed) override;
    void Stop() override;
    // From the page, for scan number `scan`: a code it read, or no camera.
    void Read(int scan, std::string text);
    void Failed(int scan);

private:
    int current = 0;
    std::function<void(const std::string&)> reading;
    std::function<void()> failing;
};

}  // namespace kt
