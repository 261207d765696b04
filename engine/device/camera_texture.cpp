// Camera texture stand-in: the camera's size once its first frame has arrived, and a test card that
// moves with every picture.
#include "engine/device/camera_texture.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/core/log.h"
#include "engine/device/camera_device_service.h"

namespace engine {
namespace {

// The bars of a television test card, left to right.
constexpr std::array<std::array<uint8_t, 3>, 7> kBars{
    {{192, 192, 192}, {192, 192, 0}, {0, 192, 192}, {0, 192, 0}, {192, 0, 192}, {192, 0, 0}, {0, 0, 192}}};
constexpr int kBarDriftPixels = 4;  // per picture
constexpr int kBandStepPixels = 6;  // per picture
constexpr int kBandHeightDivisor = 12;

// Writes one opaque row of four-byte pixels. A lift of 63 takes a 192 channel to exactly 255 and a
// 0 channel to 63, so lit bars keep their hue.
void writeRow(uint8_t* row, int width, int offset, int lift) {
  const int barWidth = std::max(1, width / int(kBars.size()));
  for (int x = 0; x < width; ++x) {
    // The modulo wraps leftover pixels to the first bar: at width 16 each bar is 2 wide, and x 14
    // with offset 0 gives 7 % 7 = 0.
    const auto& bar = kBars[size_t(((x + offset) / barWidth) % int(kBars.size()))];
    uint8_t* p = row + size_t(x) * 4;
    for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::min(255, bar[size_t(c)] + lift));
    p[3] = 255;
  }
}

}  // namespace

CameraTexture::CameraTexture(std::string deviceName, int requestedWidth, int requestedHeight)
    : Texture(kSizeBeforePicture, kSizeBeforePicture, deviceName),
      deviceName_(std::move(deviceName)),
      requestedWidth_(requestedWidth),
      requestedHeight_(requestedHeight) {}

void CameraTexture::play() {
  auto& cameras = CameraDeviceService::current();
  if (!cameras.findDevice(deviceName_)) logWarning("camera device not found: " + deviceName_);
  // Playing again while playing keeps the counters, so the feed does not restart.
  if (playing_) return;
  playing_ = true;
  framesPlayed_ = 0;
  pictures_ = 0;
  cameras.track(*this);
}

void CameraTexture::receiveFrame(const CameraDevice* device) {
  if (!playing_ || !device || device->framesUntilFirstPicture < 0) return;
  // With a value of 3, two calls return here and the third paints picture 0; 0 and 1 both paint on
  // the first call.
  if (++framesPlayed_ < device->framesUntilFirstPicture) return;
  // The size is settled only at the first picture after a play, so later changes to the device's
  // size wait for the next play.
  if (pictures_ == 0) {
    int w = device->pictureWidth > 0 ? device->pictureWidth : requestedWidth_;
    int h = device->pictureHeight > 0 ? device->pictureHeight : requestedHeight_;
    resize(w, h);
  }
  paintCameraTestCard(*this, pictures_);
  ++pictures_;
}

// Builds one plain and one lit row, then copies one of them into each line, since the bars do not
// vary with height.
void paintCameraTestCard(Texture& texture, int index) {
  const int w = texture.width(), h = texture.height();
  const size_t stride = size_t(w) * 4;
  std::vector<uint8_t> plain(stride), lit(stride);
  const int offset = (index * kBarDriftPixels) % std::max(1, w);
  writeRow(plain.data(), w, offset, 0);
  writeRow(lit.data(), w, offset, 63);
  const int bandHeight = std::max(1, h / kBandHeightDivisor);
  const int bandTop = (index * kBandStepPixels) % std::max(1, h);
  uint8_t* pixels = texture.pixels().data();
  for (int y = 0; y < h; ++y) {
    // Adding h keeps the value from going negative and lets the band wrap: with h 120 and bandTop
    // 114, y 2 gives 8, inside the band of 10.
    int intoBand = (y - bandTop + h) % h;
    std::memcpy(pixels + size_t(y) * stride, intoBand < bandHeight ? lit.data() : plain.data(), stride);
  }
  // The frame: one dark line inside each edge (when the picture is large enough to keep its middle).
  if (w < 3 || h < 3) return;
  const Color edge{0.08f, 0.08f, 0.1f, 1};
  for (int x = 0; x < w; ++x) texture.setPixel(x, 1, edge), texture.setPixel(x, h - 2, edge);
  for (int y = 0; y < h; ++y) texture.setPixel(1, y, edge), texture.setPixel(w - 2, y, edge);
}

}  // namespace engine
