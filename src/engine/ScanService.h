#pragma once
// The camera, reading QR codes. While a scan runs, what the camera sees shows
// over `area` (stage units, as Element::WorldRect gives them) and every code
// it reads goes to `read`, each text once in a row; `failed` runs instead
// when there is no camera to use (none, refused, or a page that may not ask).
// Both run later on the main thread. A new Start ends the scan before it;
// Stop ends it and lets the camera go.
#include <functional>
#include <string>

#include "../base/Geometry.h"

namespace kt {

class ScanService {
public:
    virtual ~ScanService() = default;
    virtual void Start(Rect area, std::function<void(const std::string& text)> read, std::function<void()> failed) = 0;
    virtual void Stop() = 0;
    std::function<void(std::function<void()>)> post;  // set by the engine
};

}  // namespace kt
